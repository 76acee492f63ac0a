/*
 * Checks how the completed and purchased offers are kept in a save store, each as one string of
 * ids joined by a bar. It also checks the version number that tells when the completed set has
 * been stored.
 */
#include "template/economy/offers.h"

#include <gmock/gmock.h>

#include "framework/data/save/save_test.h"

namespace Testing {
namespace {

using Template::Offers;
using testing::ElementsAre;

class OffersTest : public SaveTest {
protected:
    // Declared before offers, whose getter dereferences it, so that it is constructed first and
    // destroyed last.
    Engine::Handle<Store> store = Launch();
    Offers offers{[this]() -> Quorbit::SaveGameManager& { return *store; }};
};

TEST_F(OffersTest, EachSetIsReadFromItsSavedIdsAndStoredAsItIsSet) {
    // Splitting this gives two empty parts, which are dropped.
    store->SetString("IdleGameManager_CompletedSpecialOffer", "first||second|");
    EXPECT_THAT(offers.GetCompleted(), ElementsAre("first", "second"));
    EXPECT_EQ(offers.GetPurchased().size(), 0U);

    offers.SetPurchased({"bought", "again"});
    EXPECT_EQ(store->GetString("IdleGameManager_PurchasedSpecialOffer"), "bought|again");
    EXPECT_THAT(offers.GetPurchased(), ElementsAre("bought", "again"));
    offers.SetCompleted({});
    // The fallback tells a stored empty string from a missing key: clearing the set keeps its key.
    EXPECT_EQ(store->GetString("IdleGameManager_CompletedSpecialOffer", "none"), "");
    EXPECT_EQ(offers.GetCompleted().size(), 0U);
}

TEST_F(OffersTest, OnlySettingTheCompletedSetMovesItsVersionOn) {
    const auto start = offers.GetCompletedVersion();
    // Written past Offers, so the version does not move.
    store->SetString("IdleGameManager_CompletedSpecialOffer", "first");
    static_cast<void>(offers.GetCompleted());
    offers.SetPurchased({"bought"});
    EXPECT_EQ(offers.GetCompletedVersion(), start) << "Reading it first, or buying, changes nothing";

    offers.SetCompleted({"first"});
    EXPECT_EQ(offers.GetCompletedVersion(), start + 1) << "Even the same set again";
    offers.SetCompleted({});
    EXPECT_EQ(offers.GetCompletedVersion(), start + 2);
}

}  // namespace
}  // namespace Testing
