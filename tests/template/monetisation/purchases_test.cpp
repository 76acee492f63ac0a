/*
 * Buys products, runs special offers and plays advert placements in the idle game, and checks what
 * each pays, announces and saves. The fixture supplies a store list and balance rows in which some
 * products appear twice, so that one purchase can also settle an offer. Time comes from a manual
 * clock that the tests step or advance, and callbacks made by Note write to one list that shows
 * their order.
 */
#include "engine/core/machine/clock.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "support/game/game_test.h"
#include "template/economy/deferred_change.h"

namespace Template {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Slightly more than the store's second, so that the frame in which a purchase completes has
// surely run.
constexpr double OneSecond = 1.05;

/// The idle economy's purchases, over the placeholder store, which completes everything after a second.
class PurchasesTest : public Testing::GameTest {
protected:
    PurchasesTest() {
        AddContent("configuration/runtimeiapconfiguration", R"({ "type": "RuntimeIapConfiguration", "iapList": [
            { "suffix": "tent", "type": "NonConsumable" },
            { "suffix": "drum", "type": "NonConsumable" },
            { "suffix": "crown", "type": "Manager" },
            { "suffix": "gems", "type": "Consumable" } ] })");
        // Coins is both a consumable row and the product of offer A, and tent is both the
        // non-consumable MMA and the product of offer B. Flag has a balance row but no entry in
        // the store's list above.
        SetRows("Data/balance", R"(
            "MetaDataStorageIdleIap": [
                { "id": "games.bootcamp.gems", "value": 5 },
                { "id": "games.bootcamp.coins", "value": 0, "offlineSeconds": 600 },
                { "id": "games.bootcamp.retired", "value": 9, "disabled": true } ],
            "MetaDataStorageIdleNonConsumable": [
                { "id": "MMA", "iap": "games.bootcamp.tent" },
                { "id": "DoubleMoney", "iap": "games.bootcamp.drum" },
                { "id": "Customization", "iap": "games.bootcamp.flag" } ],
            "MetaDataStorageIdleSpecialOffer": [
                { "id": "A", "iap": "games.bootcamp.coins", "oneOff": true, "delay": 60, "duration": 600,
                  "currency": 50, "hardCurrency": 2 },
                { "id": "B", "iap": "games.bootcamp.tent", "delay": 60, "duration": 600, "currency": 7 },
                { "id": "C", "iap": "games.bootcamp.c", "delay": 60, "duration": 600 } ])");
    }

    static Engine::Handle<TemplateIapManager> GetIap() { return GetManager<TemplateIapManager>(); }
    static const MetaDataStorageIdleNonConsumable& NonConsumable(int index) {
        return *GetGame().GetNonConsumableList().at(index);
    }
    // Ids in the order of the game's current list, from which a finished one-off offer is missing.
    static std::vector<std::string> OfferIds() {
        std::vector<std::string> ids;
        for (const auto& offer : GetGame().GetSpecialOfferList()) ids.push_back(offer->id);
        return ids;
    }
    // The game's clock, not the computer's, so expected end times move only when a test steps or
    // advances it.
    static double Now() { return Engine::Service<Engine::ManualClock>().GetUnixTime(); }

    /// Notes each call, in order.
    std::function<void()> Note(const std::string& text) {
        // The text is copied into the callback, because a purchase may call it long after the
        // argument is gone.
        return [this, text] { heard.push_back(text); };
    }

    std::vector<std::string> heard;
};

