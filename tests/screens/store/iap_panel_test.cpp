/*
 * Runs the store panel against a test game and checks what it shows, sells and announces. The
 * fixture boots, loads the store and waits until the panel can be found, then keeps its node data
 * so that tests can press buttons and read values without looking at pixels. Purchases take time:
 * a press makes the game busy, the purchase manager raises an event with the product bought, and
 * the panel compares that with the product it asked for. A second fixture adds a running sale,
 * under which a row sells a different product from its own id.
 */
#include "screens/store/iap_panel.h"

#include "engine/canvas/events/screen_queries.h"
#include "engine/core/asset.h"
#include "framework/data/balance/idle_store_rows.h"
#include "screens/store/iap_panel_data.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "support/game/game_test.h"
#include "template/ui/template_ui_manager.h"
#include "ui/model/nodes/ui_data_storage_node_cell.h"
#include "ui/model/nodes/ui_data_storage_node_list.h"

namespace Template {
namespace {

using ::testing::ElementsAre;
using Mode = IapPanelMode;

// The game with the store of tests/content/store loaded, which this game never does by itself. Its two rows sell
// coins; a third one is switched off.
class IapPanelTest : public Testing::GameTest {
protected:
    IapPanelTest() {
        AddContentFolder("store");
        SetWorld(R"([{ "name": "Camera", "tag": "MainCamera", "components": { "Camera": {} } }])");
        // The rows cover three cases: coins_small has a fixed value and a banner, coins_big has
        // value 0 and is worth time away instead, and coins_hidden is disabled. The fraction in
        // 3600.9 is there to show that only whole seconds count, giving 3600.
        SetRows("Data/balance", R"("MetaDataStorageIdleWorld": [{ "world": "Camp", "id": "camp" }],
            "MetaDataStorageIdleIap": [
            { "id": "coins_small", "value": 500, "banner": "store_best", "bannerColour1": "#FF0000",
              "bannerColour2": "#0000FF" },
            { "id": "coins_big", "value": 0, "offlineSeconds": 3600.9 },
            { "id": "coins_hidden", "value": 1, "disabled": true }])");
    }

    // An error logged during a test fails it, even if all its own checks have passed. This covers
    // the tests that only raise events or press buttons to show that nothing goes wrong.
    void TearDown() override { EXPECT_THAT(TakeErrors(), ::testing::IsEmpty()); }

    // The panel loads over several frames, so its data can be fetched only once FindStore returns
    // something. If it never does, the fatal assertion keeps the test body from running. The close
    // counter is connected last and therefore starts from a loaded store.
    void SetUp() override {
        GameTest::SetUp();
        Boot();
        GetGame().LoadIap({});
        ASSERT_TRUE(StepUntil([this] { return static_cast<bool>(FindStore()); }, 5));
        store = FindStore();
        data = store->GetPanelData();
        closes = GetGame().IapPanelHasClosed.Connect([this] { ++closed; });
    }

    /// None until it has loaded.
    static std::shared_ptr<IapPanel> FindStore() {
        // The lookup throws for a name it does not know, which is the normal state while loading.
        // Turning that one exception into null lets StepUntil poll every frame; any other
        // exception still comes through.
        try {
            return std::dynamic_pointer_cast<IapPanel>(GetGame().GetUiManager()->GetPanelByName("uiscene_iap"));
        } catch (const Base::KeyNotFoundError&) {
            return nullptr;
        }
    }
    bool Has(Mode mode) const { return data->modeSelector->HasState(mode); }
    /// A frame each, since a button takes only the first click of a frame.
    void Press(const Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton>& button) {
        // Calls the node directly, so it works whether or not the button is visible or could be
        // hit on the screen. TouchButton takes the longer way, through the screen position.
        button->OnPressed();
        Step();
    }
    /// A touch on the fixture's button of that name, then a frame.
    void TouchButton(std::string_view name) {
        Tap(Engine::ScreenQueries::GetButtonCentre(name));
        Step();
    }
    std::string DialogTitle() const { return data->dialogTitle->text.GetValue().GetKey(); }
    int OpenEvents() {
        int count = 0;
        // The comparison adds 0 or 1, so a call counts once however often the text occurs in it.
        // The calls are taken from the recorder, so a second count starts after the first.
        for (const auto& call : analyticsSdk.TakeCalls()) count += call.find("open_iap") != std::string::npos;
        return count;
    }

