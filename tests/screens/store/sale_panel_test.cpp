/*
 * Checks how the store panel dresses itself for a running sale and undresses when the sale stops.
 * Each test gives Open its calendar entries; Open adds them to the content, boots, waits for the
 * calendar, and loads and sets up the panel. The tests then read prices, template slots and
 * countdown switches from the panel's two data objects. An entry's iapId picks the product on
 * sale, its code picks the artwork, and its end date decides whether a countdown appears.
 */
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "framework/data/save/save_game_manager.h"
#include "screens/store/iap_panel.h"
#include "screens/store/iap_panel_data.h"
#include "screens/store/ui_prefab_sale_timer.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "support/game/game_test.h"
#include "template/ui/template_ui_manager.h"

namespace Template {
namespace {

// Two products stand in for a normal one while their sale runs, named by replaceIap. The fair
// replaces nothing and is sold on the special event page.
constexpr const char* SaleProducts = R"(
    "MetaDataStorageSaleIap": [
        { "id": "sale_chest", "iap": "games.bootcamp.chest_sale", "replaceIap": "games.bootcamp.chest" },
        { "id": "sale_custom", "iap": "games.bootcamp.flag_sale", "replaceIap": "games.bootcamp.flag" },
        { "id": "sale_special_fair", "iap": "games.bootcamp.fair" } ])";

// The fixture's clock starts on Tuesday 2023-11-14 at 22:13 UTC, so this sale ends in under 26 hours.
constexpr const char* SoonOver = R"(
    { "code": "GOLD", "iapId": "sale_chest", "repeat": "None", "startDate": "2023-11-14", "endDate": "2023-11-15" },
    { "code": "GOLD", "iapId": "sale_custom", "repeat": "None", "startDate": "2023-11-14", "endDate": "2023-11-15" },
    { "code": "GOLD", "iapId": "sale_special_fair", "repeat": "None", "startDate": "2023-11-14", "endDate": "2023-11-15" })";

/// The store panel of a game that sells things, with a sale calendar and the sale artwork of tests/content/sale.
class SalePanelTest : public Testing::GameTest {
protected:
    SalePanelTest() {
        // The timer template's component has to be known under this name before the template can
        // be built, so it is registered ahead of Boot.
        Base::GetTypes().Add<UiPrefabSaleTimer>("UiPrefabSaleTimer");
        AddContentFolder("sale");
        AddContent("configuration/runtimeiapconfiguration", R"({ "type": "RuntimeIapConfiguration", "iapList": [
            { "suffix": "gems", "type": "Consumable" },
            { "suffix": "chest", "type": "Consumable" },
            { "suffix": "fair", "type": "NonConsumable" } ] })");
        SetRows("Data/balance", R"(
            "MetaDataStorageIdleIap": [
                { "id": "games.bootcamp.gems", "value": 5 },
                { "id": "games.bootcamp.chest", "value": 50 } ],
            "MetaDataStorageIdleNonConsumable": [{ "id": "Customization", "iap": "games.bootcamp.flag" }])");
    }
    void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    /// Boots with those sales, lets the calendar catch up, and loads the store.
    void Open(const std::string& entries) {
        // Doubled braces are literal ones for fmt. The products and entries go in as arguments, so
        // their own braces are left alone; the comma between the two tables comes from this
        // pattern, and the entries must bring the commas between themselves.
        AddContent("metadata_sale", fmt::format(R"({{ "components": {{ "MetaDataStorageSale": {{ "asset": {{
            "type": "MetaDataStorageSaleAsset", "rows": {{ {}, "MetaDataStorageSaleEntry": [{}] }} }} }} }} }})",
                                                SaleProducts, entries));
        Boot();
        StepSeconds(1.1);
        // The qualified name picks the base class's Load, whatever the derived manager declares
        // under that name. The panel arrives in the callback some frames later and is set up
        // there, so the data is fetched only after the wait below.
        GetGame().GetUiManager()->UiManager::Load<IapPanel>("uiscene_iap",
                                                            [this](const std::shared_ptr<IapPanel>& loaded) {
                                                                panel = loaded;
                                                                loaded->Setup(&GetGame());
                                                            });
        ASSERT_TRUE(StepUntil([this] { return panel != nullptr; }));
        data = panel->GetPanelData();
        sale = panel->GetSalePanelData();
    }

    /// The name of the template the slot shows; "unset" for one that nothing has touched.
    static std::string Shown(const UiDataPanelIdleIapSale::Prefab& slot) {
        // An untouched slot and an emptied one are different results. "unset" means the panel
        // never wrote to it, while "none" means it wrote an empty template, which removes earlier
        // artwork.
        if (!slot->prefab.IsAssigned()) return "unset";
        const auto chosen = slot->prefab.GetValue();
        return chosen ? chosen->GetName() : "none";
    }
    std::string Price(const std::string& id) const { return data->GetIap(id).priceText->text.GetValue(); }
    // Every call builds a new copy of the template, so the timers of one test share no state.
    Engine::Handle<UiPrefabSaleTimer> MakeTimer() {
        const auto made =
            Engine::Instantiate(Engine::Service<Engine::Resources>().Load<Engine::GameObject>("Sale/timer"));
        return made->GetComponent<UiPrefabSaleTimer>();
    }

    std::shared_ptr<IapPanel> panel;
    Engine::Handle<UiDataPanelIdleIap> data;
    Engine::Handle<UiDataPanelIdleIapSale> sale;
};