TEST_F(PurchasesTest, ANamedProductCompletesAfterASecondButSwitchesNothingOn) {
    Boot();
    auto& game = GetGame();
    game.ManagerHasBeenPurchased.Connect(Note("event")).Detach();
    game.PurchaseManager(Note("complete"), Note("failed"));
    EXPECT_TRUE(game.IsBusy());

    StepSeconds(0.5);
    EXPECT_THAT(heard, IsEmpty());
    // Together 1.1 s. The caller's own callback runs before the event goes out.
    StepSeconds(0.6);
    EXPECT_THAT(heard, ElementsAre("complete", "event"));
    EXPECT_FALSE(game.IsBusy());
    // A completed purchase alone grants no manager: the multiplier stays at 1 and the offline
    // limit at 7200 s.
    EXPECT_FALSE(game.HasManager());
    EXPECT_EQ(game.GetMoneyMultiplier(), 1);
    EXPECT_EQ(game.GetMaximumOfflineTime(), 7200);

    // Neither customising nor restoring starts anything here.
    game.CustomiseHasBeenPurchased.Connect(Note("customise")).Detach();
    game.PurchaseCustomise(Note("customised"), Note("not customised"));
    game.RestorePurchases();
    EXPECT_FALSE(game.IsBusy());
    EXPECT_FALSE(game.PurchaseSaleSpecialEvent(true, Note("sale"), {}));
    // Had one of these calls started a purchase, it would have completed by now and added to the
    // list.
    StepSeconds(2);
    EXPECT_THAT(heard, ElementsAre("complete", "event"));
}

TEST_F(PurchasesTest, ConsumablesPayTheirRowAndTheOfferThatSellsTheSameProduct) {
    Boot();
    auto& game = GetGame();
    std::vector<std::string> offers;
    game.SpecialOfferHasBeenPurchased.Connect([&](const auto& offer) { offers.push_back(offer->id); }).Detach();
    const double hard = game.GetHardCurrency();
    const double soft = game.GetCurrency();

    GetIap()->PurchaseConsumable("games.bootcamp.gems", {});
    StepSeconds(OneSecond);
    // The row pays its value of 5 in hard currency. No offer sells gems, so none is reported.
    EXPECT_EQ(game.GetHardCurrency(), hard + 5);
    EXPECT_THAT(offers, IsEmpty());

    // No hard currency in the row: its offline reward, which is nothing here, and then the offer's rewards.
    GetIap()->PurchaseConsumable("games.bootcamp.coins", {});
    StepSeconds(OneSecond);
    // The row itself has the value 0, so the 2 hard and 50 soft come from offer A. With the 5 from
    // the gems that makes 7 above the start.
    EXPECT_EQ(game.GetHardCurrency(), hard + 7);
    EXPECT_EQ(game.GetCurrency(), soft + 50);
    EXPECT_THAT(offers, ElementsAre("A"));
    EXPECT_TRUE(game.GetPurchasedSpecialOfferSet().Contains("A"));

    // This row has the value 9 but is disabled, so the total must stay at 7 above the start.
    GetIap()->PurchaseConsumable("games.bootcamp.retired", {});
    StepSeconds(OneSecond);
    EXPECT_EQ(game.GetHardCurrency(), hard + 7) << "A disabled row pays nothing";
}

TEST_F(PurchasesTest, OverlappingNonConsumablePurchasesBothFinishAndStopBeingOffered) {
    Boot();
    auto& game = GetGame();
    const auto& rows = game.GetNonConsumableList();
    ASSERT_EQ(rows.size(), 3u);

    game.PurchaseNonConsumable(rows[2], Note("flag"), {});
    EXPECT_FALSE(game.IsBusy()) << "A product that the store does not list as a non-consumable is not bought";
    // The second purchase starts while the first is still open. Both need their own callbacks
    // kept, and the game stays busy until the last one ends.
    game.PurchaseNonConsumable(rows[0], Note("tent"), {});
    game.PurchaseNonConsumable(rows[1], Note("drum"), {});
    EXPECT_TRUE(game.IsBusy());
    StepSeconds(OneSecond);

    // The flag's callback is missing, since its purchase did not begin.
    EXPECT_THAT(heard, ElementsAre("tent", "drum"));
    EXPECT_FALSE(game.IsBusy());
    EXPECT_FALSE(GetIap()->HasPurchasedNonConsumable("games.bootcamp.flag"));
    for (const auto area :
         {IdleTemplateGameManager::DisplayArea::MainHUD, IdleTemplateGameManager::DisplayArea::Store}) {
        EXPECT_FALSE(game.CanShowNonConsumable(NonConsumable(0), area));
        EXPECT_FALSE(game.CanShowNonConsumable(NonConsumable(1), area));
        // The flag was not bought, so it is still offered in both places.
        EXPECT_TRUE(game.CanShowNonConsumable(NonConsumable(2), area));
    }
    // The tent is also what offer B sells.
    EXPECT_TRUE(game.HasPuchasedSpecialOffer(*game.GetSpecialOfferList().at(1)));
}