    std::shared_ptr<IapPanel> store;
    Engine::Handle<UiDataPanelIdleIap> data;
    int closed = 0;
    // Declared last, so it is destroyed first, while the counter its handler writes to still
    // exists.
    Base::Connection closes;
};

TEST_F(IapPanelTest, SetUpFillsEveryRowAndStartsHidden) {
    const auto& small = data->GetIap("coins_small");
    EXPECT_TRUE(small.bannerEnable->enabledSelf.GetValue());
    EXPECT_EQ(small.bannerText->text.GetValue().GetKey(), "store_best");
    // The colours are written as six hex digits without alpha, and arrive fully opaque: "#FF0000"
    // becomes 1, 0, 0, 1.
    EXPECT_EQ(small.bannerBackground->colour.GetValue(), (Base::Color{1, 0, 0, 1}));
    EXPECT_EQ(small.bannerForeground->colour.GetValue(), (Base::Color{0, 0, 1, 1}));
    EXPECT_EQ(small.valueText->GetNumber(), 500);
    EXPECT_FALSE(data->GetIap("coins_big").bannerEnable->enabledSelf.GetValue());
    EXPECT_TRUE(data->rootCanvas->disabled.GetValue());
    EXPECT_FALSE(store->GetVisible());
    EXPECT_TRUE(data->modeSelector->IsStateEmpty());
    // A switched-off row needs no nodes, but every other row does.
    EXPECT_THROW(data->GetIap("coins_hidden"), Base::KeyNotFoundError);

    // A row worth nothing shows what that much time away would earn, counted in whole seconds.
    store->RefreshStorePanels();
    // The expected reward goes through the node's own Round, because the node holds the rounded
    // amount and not the exact reward.
    EXPECT_EQ(data->GetIap("coins_big").valueText->GetNumber(),
              data->GetIap("coins_big").valueText->Round(GetGame().GetOfflineReward(3600)));
}

TEST_F(IapPanelTest, OpeningTwiceHoldsOneCoverAndClosingReleasesItOnce) {
    // The result is dropped on purpose: the call empties the recorder of what set-up logged, so
    // the count below covers this test's openings alone.
    OpenEvents();
    GetGame().ShowIapStorePanel(IapPanelSection::HardCurrency);
    // Showing an open store again only moves it to the other section. It logs no second opening,
    // and one press of the close button is enough to hide it.
    GetGame().ShowIapStorePanel(IapPanelSection::SoftCurrency);
    EXPECT_TRUE(store->GetVisible());
    EXPECT_TRUE(GetGame().GetIapVisible());
    EXPECT_FALSE(data->rootCanvas->disabled.GetValue());
    EXPECT_TRUE(Has(Mode::Store));
    EXPECT_EQ(data->sectionSelector->GetCurrentState(), IapPanelSection::SoftCurrency);
    EXPECT_EQ(OpenEvents(), 1);

    Press(data->closeButton);
    EXPECT_FALSE(store->GetVisible());
    EXPECT_TRUE(data->modeSelector->IsStateEmpty());
    EXPECT_TRUE(data->rootCanvas->disabled.GetValue());
    EXPECT_EQ(closed, 1);
    // Hiding a store that is already hidden changes nothing on the screen but still raises the
    // closed event, so listeners must cope with hearing it more than once.
    store->SetVisible(false);
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(store->GetVisible());
}

TEST_F(IapPanelTest, ADialogOverAClosedStoreTakesNoCoverAndItsButtonRunsOnce) {
    OpenEvents();
    int pressed = 0;
    GetGame().ShowIapError("title_key", "body_key", "button_key", [&] { ++pressed; });
    EXPECT_TRUE(Has(Mode::Dialog));
    EXPECT_FALSE(Has(Mode::Store));
    EXPECT_FALSE(store->GetVisible());
    // The canvas has to be on for the dialog to be seen, while the store itself still reports that
    // it is not visible. The two states must not be taken for one another.
    EXPECT_FALSE(data->rootCanvas->disabled.GetValue());
    EXPECT_EQ(DialogTitle(), "title_key");
    EXPECT_EQ(OpenEvents(), 0);
    Press(data->dialogButton);
    // The first press uses the action up. The second finds none, so the counter stays at 1.
    Press(data->dialogButton);
    EXPECT_EQ(pressed, 1);

    // Closing the dialog another way forgets its action.
    GetGame().ShowIapError("title_key", "body_key", "button_key", [&] { ++pressed; });
    Press(data->dialogCloseButton);
    EXPECT_FALSE(Has(Mode::Dialog));
    Press(data->dialogButton);
    EXPECT_EQ(pressed, 1);
}

TEST_F(IapPanelTest, RetryAndFailedDialogsCloseEveryWayAndRunTheirActionsOnce) {
    std::vector<std::string> heard;
    // Makes an action that writes its word into the list. The list is captured by reference and
    // outlives the actions' use, and the words are string literals, so keeping the bare pointer is
    // fine.
    const auto note = [&heard](const char* what) { return [&heard, what] { heard.emplace_back(what); }; };
    int closings = 0;
    const auto closedDialogs = store->DialogHasClosed.Connect([&] { ++closings; });

    store->ShowRetry(note("retry"), note("cancel"));
    EXPECT_TRUE(Has(Mode::Dialog));
    EXPECT_EQ(DialogTitle(), "store_retry_title");
    Press(data->dialogButton);
    EXPECT_FALSE(Has(Mode::Dialog));
    // The dialog has already gone, so neither of these presses may run an action or count as
    // another closing.
    Press(data->dialogButton);
    Press(data->dialogCloseButton);

    store->ShowRetry(note("retry"), note("cancel"));
    Press(data->dialogCloseButton);
    store->ShowFailed(note("done"));
    EXPECT_EQ(DialogTitle(), "store_failed_title");
    Press(data->dialogCloseButton);
    store->ShowFailed(note("done"));
    Press(data->dialogButton);
    // A dialog that the store's hiding closes runs nothing, and no handler of it is left behind.
    GetGame().ShowIapStorePanel(IapPanelSection::Top);
    store->ShowFailed(note("done"));
    store->SetVisible(false);
    Press(data->dialogButton);
    Press(data->dialogCloseButton);
    // An empty action is allowed: the button then just closes the dialog, which still counts as a
    // closing.
    store->ShowFailed({});
    Press(data->dialogButton);

    // Retry and cancel each run by their own button, while the failed dialog runs its action
    // whichever button closes it, hence two "done". There are six closings: two retry dialogs, two
    // failed ones, the one closed by hiding the store, and the one with no action.
    EXPECT_THAT(heard, ElementsAre("retry", "cancel", "done", "done"));
    EXPECT_EQ(closings, 6);
}

TEST_F(IapPanelTest, ARowIsBoughtWithABusyBlockerAndFailsWithoutItsOwnProductEvent) {
    const auto iap = GetGame().GetIapManager();
    std::vector<std::string> bought;
    const auto purchases = iap->OnConsumablePurchased.Connect([&](const std::string& id) { bought.push_back(id); });

    Press(data->GetIap("coins_small").button);
    EXPECT_TRUE(GetGame().IsBusy());
    // Long enough for the purchase to be answered, after which the blocker must be gone, as it
    // must be after a failure too.
    StepSeconds(1.5);
    EXPECT_THAT(bought, ElementsAre("coins_small"));
    EXPECT_FALSE(GetGame().IsBusy());
    EXPECT_FALSE(Has(Mode::Dialog));

    // Another product's event comes first: that ends the row's listening, and the purchase counts as failed.
    Press(data->GetIap("coins_big").button);
    iap->OnConsumablePurchased.Raise("coins_other");
    StepSeconds(1.5);
    EXPECT_TRUE(Has(Mode::Dialog));
    EXPECT_EQ(DialogTitle(), "store_failed_title");
    EXPECT_FALSE(GetGame().IsBusy());
}

// The small row has a sale running all the time, which sells it under a product of its own.
class IapPanelSaleTest : public IapPanelTest {
protected:
    // The base constructor has run by now, but the game boots only in SetUp, so these rows are
    // there before the store is filled. The dates span a century, which keeps the sale running
    // throughout.
    IapPanelSaleTest() {
        SetRows("metadata_sale", R"(
            "MetaDataStorageSaleEntry": [{ "code": "spring", "iapId": "sale_small", "repeat": "None",
                                           "startDate": "2000-01-01", "endDate": "2099-12-31" }],
            "MetaDataStorageSaleIap": [{ "id": "sale_small", "iap": "coins_small_sale", "replaceIap": "coins_small" }])");
    }
};

TEST_F(IapPanelSaleTest, ARowOnSaleSellsTheSaleProductAndCountsOnlyItsEvent) {
    std::string purchased;
    // The call returns true once the purchase has begun and writes the product really asked for
    // into the second argument at once, before any answer. Both callbacks may be empty.
    EXPECT_TRUE(store->PurchaseConsumable("coins_small", purchased, {}, {}));
    EXPECT_EQ(purchased, "coins_small_sale");
    StepSeconds(1.5);

    // The row's own id is not the product bought: the purchase fails.
    Press(data->GetIap("coins_small").button);
    GetGame().GetIapManager()->OnConsumablePurchased.Raise("coins_small");
    StepSeconds(1.5);
    EXPECT_TRUE(Has(Mode::Dialog));
    // The dialog is closed before the next purchase, so that finding none afterwards says
    // something about that purchase.
    Press(data->dialogCloseButton);

    Press(data->GetIap("coins_small").button);
    StepSeconds(1.5);
    EXPECT_FALSE(Has(Mode::Dialog));
    // A row without a sale buys itself.
    EXPECT_TRUE(store->PurchaseConsumable("coins_big", purchased, {}, {}));
    EXPECT_EQ(purchased, "coins_big");
    StepSeconds(1.5);
}

// Touches on the open store: a row, a row on sale and a special offer each sell; a purchase that fails shows the
// failed dialog, and once the player has closed it, a touch on the row buys it after all.
TEST_F(IapPanelSaleTest, TouchesSellARowASaleAndAnOfferAndAFailedRowSellsWhenTouchedAgain) {
    const auto iap = GetGame().GetIapManager();
    std::vector<std::string> bought;
    // One list takes both kinds of event, including those raised by hand in the test.
    const auto note = [&bought](const std::string& id) { bought.push_back(id); };
    const auto consumables = iap->OnConsumablePurchased.Connect(note);
    const auto others = iap->OnNonConsumablePurchased.Connect(note);
    GetGame().ShowIapStorePanel(IapPanelSection::Top);
    Step(2);
    // Another product's event may come first, which fails the purchase.
    const auto buy = [&](std::string_view button, const char* otherProduct) {
        TouchButton(button);
        EXPECT_TRUE(GetGame().IsBusy()) << button;
        if (otherProduct) iap->OnConsumablePurchased.Raise(otherProduct);
        StepSeconds(1.5);
        EXPECT_FALSE(GetGame().IsBusy()) << button;
        // True means the purchase failed and said so, so a false result from this helper is the
        // successful case.
        return Has(Mode::Dialog) && DialogTitle() == "store_failed_title";
    };

    EXPECT_FALSE(buy("Big", nullptr));
    EXPECT_TRUE(buy("Big", "coins_other"));
    TouchButton("Dialog");
    EXPECT_FALSE(Has(Mode::Dialog));
    EXPECT_FALSE(buy("Big", nullptr));

    // The row on sale is sold as the sale's product: its own product's event is not its success.
    EXPECT_FALSE(buy("Small", nullptr));
    EXPECT_TRUE(buy("Small", "coins_small"));
    TouchButton("Dialog Close");
    EXPECT_FALSE(Has(Mode::Dialog));
    EXPECT_FALSE(buy("Small", nullptr));

    auto offer = Engine::Asset::Create<MetaDataStorageIdleSpecialOffer>();
    offer->iap = "offer_iap";
    offer->duration = 600;
    GetGame().SpecialOfferHasStarted.Raise(offer);
    TouchButton("Offer");
    StepSeconds(1.5);
    EXPECT_FALSE(Has(Mode::Dialog));

    EXPECT_TRUE(Has(Mode::Store));
    EXPECT_TRUE(store->GetVisible());
    // A failed attempt leaves two entries: the event raised by hand, then the real product's,
    // which the manager still announces after the row has stopped listening. The second touch on
    // the big row therefore gives "coins_other" and "coins_big", and the third gives "coins_big"
    // again.
    EXPECT_THAT(bought, ElementsAre("coins_big", "coins_other", "coins_big", "coins_big", "coins_small_sale",
                                    "coins_small", "coins_small_sale", "coins_small_sale", "offer_iap"));
}

TEST_F(IapPanelTest, TheSpecialOfferPageFollowsItsOfferAndOtherPurchases) {
    auto offer = Engine::Asset::Create<MetaDataStorageIdleSpecialOffer>();
    offer->iap = "offer_iap";
    offer->duration = 600;
    offer->currency = 1000;
    offer->hardCurrency = 5;
    EXPECT_FALSE(data->specialOfferSelector->GetCurrentBooleanState());

    GetGame().SpecialOfferHasStarted.Raise(offer);
    EXPECT_TRUE(data->specialOfferSelector->GetCurrentBooleanState());
    EXPECT_EQ(data->specialOfferPrice->text.GetValue(), "$0.99");
    EXPECT_EQ(data->specialOfferSoftText->GetNumber(), 1000);
    EXPECT_EQ(data->specialOfferHardText->GetNumber(), 5);
    // Reports whether there is an offer page to show, which is so while the offer runs.
    EXPECT_TRUE(store->ShowSpecialPanel());

    // Its product's event, whichever kind, is its success.
    const auto iap = GetGame().GetIapManager();
    std::vector<std::string> bought;
    const auto consumables = iap->OnConsumablePurchased.Connect([&](const std::string& id) { bought.push_back(id); });
    const auto others = iap->OnNonConsumablePurchased.Connect([&](const std::string& id) { bought.push_back(id); });
    Press(data->specialOfferButton);
    StepSeconds(1.5);
    EXPECT_THAT(bought, ElementsAre("offer_iap"));
    EXPECT_FALSE(Has(Mode::Dialog));

    // Once it has ended its page goes, and its button buys nothing more.
    GetGame().SpecialOfferHasEnded.Raise(offer);
    EXPECT_FALSE(data->specialOfferSelector->GetCurrentBooleanState());
    // The end may be announced twice; the second time finds nothing left to remove and must do no
    // harm.
    GetGame().SpecialOfferHasEnded.Raise(offer);
    Press(data->specialOfferButton);
    StepSeconds(1.5);
    EXPECT_EQ(bought.size(), 1u);
}

TEST_F(IapPanelTest, TheSpecialPagerGoesToItsPriorityPageOrARandomOne) {
    store->ShowBestSpecialIap(std::nullopt);
    EXPECT_EQ(data->specialIapSnap->targetPage.GetValue(), 0);
    store->ShowBestSpecialIap(IapPanel::SpecialInstance{0, 4, 3});
    EXPECT_EQ(data->specialIapSnap->targetPage.GetValue(), 3);
    // With a priority of 0 the page is drawn at random from 0 to 3, so one draw proves little.
    // Twenty draws make a page outside the range likely to show up.
    for (int attempt = 0; attempt < 20; ++attempt) {
        store->ShowBestSpecialIap(IapPanel::SpecialInstance{0, 4, 0});
        const int page = data->specialIapSnap->targetPage.GetValue();
        EXPECT_GE(page, 0);
        EXPECT_LT(page, 4);
    }
}

TEST_F(IapPanelTest, AnEarnedCoinFliesHomeOverTwoSecondsAndIsReused) {
    const auto list = data->GetIap("coins_small").earnList;
    const auto bounce = data->currencyBounce;
    store->TriggerEarnEffect({100, 200, 0}, list);
    ASSERT_EQ(list->GetCount(), 1);
    const auto row = list->GetNodeList()[0].Cast<Quorbit::Ui::UiDataStorageNodeCell>();
    const auto coin = row->FindNode(data->earnTransform);
    const auto image = row->FindNode(data->earnImage);
    // Looking up the template's node in the new row must give the row's own copy. Were it the
    // template itself, moving one coin would move them all.
    ASSERT_TRUE(coin && coin != data->earnTransform);
    EXPECT_EQ(coin->screenPosition.GetValue(), Base::Vec3(100, 200, 0));
    EXPECT_FALSE(image->disabled.GetValue());

    StepSeconds(1.0);
    // The weight falls to 0 during the flight, so after one of its two seconds it is about a half.
    EXPECT_NEAR(coin->screenPositionWeight, 0.5f, 0.05f);
    // A second coin while the first flies needs a row of its own.
    store->TriggerEarnEffect({0, 0, 0}, list);
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_TRUE(StepUntil([&] { return bounce->GetRestart(); }, 2));
    Step(3);
    EXPECT_EQ(coin->screenPositionWeight, 0.0f);
    EXPECT_TRUE(image->disabled.GetValue());
    // The second coin set off a second after the first. Waiting this long lets it land too, so
    // both rows are free, and the next coin takes the first row again instead of adding a third.
    StepSeconds(1.5);
    store->TriggerEarnEffect({5, 5, 0}, list);
    EXPECT_EQ(list->GetCount(), 2);
    EXPECT_EQ(coin->screenPosition.GetValue(), Base::Vec3(5, 5, 0));
}

TEST_F(IapPanelTest, AShutDownStoreIsNoLongerReachedByTheGame) {
    GetGame().ShowIapStorePanel(IapPanelSection::Top);
    store->ShowFailed({});
    // The fixture's shared pointer keeps the panel object alive after this, so a handler left
    // connected would still be reached by the events raised below.
    GetGame().GetUiManager()->Close(*store);
    Step(2);
    auto offer = Engine::Asset::Create<MetaDataStorageIdleSpecialOffer>();
    offer->iap = "offer_iap";
    GetGame().SpecialOfferHasStarted.Raise(offer);
    GetGame().NoAdvertsHasBeenPurchased.Raise();
    GetGame().BannerVisibilityHasChanged.Raise(true);
    // The nodes may have gone with the panel, so the handle is tested before it is read.
    EXPECT_FALSE(data && data->specialOfferSelector->GetCurrentBooleanState());
}

}  // namespace
}  // namespace Template