TEST_F(SalePanelTest, ARunningSaleShowsItsPricesArtworkBannerAndCountdownUntilItEnds) {
    Open(SoonOver);
    ASSERT_TRUE(GetGame().SaleActive("sale_chest"));

    // The chest's row takes the sale's price and its big artwork; the gems have no sale and are left alone.
    EXPECT_EQ(Price("games.bootcamp.chest"), "$0.99");
    EXPECT_EQ(Price("games.bootcamp.gems"), "");
    EXPECT_EQ(Shown(sale->iapPrefabList.at(1).data), "big");
    EXPECT_EQ(Shown(sale->iapPrefabList.at(0).data), "unset");
    EXPECT_EQ(Shown(sale->GetNonConsumableMap().at(NonConsumable::Customization)), "upgrade");
    // The customisation page gets a modifier of 2 while its product is on sale and goes back to 0
    // afterwards.
    EXPECT_EQ(data->customisationPriority->modifier.GetValue(), 2);
    EXPECT_EQ(Shown(sale->bannerPrefab), "banner");
    EXPECT_TRUE(sale->timerEnable->enabledSelf.GetValue());
    EXPECT_TRUE(sale->specialEventTimerEnable->enabledSelf.GetValue());
    EXPECT_EQ(Shown(sale->timerPrefab), "timer");
    EXPECT_TRUE(data->specialEventSelector->GetCurrentBooleanState());
    EXPECT_EQ(Shown(sale->specialEventPrefab), "event");
    EXPECT_EQ(sale->specialEventPriceText->text.GetValue(), "$0.99");

    // No frame is stepped after this: the panel hears of the change and takes everything down
    // within the call. Slots that were filled now read "none", not "unset".
    GetGame().SetSaleDisabled(true);
    EXPECT_EQ(Price("games.bootcamp.chest"), "");
    EXPECT_EQ(Shown(sale->iapPrefabList.at(1).data), "none");
    EXPECT_EQ(Shown(sale->GetNonConsumableMap().at(NonConsumable::Customization)), "none");
    EXPECT_EQ(data->customisationPriority->modifier.GetValue(), 0);
    EXPECT_EQ(data->customisationCost->text.GetValue(), "$0.99") << "The product's own cost";
    EXPECT_EQ(Shown(sale->bannerPrefab), "none");
    EXPECT_FALSE(sale->timerEnable->enabledSelf.GetValue());
    EXPECT_EQ(Shown(sale->timerPrefab), "none");
    EXPECT_FALSE(data->specialEventSelector->GetCurrentBooleanState());
}

