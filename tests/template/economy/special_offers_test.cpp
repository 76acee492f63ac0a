/*
 * Follows special offers through their life: which are listed, which is current, what ends them,
 * and which areas count as bought. The manager keeps a completed set, which shapes the list, and a
 * purchased set, which together with the store's records decides who owns an area. The tests
 * change those sets directly, expire offers or buy through the store, and then read the list and
 * the ownership back.
 */
#include <gmock/gmock.h>

#include "services/monetisation/purchases/template_iap_manager.h"
#include "support/game/game_test.h"

namespace Testing {
namespace {

using Template::AreaId;
using testing::ElementsAre;

// A little over a second, which leaves a margin when stepping past something that is due after one
// second.
constexpr double OneSecond = 1.05;

/// Four offers, two of them one-offs, and two that open the second recruit area; the drum, a non-consumable, opens
/// the third.
class SpecialOffersTest : public GameTest {
protected:
    SpecialOffersTest() {
        // A suffix is the end of a full product name: "tent" is sold as games.bootcamp.tent, the
        // product of offer C, and "drum" as the product of the MMA row. The products of A, B and D
        // are not in this list, so the tests mark those offers as bought through the set and not
        // through the store.
        AddContent("configuration/runtimeiapconfiguration", R"({ "type": "RuntimeIapConfiguration", "iapList": [
            { "suffix": "tent", "type": "NonConsumable" },
            { "suffix": "drum", "type": "NonConsumable" } ] })");
        SetRows("Data/balance", R"(
            "MetaDataStorageIdleNonConsumable": [
                { "id": "MMA", "iap": "games.bootcamp.drum", "unlockArea": "Area_Recruit_03" }],
            "MetaDataStorageIdleSpecialOffer": [
                { "id": "A", "iap": "games.bootcamp.a", "oneOff": true, "unlockArea": "Area_Recruit_02" },
                { "id": "B", "iap": "games.bootcamp.b", "oneOff": true },
                { "id": "C", "iap": "games.bootcamp.tent", "unlockArea": "Area_Recruit_02" },
                { "id": "D", "iap": "games.bootcamp.d" }])");
    }

    static std::vector<std::string> OfferIds() {
        std::vector<std::string> ids;
        for (const auto& offer : GetGame().GetSpecialOfferList()) ids.push_back(offer->id);
        return ids;
    }
    // Time is stepped after the request, so that the purchase has gone through by the time the
    // caller checks for it.
    void Buy(const std::string& product) {
        GetManager<Template::TemplateIapManager>()->PurchaseNonConsumable(product, {}, {});
        StepSeconds(OneSecond);
    }
};

TEST_F(SpecialOffersTest, TheListFollowsTheCompletedSetWhoeverChangesIt) {
    Boot();
    auto& game = GetGame();
    EXPECT_THAT(OfferIds(), ElementsAre("A", "B", "C", "D"));

    // Only one-offs leave the list once they have ended, and they come back if the set forgets them.
    game.SetCompletedSpecialOfferSet({"B", "C"});
    // C is in the completed set as well, but it is not a one-off, so B alone leaves.
    EXPECT_THAT(OfferIds(), ElementsAre("A", "C", "D"));
    game.SetCompletedSpecialOfferSet({});
    EXPECT_THAT(OfferIds(), ElementsAre("A", "B", "C", "D"));
    // Building the list again by hand must neither lose an offer nor add one twice.
    game.RegenerateSpecialOfferList();
    EXPECT_THAT(OfferIds(), ElementsAre("A", "B", "C", "D"));

    // Expiring an area's offers completes the current one, which hands over to the next, and ends the others.
    std::vector<std::string> ended;
    game.SpecialOfferHasEnded.Connect([&](const auto& offer) { ended.push_back(offer->id); }).Detach();
    ASSERT_EQ(game.GetCurrentSpecialOfferId(), "A");
    // A and C both open this area. A is current, so it raises the event and, as a one-off, leaves
    // the list; C is marked completed without an event and stays listed.
    game.ExpireSpecialOffer(AreaId::Area_Recruit_02);
    EXPECT_THAT(ended, ElementsAre("A"));
    EXPECT_THAT(game.GetCompletedSpecialOfferSet(), ElementsAre("A", "C"));
    EXPECT_THAT(OfferIds(), ElementsAre("B", "C", "D"));
    EXPECT_EQ(game.GetCurrentSpecialOffer()->id, "B");

    game.ExpireSpecialOffer("B");
    EXPECT_THAT(OfferIds(), ElementsAre("C", "D"));
    // C becomes current although it is already in the completed set, because it is still in the
    // list.
    EXPECT_EQ(game.GetCurrentSpecialOfferId(), "C");
    Reload();
    EXPECT_THAT(OfferIds(), ElementsAre("C", "D"));
    // The game is fetched again here, since the reference above was taken before the reload.
    EXPECT_EQ(GetGame().GetCurrentSpecialOffer()->id, "C");
}

TEST_F(SpecialOffersTest, AnOffersAreaIsOwnedOnlyOnceAnOfferOrANonConsumableThatOpensItIsBought) {
    Boot();
    auto& game = GetGame();
    EXPECT_TRUE(game.IsSpecialOfferArea("Area_Recruit_02"));
    EXPECT_FALSE(game.IsSpecialOfferArea("Area_Recruit_03")) << "Only a non-consumable opens it";
    EXPECT_FALSE(game.IsSpecialOfferArea("Area_Recruit_01"));
    EXPECT_FALSE(game.HasPuchasedSpecialOfferArea("Area_Recruit_02"));

    // Bought as an offer.
    game.SetPurchasedSpecialOfferSet({"A"});
    EXPECT_TRUE(game.HasPuchasedSpecialOfferArea("Area_Recruit_02"));
    EXPECT_TRUE(game.GetAreaUnlocked("Area_Recruit_02"));
    // Neither B nor D opens an area, so a set that is not empty is not enough. Replacing the set
    // also locks the area that A had opened.
    game.SetPurchasedSpecialOfferSet({"B", "D"});
    EXPECT_FALSE(game.HasPuchasedSpecialOfferArea("Area_Recruit_02"));
    EXPECT_FALSE(game.GetAreaUnlocked("Area_Recruit_02"));

    // The store's own record of the offer's product counts, whatever the offers remember.
    Buy("games.bootcamp.tent");
    // Buying the product through the store records the offer that sells it, with no call to the
    // offers themselves.
    EXPECT_TRUE(game.GetPurchasedSpecialOfferSet().Contains("C"));
    game.SetPurchasedSpecialOfferSet({});
    EXPECT_TRUE(game.HasPuchasedSpecialOfferArea("Area_Recruit_02"));

    // Asked while the tent is already owned, to show that a purchase opens its own area and no
    // other.
    EXPECT_FALSE(game.HasPuchasedSpecialOfferArea("Area_Recruit_03"));
    Buy("games.bootcamp.drum");
    EXPECT_TRUE(game.HasPuchasedSpecialOfferArea("Area_Recruit_03"));
}

}  // namespace
}  // namespace Testing
