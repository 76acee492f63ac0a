/*
 * Tests a purchase manager that completes its purchases by itself, without a real shop behind it.
 * A purchase call returns at once, and about a second later the manager stores the id as owned,
 * raises an event and runs the caller's callback. The fixture writes events and callbacks into one
 * list, so the tests can check their order as well as their timing while they step the clock.
 */
#include "services/monetisation/purchases/template_iap_manager.h"

#include "framework/data/save/save_game_manager.h"
#include "support/framework/framework_test.h"

namespace Template {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TemplateIapManagerTest : public Testing::FrameworkTest {
protected:
    // The configuration has to be in place before the managers start, because the products and the
    // prefix come from it. With an empty prefix the ids begin with the application's identifier,
    // so "gems" becomes "games.bootcamp.gems".
    void Start(const std::string& prefix = {}) {
        AddContent("configuration/runtimeiapconfiguration",
                   fmt::format(R"({{ "type": "RuntimeIapConfiguration", "iapPrefix": "{}", "iapList": [
                       {{ "suffix": "gems", "type": "Consumable" }},
                       {{ "suffix": "iap1", "type": "NoAds" }},
                       {{ "suffix": "iap2", "type": "Manager" }},
                       {{ "suffix": "tent", "type": "NonConsumable" }} ] }})",
                               prefix));
        StartManagers<Quorbit::SaveGameManager, TemplateIapManager>();
        iap = GetManager<TemplateIapManager>();
        iap->OnConsumablePurchased.Connect([this](const std::string& id) { heard.push_back("consumable " + id); })
            .Detach();
        iap->OnNonConsumablePurchased
            .Connect([this](const std::string& id) { heard.push_back("non-consumable " + id); })
            .Detach();
    }

    std::function<void()> Note(const std::string& text) {
        return [this, text] { heard.push_back(text); };
    }
    bool Stored(const std::string& id) const {
        return GetManager<Quorbit::SaveGameManager>()->GetBoolean("PlaceHolderIapManager_Purchased_" + id);
    }

    Engine::Handle<TemplateIapManager> iap;
    std::vector<std::string> heard;
};

TEST_F(TemplateIapManagerTest, EveryPurchaseCompletesForFreeAfterASecondWithItsEventFirst) {
    Start();
    EXPECT_EQ(iap->GetNoAdsIap(), "games.bootcamp.iap1");
    EXPECT_EQ(iap->GetManagerIap(), "games.bootcamp.iap2");
    // This id is formed although the configuration above lists no such suffix.
    EXPECT_EQ(iap->GetContinueSkipIap(), "games.bootcamp.iap22");

    EXPECT_TRUE(iap->PurchaseConsumable("games.bootcamp.gems", Note("gems done")));
    EXPECT_TRUE(iap->PurchaseManager(Note("manager done")));
    // An empty callback is accepted: the event is still raised and nothing follows it in the list.
    EXPECT_TRUE(iap->PurchaseNoAds({}));
    // The event follows the product's configured type and not the method called, so an id that is
    // not listed is announced as a consumable even here.
    EXPECT_TRUE(iap->PurchaseNonConsumable("games.bootcamp.unknown", Note("unknown done")));
    // At 0.9 seconds nothing may have happened yet, and the next step brings the clock to 1.1,
    // just past the delay.
    StepSeconds(0.9);
    EXPECT_THAT(heard, IsEmpty());
    StepSeconds(0.2);

    EXPECT_THAT(heard, ElementsAre("consumable games.bootcamp.gems", "gems done", "non-consumable games.bootcamp.iap2",
                                   "manager done", "non-consumable games.bootcamp.iap1",
                                   "consumable games.bootcamp.unknown", "unknown done"));
    // Consumables are marked owned as well, and no entitlement is ever switched on.
    EXPECT_TRUE(Stored("games.bootcamp.gems"));
    // The answer rests on the stored flag and not on the type, which is why a consumable counts
    // here once it is bought.
    EXPECT_TRUE(iap->HasPurchasedNonConsumable("games.bootcamp.gems"));
    EXPECT_FALSE(iap->HasPurchasedNonConsumable("games.bootcamp.tent"));
    EXPECT_FALSE(iap->GetManagerPurchased());
    EXPECT_FALSE(iap->GetNoAdsPurchased());
    EXPECT_FALSE(iap->GetDoubleMoneyPurchased());
}

TEST_F(TemplateIapManagerTest, BuyingAgainAnnouncesAgainASecondAfterEachCall) {
    Start();
    // This purchase is due at 1.0 and the next, made at 0.5, at 1.5. The checks at 1.05 and 1.55
    // therefore hear one event and then two. Already owning the product neither blocks the second
    // purchase nor silences it.
    iap->PurchaseNonConsumable("games.bootcamp.tent", {});
    StepSeconds(0.5);
    iap->PurchaseNonConsumable("games.bootcamp.tent", {});
    StepSeconds(0.55);
    EXPECT_THAT(heard, ElementsAre("non-consumable games.bootcamp.tent"));
    StepSeconds(0.5);
    EXPECT_THAT(heard, ElementsAre("non-consumable games.bootcamp.tent", "non-consumable games.bootcamp.tent"));
}

TEST_F(TemplateIapManagerTest, TheDoubleMoneyProductIsTheEmptyId) {
    Start();
    iap->PurchaseDoubleMoney(Note("done"));
    StepSeconds(1.05);
    EXPECT_THAT(heard, ElementsAre("consumable ", "done"));
    EXPECT_TRUE(Stored(""));
}

TEST_F(TemplateIapManagerTest, APrefixReplacesTheApplicationsIdentifier) {
    Start("shop");
    EXPECT_TRUE(iap->IsNonConsumable("shop.tent"));
    EXPECT_FALSE(iap->IsNonConsumable("shop.gems"));
    EXPECT_FALSE(iap->IsNonConsumable("games.bootcamp.tent"));
    // The manager product does not count as a non-consumable here, although buying it raises the
    // non-consumable event.
    EXPECT_FALSE(iap->IsNonConsumable(iap->GetManagerIap()));
}

TEST_F(TemplateIapManagerTest, TheCatalogueIsEmptyAndRestoringStartsNothing) {
    Start();
    EXPECT_FALSE(iap->IsInitialised());
    EXPECT_TRUE(iap->IsUnavailable());
    EXPECT_THAT(iap->GetProductIdList(), IsEmpty());
    // The cost is the same fixed text for a listed id and an unknown one, while the localised
    // price stays empty for both.
    for (const char* id : {"", "games.bootcamp.gems", "nothing"}) {
        EXPECT_EQ(iap->GetProductCost(id), "$0.99");
        EXPECT_EQ(iap->GetLocalisedPrice(id), "");
    }
    EXPECT_EQ(iap->GetManagerPrice(), "");
    // Both variables start with other values, so the checks below show that the call resets them
    // even when it answers false.
    std::string experiment = "x";
    double endTime = 5;
    EXPECT_FALSE(iap->GetManagerExperiment(experiment, endTime));
    EXPECT_EQ(experiment, "");
    EXPECT_EQ(endTime, 0);

    EXPECT_FALSE(iap->RestorePurchases([this](bool) { heard.push_back("restored"); }));
    EXPECT_FALSE(iap->PurchaseProduct("games.bootcamp.gems", Note("bought"), {}));
    // Two seconds is twice the delay of a purchase, so a callback that was merely late would show
    // up in the list.
    StepSeconds(2);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace Template