TEST_F(PurchasesTest, WithoutAStorePanelDialogsShowNothingAndTheirCallersStillHearTheEnd) {
    Boot();
    auto& game = GetGame();
    game.ShowIapStorePanel(IdleTemplateGameManager::IapPanelSection::HardCurrency);
    game.SetIapVisible(true);
    // Without a panel the request to show it has no effect, and the getter must not claim
    // otherwise.
    EXPECT_FALSE(game.GetIapVisible());

    game.ShowManagerIapError(Note("manager error"));
    game.ShowSpecialOfferIapError(Note("offer error"));
    game.ShowIapError("title", "body", "ok", Note("error"));
    // With no dialog to press retry in, the call counts as closed, so only the second callback
    // runs.
    game.ShowIapRetry(Note("retry"), Note("closed"));
    // An empty callback is allowed here.
    game.ShowNoAdvertsIapError({});
    EXPECT_THAT(heard, ElementsAre("manager error", "offer error", "error", "closed"));
}

// Special offers

TEST_F(PurchasesTest, NoOfferStartsWhileTheStoreIsNotReady) {
    Boot();
    // Far beyond the 60 s delay of offer A, so only the store can be what keeps it from starting.
    Engine::Service<Engine::ManualClock>().Advance(100000);
    Step(3);
    EXPECT_FALSE(GetGame().GetStartedSpecialOffer());
    EXPECT_EQ(GetGame().GetCurrentSpecialOfferId(), "A");
}

TEST_F(PurchasesTest, OffersCycleInSheetOrderAndAnEndedOneOffNeverComesBack) {
    Boot();
    auto& game = GetGame();
    std::vector<std::string> events;
    game.SpecialOfferHasStarted.Connect([&](const auto& offer) { events.push_back("start " + offer->id); }).Detach();
    game.SpecialOfferHasEnded.Connect([&](const auto& offer) { events.push_back("end " + offer->id); }).Detach();

    std::vector<std::string> current;
    for (int i = 0; i < 4; ++i) {
        // Started by hand, so neither the delay nor the state of the store matters here.
        game.StartSpecialOffer();
        EXPECT_TRUE(game.GetStartedSpecialOffer());
        game.CompleteSpecialOffer();
        current.push_back(game.GetCurrentSpecialOfferId());
    }
    // The ids are read after each end, so they name the next offer. A gives way to B and B to C;
    // after C the cycle would return to A, but A is a one-off and is skipped, so B follows.
    EXPECT_THAT(current, ElementsAre("B", "C", "B", "C"));
    EXPECT_THAT(events, ElementsAre("start A", "end A", "start B", "end B", "start C", "end C", "start B", "end B"));
    EXPECT_FALSE(game.GetStartedSpecialOffer());
    // Completing an offer early moves its end to the present instead of leaving its planned 600 s.
    EXPECT_EQ(game.GetSpecialOfferEndTime(), Now());

    Reload();
    // The end of A and the place in the cycle both survive the reload.
    EXPECT_THAT(OfferIds(), ElementsAre("B", "C"));
    EXPECT_EQ(GetGame().GetCurrentSpecialOfferId(), "C");
}

