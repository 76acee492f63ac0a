/*
 * Checks that the balance and the counter on the main menu move as they should: the balance at
 * once, the counter either with it or coin by coin. SetMainMenu adds the menu's scene with or
 * without burst objects and is called before Boot. The tests then change currencies through the
 * game and compare its balance with the target value of the counter, read through the presenter.
 */
#include <gtest/gtest.h>

#include "base/json.h"
#include "support/game/game_test.h"
#include "template/economy/idle_presenter.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"

namespace Testing {
namespace {

using Template::CurrencyAwardEffect;
using Manager = Template::IdleTemplateGameManager;

/// The heads-up display's counters, with a burst of four coins for each currency when `bursts` is set.
class IdleCurrenciesTest : public GameTest {
protected:
    // Each burst object is named after its currency and begins with a comma, as it follows "Money"
    // in the list of children. The coins of all four currencies fly to the tag on "Money".
    void SetMainMenu(bool bursts) {
        std::string burstObjects;
        for (const char* currency : {"Soft", "Hard", "Rosette", "EventTicket"}) {
            burstObjects += fmt::format(R"(, {{ "name": "{0}", "components": {{ "RectTransform": {{}},
                "CollectBurst": {{ "currencyType": "{0}" }} }}, "children": [{{ "name": "Coins", "components": {{
                "ParticleSystem": {{ "playOnEnable": true, "burst": 4, "speed": 5, "targetTag": "SoftCurrencyText" }} }}
                }}] }})",
                                        currency);
        }
        // The text breaks off inside the canvas's children so that the bursts can be put in, and
        // the last piece closes the open brackets. With no bursts the list simply ends after
        // "Money".
        AddScene("uiscene_idle", R"([{
            "name": "Main Menu", "layer": "UI", "partsFrom": "UI/idle_nodes",
            "components": {
              "UiDataStorage": { "asset": "@UI/idle_nodes" },
              "UiPanel": { "dataStorage": ".", "eventSystem": "Events", "secondaryDataStorageList": ["Spin"],
                           "canvases": ["Canvas"] } },
            "children": [
              { "name": "Spin", "components": { "UiDataStorage": { "asset": "@UI/idle_spin_nodes" } } },
              { "name": "Events", "components": { "EventSystem": {} } },
              { "name": "Canvas", "components": { "Canvas": {}, "Ui.GraphicRaycaster": { "uiPanel": "^" } },
                "children": [{ "name": "Money", "tag": "SoftCurrencyText", "components": { "Animator": {} } })" +
                                     (bursts ? burstObjects : "") + "] } ] }]");
    }

    /// Where the counters count to.
    static double SoftCounter() { return GetGame().GetIdlePresenter().GetSoftCurrencyText()->GetTargetValue(); }
    static double HardCounter() { return GetGame().GetIdlePresenter().GetHardCurrencyText()->GetTargetValue(); }
};

// Content and the debug menu call these by name.
TEST_F(IdleCurrenciesTest, TheDebugMoneyMethodsSetABalanceAndShowItAtOnce) {
    SetMainMenu(false);
    Boot();
    ASSERT_TRUE(GetGame().GetIdlePresenter().HasMainMenu());
    // The getters are members of IdleCurrencies, and a pointer to an inherited member has the type
    // of the class that declares it, even when it is named through Manager.
    const struct {
        const char* method;
        double (Template::IdleCurrencies::*balance)() const;
        double (*counter)();
    } cases[] = {
        {"SetDebugMoney", &Manager::GetCurrency, &SoftCounter},
        {"SetDebugHardMoney", &Manager::GetHardCurrency, &HardCounter},
    };
    for (const auto& [method, balance, counter] : cases) {
        // Asserted, because the two checks below mean nothing if no method of that name was
        // called.
        ASSERT_TRUE(GetGame().CallMethod(method, Base::Json(250.0))) << method;
        EXPECT_EQ((GetGame().*balance)(), 250) << method;
        EXPECT_EQ(counter(), 250) << method;
    }
}

TEST_F(IdleCurrenciesTest, ACounterReachesABurstGainAsTheCoinsArriveAndAnythingElseAtOnce) {
    SetMainMenu(true);
    Boot();
    auto& game = GetGame();
    game.SetCurrency(10);
    game.ChangeSoftCurrency(5, "Test", "test", CurrencyAwardEffect::None);
    EXPECT_EQ(SoftCounter(), 15) << "a gain without coins shows at once";

    // The balance goes from 15 to 115 in one step, while the counter stays behind by the 100 that
    // the four coins carry.
    game.ChangeSoftCurrency(100, "Test", "test", CurrencyAwardEffect::Burst);
    EXPECT_EQ(game.GetCurrency(), 115) << "the balance changes at once";
    EXPECT_EQ(SoftCounter(), 15) << "the counter waits for the coins";
    // This share is reported by hand, on top of the four coins in flight. Together they would
    // bring 15 + 25 + 100 = 140, so the later 115 shows that the counter is held at the balance.
    game.OnIncrementSoftCurrency(25, false);
    EXPECT_EQ(SoftCounter(), 40) << "a coin moves it on by its share";
    StepSeconds(3);
    EXPECT_EQ(SoftCounter(), 115) << "and it never passes the balance";

    // Asking for a burst makes no difference to a loss: 115 - 40 shows as 75 without a step in
    // between.
    game.ChangeSoftCurrency(-40, "Test", "test", CurrencyAwardEffect::Burst);
    EXPECT_EQ(SoftCounter(), 75) << "a spend flies no coins";

    // The starting amount of hard currency is read and not assumed, so the checks hold for
    // whatever the game begins with.
    const double hard = game.GetHardCurrency();
    game.ChangeHardCurrency(8, "Test", "test", CurrencyAwardEffect::Burst);
    EXPECT_EQ(game.GetHardCurrency(), hard + 8);
    StepSeconds(3);
    EXPECT_EQ(HardCounter(), hard + 8);
}

TEST_F(IdleCurrenciesTest, WithoutBurstsEveryGainShowsAtOnce) {
    SetMainMenu(false);
    Boot();
    GetGame().SetCurrency(10);
    // No coin could ever move the counter on in this menu, so the gain must not wait for one: 10 +
    // 100 shows at once, although a burst was asked for.
    GetGame().ChangeSoftCurrency(100, "Test", "test", CurrencyAwardEffect::Burst);
    EXPECT_EQ(SoftCounter(), 110);
}

}  // namespace
}  // namespace Testing