TEST_F(SalePanelTest, EachCountdownSlotsNextTimerCountsToTheSalesEnd) {
    Open(SoonOver);
    // Taken from the game, so the timers are compared with the calendar's own end and not with a
    // date worked out here.
    const double end = *GetGame().ActiveSaleEndTime();
    const auto first = MakeTimer();
    const auto second = MakeTimer();
    // Announces the timer by hand, as if the slot had just created it. Each slot waits for an
    // instance of its own, so serving one does not use up the other.
    sale->specialEventTimerPrefab->OnInstanceAdded(first);
    sale->timerPrefab->OnInstanceAdded(second);
    EXPECT_EQ(first->GetEndTime(), end);
    EXPECT_EQ(second->GetEndTime(), end);

    // Only the next one: a later timer in the same slot is not this refresh's.
    const auto later = MakeTimer();
    sale->timerPrefab->OnInstanceAdded(later);
    // Zero is what a timer holds that was never given an end time.
    EXPECT_EQ(later->GetEndTime(), 0);
}

TEST_F(SalePanelTest, ASaleEndingMoreThanThreeDaysOffShowsNoCountdownButItsBannerAndPrices) {
    Open(
        R"({ "code": "GOLD", "iapId": "sale_chest", "repeat": "None", "startDate": "2023-11-14", "endDate": "2023-11-30" })");
    // The fixture's clock stands at 14 November and the sale runs to the 30th, about 16 days, far
    // beyond the three-day limit. Only the countdown depends on that limit.
    EXPECT_FALSE(sale->timerEnable->enabledSelf.GetValue());
    EXPECT_FALSE(sale->specialEventTimerEnable->enabledSelf.GetValue());
    EXPECT_EQ(Shown(sale->timerPrefab), "none");
    EXPECT_EQ(Shown(sale->bannerPrefab), "banner");
    EXPECT_EQ(Price("games.bootcamp.chest"), "$0.99");
}

TEST_F(SalePanelTest, ACodeWithoutArtworkStillGivesItsPricesButNoDecorations) {
    Open(
        R"({ "code": "BARE", "iapId": "sale_chest", "repeat": "None", "startDate": "2023-11-14", "endDate": "2023-11-15" })");
    EXPECT_EQ(Price("games.bootcamp.chest"), "$0.99");
    EXPECT_EQ(Shown(sale->iapPrefabList.at(1).data), "none");
    EXPECT_EQ(Shown(sale->bannerPrefab), "none");
    EXPECT_TRUE(sale->timerEnable->enabledSelf.GetValue());
    // The end is near enough for a countdown, so its switch is on, but this code has no timer
    // template and the slot is left untouched. The banner and row slots are emptied instead and
    // read "none".
    EXPECT_EQ(Shown(sale->timerPrefab), "unset");
}

TEST_F(SalePanelTest, BuyingTheSpecialEventHidesItsPage) {
    Open(SoonOver);
    // Raises the button's action directly; the wait after it gives the purchase time to complete.
    sale->specialEventButton->pressedAction.Raise();
    StepSeconds(1.05);
    EXPECT_TRUE(GetManager<TemplateIapManager>()->HasPurchasedNonConsumable("games.bootcamp.fair"));
    EXPECT_FALSE(data->specialEventSelector->GetCurrentBooleanState());
    // The sale still has more than a day to run, so it is owning the product that ends the event,
    // not the calendar.
    EXPECT_FALSE(GetGame().SaleSpecialEventActive());
}

TEST_F(SalePanelTest, AShutStoreNoLongerFollowsTheSales) {
    Open(SoonOver);
    panel->ShutdownSale();
    // The same call empties the price and the banner in the first test. Here the panel has stopped
    // listening, so both keep the values they had.
    GetGame().SetSaleDisabled(true);
    EXPECT_EQ(Price("games.bootcamp.chest"), "$0.99");
    EXPECT_EQ(Shown(sale->bannerPrefab), "banner");
}

}  // namespace
}  // namespace Template