TEST_F(PurchasesTest, BuyingTheRunningOfferEndsItAtOnce) {
    Boot();
    auto& game = GetGame();
    game.StartSpecialOffer();
    std::vector<std::string> events;
    game.SpecialOfferHasBeenPurchased.Connect([&](const auto& offer) { events.push_back("bought " + offer->id); })
        .Detach();
    game.SpecialOfferHasEnded.Connect([&](const auto& offer) { events.push_back("end " + offer->id); }).Detach();
    const double soft = game.GetCurrency();

    // Offer A is running and is the current one. Its purchase goes through the store, so it takes
    // a second like any other.
    game.PurchaseSpecialOffer(game.GetCurrentSpecialOffer(), Note("finished"), {});
    EXPECT_TRUE(game.IsBusy());
    StepSeconds(OneSecond);

    // The manager's own handler comes first, so listeners hear of the end before the purchase.
    EXPECT_THAT(events, ElementsAre("end A", "bought A"));
    EXPECT_THAT(heard, ElementsAre("finished"));
    EXPECT_EQ(game.GetCurrency(), soft + 50);
    EXPECT_EQ(game.GetCurrentSpecialOfferId(), "B");
    EXPECT_FALSE(game.GetStartedSpecialOffer());
    // The offer ended when the purchase completed, about 0.05 s before the end of the step, hence
    // the tolerance.
    EXPECT_NEAR(game.GetSpecialOfferEndTime(), Now(), 0.1);
    // The bought one-off leaves the list straight away, without a reload.
    EXPECT_THAT(OfferIds(), ElementsAre("B", "C"));
}

// Rewarded videos, the campaign and spins

TEST_F(PurchasesTest, WithoutAdvertsEveryPlacementRefusesAtOnce) {
    Boot();
    auto& game = GetGame();
    EXPECT_FALSE(game.GetOfflineEarningsAdvertAvailable());
    EXPECT_FALSE(game.GetCampaignAdvertAvailable());
    EXPECT_FALSE(game.GetSpinAdvertAvailable());
    EXPECT_FALSE(game.GetSpinMultiplierAdvertAvailable());

    const auto reward = DeferredCurrencyChange::Create(Engine::Handle<IdleTemplateGameManager>(&game), 100);
    // The comparison checks that a refusal hands back the very same reward, not a copy or a bonus.
    game.OfflineRewardAdvert(reward, [&](bool watched, const auto& change) {
        heard.push_back(fmt::format("offline {} {}", watched, change == reward));
    });
    game.CampaignAdvert([&](bool watched) { heard.push_back(fmt::format("campaign {}", watched)); });
    game.SpinAdvert(Note("spin"), Note("no spin"), true);
    // No frame has been stepped, so the refusals must have come from within the calls themselves.
    EXPECT_THAT(heard, ElementsAre("offline false true", "campaign false", "no spin"));
    EXPECT_EQ(game.GetCampaignEndTime(), 0);
    // The refused advert returned the reward, and the test releases it itself.
    reward->Release(CurrencyAwardEffect::None);
}

TEST_F(PurchasesTest, TheCampaignCountsTheHoursBegunThatRemain) {
    Boot();
    auto& game = GetGame();
    // Each case gives the seconds ahead, the time remaining and the count. An end in the past
    // gives 0, not a negative time. The count rounds up to whole hours: 3600 s is 1, and one
    // second more is 2.
    for (const auto& [ahead, remaining, count] : std::vector<std::tuple<double, int, int>>{
             {-5, 0, 0}, {0, 0, 0}, {1, 1, 1}, {3600, 3600, 1}, {3601, 3601, 2}, {14400, 14400, 4}}) {
        SCOPED_TRACE(ahead);
        game.SetCampaignEndTime(Now() + ahead);
        EXPECT_EQ(game.GetCampaignTimeRemaining(), remaining);
        EXPECT_EQ(game.GetCampaignCount(), count);
    }
}

TEST_F(PurchasesTest, InNoAdvertsModeVideosCountAsWatchedOnTheNextFrame) {
    // The content has to be changed before the boot for the game to start with it.
    ChangeContent("Data/balance", R"({ "components": { "MetaDataStorageIdle": { "asset": { "rows": {
        "MetaDataStorageIdleGlobals": [{ "minimumOfflineTime": 60, "maximumOfflineTime": 7200,
            "maximumManagedOfflineTime": 36000, "offlineAdvertMultiplier": 3, "spinsPerDay": 5 }] } } } } })");
    Boot();
    auto& game = GetGame();
    game.SetDebugNoAds(true);
    EXPECT_TRUE(game.GetCampaignAdvertAvailable());
    // In this mode the campaign reports its full count of 4 before any video, and the daily spins
    // report 0 although the rows give 5.
    EXPECT_EQ(game.GetCampaignCount(), 4);
    EXPECT_EQ(game.GetDailySpinCount(), 0);

    // The campaign: an hour from now, then one more, and never more than four hours ahead.
    for (const double expected : {3600.0, 7200.0, 10800.0, 14400.0, 14400.0}) {
        game.CampaignAdvert([&](bool watched) { heard.push_back(fmt::format("campaign {}", watched)); });
        // Unlike a refusal, a watched video is answered a frame later, so callers must not expect
        // the result when the call returns.
        EXPECT_THAT(heard, IsEmpty());
        Step();
        EXPECT_THAT(heard, ElementsAre("campaign true"));
        EXPECT_NEAR(game.GetCampaignEndTime(), Now() + expected, 0.1);
        heard.clear();
    }
    // Half an hour below the limit: a full hour more would make 4.5 hours, so the end is cut to 4.
    game.SetCampaignEndTime(Now() + 3.5 * 3600);
    game.CampaignAdvert({});
    Step();
    EXPECT_NEAR(game.GetCampaignEndTime(), Now() + 14400, 0.1);

    // The offline bonus: the reward twice more, linked to it.
    const double soft = game.GetCurrency();
    const auto reward = DeferredCurrencyChange::Create(Engine::Handle<IdleTemplateGameManager>(&game), 100);
    std::shared_ptr<DeferredCurrencyChange> bonus;
    game.OfflineRewardAdvert(reward, [&](bool watched, auto change) {
        EXPECT_TRUE(watched);
        bonus = std::move(change);
    });
    Step();
    ASSERT_TRUE(bonus);
    // The row's multiplier is 3 and the reward itself is the first part, so the bonus is 100 times
    // 2.
    EXPECT_EQ(bonus->GetAmount(), 200);
    bonus->Release(CurrencyAwardEffect::None);
    // Only the bonus is released, but the linked reward is paid with it: 200 + 100.
    EXPECT_EQ(game.GetCurrency(), soft + 300);
}

TEST_F(PurchasesTest, DailySpinsRefillOnTheFirstReadOfANewDay) {
    ChangeContent("Data/balance", R"({ "components": { "MetaDataStorageIdle": { "asset": { "rows": {
        "MetaDataStorageIdleGlobals": [{ "minimumOfflineTime": 60, "maximumOfflineTime": 7200,
            "maximumManagedOfflineTime": 36000, "spinsPerDay": 3 }] } } } } })");
    Boot();
    auto& game = GetGame();
    // The first read already fills the spins to the row's 3, with nothing set before.
    EXPECT_EQ(game.GetDailySpinCount(), 3);
    game.SetDailySpinCount(1);
    EXPECT_EQ(game.GetDailySpinCount(), 1);

    Engine::Service<Engine::ManualClock>().Advance(86400);
    // This read does the refill and records the day, so it must come before the check of the spin
    // day below.
    EXPECT_EQ(game.GetDailySpinCount(), 3);
    EXPECT_EQ(game.GetSpinDay(), game.GetToday());
}

TEST_F(PurchasesTest, ATypeWithoutRewardedVideoDataIsAnError) {
    Boot();
    try {
        // The rows of this fixture hold no rewarded videos, so the lookup must throw. The cast
        // drops the result, which is not wanted here.
        static_cast<void>(GetGame().GetRewardedVideoData(MetaDataStorageIdleRewardedVideo::Type::GolfSpeedup));
        FAIL() << "No error";
    } catch (const Base::Error& error) {
        EXPECT_STREQ(error.what(), "No Data for ad type GolfSpeedup");
    }
}

}  // namespace
}  // namespace Template
