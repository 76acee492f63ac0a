/*
 * Runs the main menu panel inside a booted game and steers it by presses, by signals that the game
 * raises and by direct calls, then steps time and reads the menu state, the panel's data and the
 * player's currencies. A dialog is one value of MenuState, so opening one leaves another. Rewards
 * count as deferred until they are paid, and several tests check both amounts so that a reward is
 * neither lost nor paid twice. Content files and rows are changed before Boot, and the fixture's
 * getters need Boot to have run.
 */
#include "screens/main_menu/main_menu_panel.h"

#include <algorithm>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/machine/application.h"
#include "engine/core/machine/screen.h"
#include "engine/core/services.h"
#include "engine/particles/particle_system.h"
#include "framework/data/configuration/runtime_configuration.h"
#include "framework/data/localisation/localisation_helper.h"
#include "framework/data/save/save_game.h"
#include "framework/data/save/template_save_game_manager.h"
#include "framework/utilities/pool/pool.h"
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/earn_effect.h"
#include "screens/main_menu/idle_template_generic_menu.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "support/game/game_test.h"
#include "ui/model/ui_manager.h"

namespace Template {
namespace {

using MenuState = MainMenuPanel::MenuState;
using ::testing::Contains;
using ::testing::Not;

// The fixture's scene (tests/content/main_menu) shows every button that the tests touch at once, whatever the state.
class MainMenuPanelTest : public Testing::GameTest {
protected:
    // Boot is left to each test, so that a test can still change content or rows on top of this
    // folder.
    MainMenuPanelTest() { AddContentFolder("main_menu"); }

    static MainMenuPanel& GetPanel() { return *GetGame().GetMainMenuPanel(); }
    static UiDataPanelIdleMainMenu& GetData() { return *GetPanel().GetPanelData(); }
    static MenuState GetState() { return GetPanel().GetCurrentMenuState(); }

    /// An offline reward of that much, announced as the game does on its return.
    static std::shared_ptr<DeferredCurrencyChange> ComeOnline(double amount, int realDuration = 600) {
        // The amount travels as a deferred change, shared between the caller, if it keeps the
        // pointer, and whoever takes it from the signal. The panel then opens a dialog or pays at
        // once, depending on what is open.
        auto reward = DeferredCurrencyChange::Create(GetInitialiser()->GetGameManager(), amount);
        GetGame().OfflineHasEnded.Raise(600, reward, realDuration, 7200);
        return reward;
    }

    /// What the player owns and what waits to be paid, together.
    static double GetCurrencyAndDeferred() { return GetGame().GetCurrency() + GetGame().GetDeferredCurrency(); }

    static Base::Vec2 FromTop(float x, float y) { return {x, Engine::Service<Engine::Screen>().GetSize().y - y}; }
};

TEST_F(MainMenuPanelTest, SettingsAndLanguageOpenAndCloseByTouchAndTheLanguageChangesTextsAtOnce) {
    Boot();
    Press("Settings");
    EXPECT_EQ(GetState(), MenuState::Settings);
    Press("Close");
    EXPECT_EQ(GetState(), MenuState::None);

    Press("Language");
    EXPECT_EQ(GetState(), MenuState::Language);
    EXPECT_THAT(GetVisibleTexts(), Contains("Survey"));
    EXPECT_THAT(GetVisibleTexts(), Contains("Deutsch"));
    // The last row of the list, after its hidden template.
    const auto rows = Find("Languages")->GetChildren();
    ASSERT_EQ(rows.size(), 3u);
    const Base::Vec3 second = rows.back()->GetTransform().GetPosition();
    Tap({second.x, second.y});
    Step(2);
    EXPECT_EQ(GetState(), MenuState::None);
    // Both checks are needed: the German text has to appear and the English one has to go, without
    // another Boot.
    EXPECT_THAT(GetVisibleTexts(), Contains("Umfrage"));
    EXPECT_THAT(GetVisibleTexts(), Not(Contains("Survey")));
}

TEST_F(MainMenuPanelTest, GuardedOpenersOpenOnlyFromNone) {
    Boot();
    auto& panel = GetPanel();
    const std::pair<std::function<bool()>, MenuState> openers[] = {
        {[&] { return panel.ShowJoinDiscord(); }, MenuState::Discord},
        {[&] { return panel.ShowNoAdvertsIAP(); }, MenuState::NoAds},
        {[&] { return panel.ShowDoubleMoneyIAP(); }, MenuState::DoubleMoney},
        {[&] { return panel.ShowSurveyDialog(); }, MenuState::Survey},
        {[&] { return panel.ShowSpecialEventDialog(); }, MenuState::SpecialEvent},
        {[&] { return panel.ShowCampaign(); }, MenuState::Campaign},
        {[&] { return panel.ShowReview(); }, MenuState::Review},
        {[&] { return panel.ShowPopup("loc_title", nullptr, {}); }, MenuState::Popup},
    };
    for (const auto& [open, state] : openers) {
        SCOPED_TRACE(Base::NameOf(state));
        // Each opener is tried twice: with Settings open it must return false and leave Settings
        // alone, and from None it must return true. Closing after each round gives the next opener
        // the same start.
        panel.SetCurrentMenuState(MenuState::Settings);
        EXPECT_FALSE(open());
        EXPECT_EQ(GetState(), MenuState::Settings);
        panel.CloseAll();
        EXPECT_TRUE(open());
        EXPECT_EQ(GetState(), state);
        panel.CloseAll();
    }

    // An accepted review is remembered, so the opener refuses even from None.
    panel.SetAcceptedReview(true);
    EXPECT_FALSE(panel.ShowReview());
    EXPECT_EQ(GetState(), MenuState::None);
}

TEST_F(MainMenuPanelTest, TheSameStateRaisesNothingAndCloseGenericClosesOnlyGenericMenus) {
    Boot();
    auto& panel = GetPanel();
    int changes = 0;
    auto counting = panel.MenuStateHasChanged.Connect([&] { ++changes; });
    panel.SetCurrentMenuState(MenuState::Settings);
    panel.SetCurrentMenuState(MenuState::Settings);
    EXPECT_EQ(changes, 1);
    // Settings is not a generic menu, so this call leaves it open, while Generic2 below does
    // close.
    panel.CloseGeneric();
    EXPECT_EQ(GetState(), MenuState::Settings);
    panel.SetCurrentMenuState(MenuState::Generic2);
    panel.CloseGeneric();
    EXPECT_EQ(GetState(), MenuState::None);
}

TEST_F(MainMenuPanelTest, ThePopupReportsItsCloseButtonOnceAndNoOtherWayOut) {
    Boot();
    auto& panel = GetPanel();
    int closes = 0;
    ASSERT_TRUE(panel.ShowPopup("loc_title", nullptr, [&] { ++closes; }));
    Press("Close");
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(GetState(), MenuState::None);

    ASSERT_TRUE(panel.ShowPopup("loc_title", nullptr, [&] { ++closes; }));
    panel.SetCurrentMenuState(MenuState::Settings);
    // This presses the close button while Settings is open. The popup's callback would run here if
    // it were still attached after the change of state.
    Press("Close");
    EXPECT_EQ(closes, 1);
}

// Each way out of the offline dialog pays the reward once, and leaves no handler behind for the next dialog.
TEST_F(MainMenuPanelTest, TheOfflineRewardIsPaidExactlyOnceByEveryWayOut) {
    Boot();
    const double start = GetGame().GetCurrency();

    SCOPED_TRACE("collect");
    ComeOnline(100);
    EXPECT_EQ(GetState(), MenuState::OfflineRewards1);
    Press("Collect");
    // Collecting pays and closes within a second, so time is stepped here. The other two ways out
    // are checked without a Step and have to pay at once.
    StepSeconds(1);
    EXPECT_EQ(GetState(), MenuState::None);
    EXPECT_DOUBLE_EQ(GetGame().GetCurrency(), start + 100);
    EXPECT_DOUBLE_EQ(GetGame().GetDeferredCurrency(), 0);

    SCOPED_TRACE("close button");
    ComeOnline(50);
    Press("Close");
    EXPECT_EQ(GetState(), MenuState::None);
    EXPECT_DOUBLE_EQ(GetGame().GetCurrency(), start + 150);
    EXPECT_DOUBLE_EQ(GetGame().GetDeferredCurrency(), 0);

    SCOPED_TRACE("another opener");
    ComeOnline(25);
    GetPanel().ShowManager();
    EXPECT_DOUBLE_EQ(GetGame().GetCurrency(), start + 175);
    EXPECT_DOUBLE_EQ(GetGame().GetDeferredCurrency(), 0);
    GetPanel().CloseAll();

    SCOPED_TRACE("the next dialog runs only its own handlers");
    ComeOnline(10);
    Press("Collect");
    StepSeconds(1);
    EXPECT_DOUBLE_EQ(GetGame().GetCurrency(), start + 185);
    // The scene keeps the button visible, so it can still be pressed; with its dialog gone it must
    // pay nothing.
    Press("Collect");
    StepSeconds(1);
    EXPECT_DOUBLE_EQ(GetGame().GetCurrency(), start + 185);
}

TEST_F(MainMenuPanelTest, AnOfflineRewardThatArrivesOverABlockingDialogIsPaidWithoutOne) {
    Boot();
    const double start = GetGame().GetCurrency();
    GetPanel().ShowSurveyDialog();
    // The survey dialog is not replaced, so the reward cannot wait for a button and is paid on
    // arrival.
    ComeOnline(40);
    EXPECT_EQ(GetState(), MenuState::Survey);
    EXPECT_DOUBLE_EQ(GetGame().GetCurrency(), start + 40);

    // Settings is replaced.
    GetPanel().SetCurrentMenuState(MenuState::Settings);
    ComeOnline(40);
    EXPECT_EQ(GetState(), MenuState::OfflineRewards1);
}

// A refused advert completes within the request: the second dialog must stay open, and pay once.
TEST_F(MainMenuPanelTest, TheAdvertPathOpensTheSecondDialogAndPaysItOnce) {
    Boot();
    // Both amounts are added, so a deferred change left from start-up does not upset the sums
    // below once it is paid.
    const double start = GetCurrencyAndDeferred();
    ComeOnline(100);
    // Whether a video can be shown does not matter here: the request is refused either way.
    GetData().offlineReward.multiplierButton->pressEnabled.SetValue(true);
    Press("Multiply");
    ASSERT_TRUE(StepUntil([] { return GetState() == MenuState::OfflineRewards2; }, 5));
    // The amount is read from the dialog, so the test does not depend on the size of the
    // multiplier.
    const double paid = GetData().offlineReward.rewardText->GetNumber();
    EXPECT_GE(paid, 100);

    Press("Collect");
    StepSeconds(1);
    EXPECT_EQ(GetState(), MenuState::None);
    EXPECT_DOUBLE_EQ(GetGame().GetDeferredCurrency(), 0);
    EXPECT_DOUBLE_EQ(GetGame().GetCurrency(), start + paid);
    Press("Collect");
    StepSeconds(1);
    EXPECT_DOUBLE_EQ(GetGame().GetCurrency(), start + paid);

    // Left by the close button, the second dialog pays too, and only once.
    ComeOnline(100);
    GetData().offlineReward.multiplierButton->pressEnabled.SetValue(true);
    Press("Multiply");
    // No Step is needed for this: the refusal comes back inside the press.
    ASSERT_EQ(GetState(), MenuState::OfflineRewards2);
    Press("Close");
    EXPECT_DOUBLE_EQ(GetGame().GetDeferredCurrency(), 0);
    EXPECT_DOUBLE_EQ(GetGame().GetCurrency(), start + 2 * paid);
    Press("Collect");
    StepSeconds(1);
    EXPECT_DOUBLE_EQ(GetGame().GetCurrency(), start + 2 * paid);
}

TEST_F(MainMenuPanelTest, TheManagerDialogBuysOncePerPressHoweverItWasLeft) {
    Boot();
    auto& panel = GetPanel();
    // Opened, left for Settings, opened again and then opened over itself. If any of these
    // openings left its handler behind, the single press below would buy more than once.
    panel.ShowManager();
    panel.SetCurrentMenuState(MenuState::Settings);
    panel.ShowManager();
    panel.ShowManager();

    int purchases = 0;
    auto heard = GetGame().ManagerHasBeenPurchased.Connect([&] { ++purchases; });
    GetData().purchaseManagerButton->OnPressed();
    StepSeconds(3);
    EXPECT_EQ(purchases, 1);
}

TEST_F(MainMenuPanelTest, AConsumableSpecialOfferThatIsPaidForClosesItsDialog) {
    Boot();
    auto& panel = GetPanel();
    const auto offer = GetGame().GetSpecialOfferList().front();
    panel.OnSpecialOffer(offer);
    // The offer first shows its HUD button; the dialog opens when that button is pressed.
    EXPECT_TRUE(GetData().specialOfferSelectorToggle->GetCurrentBooleanState());
    Press("Offer");
    ASSERT_EQ(GetState(), MenuState::SpecialOffer);

    Press("Buy");
    StepSeconds(3);
    EXPECT_EQ(GetState(), MenuState::None);

    // Its end hides the HUD button, and the button then opens nothing.
    GetGame().SpecialOfferHasEnded.Raise(offer);
    EXPECT_FALSE(GetData().specialOfferSelectorToggle->GetCurrentBooleanState());
    Press("Offer");
    EXPECT_EQ(GetState(), MenuState::None);
}

TEST_F(MainMenuPanelTest, TheCampaignOffersAnAdvertBelowFourHoursAndFillsItsGaugeLater) {
    Boot();
    auto& game = GetGame();
    auto& data = GetData();
    // 3 lies below the limit of four hours and 4 lies on it, so the advert is offered in the first
    // pass and not in the second.
    for (const int hours : {3, 4}) {
        SCOPED_TRACE(hours);
        // Ten seconds short of the full hour: 3 * 3600 - 10 = 10790 s is shown as 3 hours and not
        // 2.
        game.SetCampaignEndTime(game.GetRealEpochSeconds() + hours * 3600 - 10);
        GetPanel().UpdateCampaign(1);
        EXPECT_EQ(data.campaignTimeCount->GetCount(), hours);
        EXPECT_EQ(data.campaignAdvertEnable->GetCurrentState() == Quorbit::Ui::EnableState::Enabled, hours < 4);
        const float before = data.offlineHoursProgress->GetProgress();
        StepSeconds(1.1);
        // (7200 s + the campaign's hours) of (36000 s + 4 h).
        const float expected = static_cast<float>(7200 + hours * 3600) / static_cast<float>(36000 + 4 * 3600);
        // For 3 hours that is 18000 / 50400 = 0.357, for 4 hours 21600 / 50400 = 0.429. The gauge
        // must not be there straight after the update, and must have reached it 1.1 s later.
        EXPECT_NE(before, expected);
        EXPECT_FLOAT_EQ(data.offlineHoursProgress->GetProgress(), expected);
        data.offlineHoursProgress->SetProgress(0);
    }
}

TEST_F(MainMenuPanelTest, TheSettingsShowTheirEntriesAndNoDiscordWithoutAnAddress) {
    Boot();
    // The selector's state lists the shown entries, joined by commas. Without an address Discord
    // is left out, and the others keep their order.
    EXPECT_EQ(GetData().settingSelector->GetCurrentStateString(), "Haptic,Privacy,Language");
    EXPECT_TRUE(GetData().achievementsMenuActiveSelector->GetCurrentBooleanState());
}

TEST_F(MainMenuPanelTest, TheSettingsShowDiscordWithAnAddress) {
    // Changed before Boot, so the configuration is read with the address already in it.
    ChangeContent("configuration/runtimeconfiguration", R"({ "discordUrl": "https://example.org/chat" })");
    Boot();
    EXPECT_EQ(GetData().settingSelector->GetCurrentStateString(), "Haptic,Privacy,Discord,Language");
}

TEST_F(MainMenuPanelTest, TheWheelSpinsAndPaysItsWinOnce) {
    Boot();
    auto& game = GetGame();
    auto& spin = *GetPanel().GetSpinData();
    // Exactly one spin, so pressing Spin brings the count to 0 and the button goes disabled.
    game.SetDailySpinCount(1);
    Press("SpinMenu");
    ASSERT_EQ(GetState(), MenuState::Spin1);
    const double currency = game.GetCurrency();
    const double hardCurrency = game.GetHardCurrency();

    Press("Spin");
    EXPECT_EQ(game.GetDailySpinCount(), 0);
    EXPECT_FALSE(spin.button->pressEnabled.GetValue());
    ASSERT_TRUE(StepUntil([] { return GetState() == MenuState::Spin2; }, 10));
    EXPECT_EQ(spin.infoText->text.GetValue().GetKey(), "loc_idle_spin_info_zero");

    // Whichever segment won: leaving the wheel pays it, and a second way out pays nothing more.
    const double won = spin.reward->GetNumber();
    GetPanel().CloseAll();
    StepSeconds(1);
    // A win can be of either currency, so the two gains are added and the one that was not won
    // adds 0. A win of free spins shows in the daily count instead, which then goes from 0 to 2.
    const double gained = (game.GetCurrency() - currency) + (game.GetHardCurrency() - hardCurrency);
    const bool freeSpin = game.GetDailySpinCount() == 2;
    EXPECT_TRUE(freeSpin || gained == won) << "won " << won << ", gained " << gained;
    EXPECT_DOUBLE_EQ(game.GetDeferredCurrency(), 0);
    EXPECT_DOUBLE_EQ(game.GetDeferredHardCurrency(), 0);
    Press("SpinCollect");
    StepSeconds(1);
    // CloseAll has already paid, so collecting afterwards leaves the gain as it was.
    EXPECT_DOUBLE_EQ((game.GetCurrency() - currency) + (game.GetHardCurrency() - hardCurrency), gained);
}

TEST_F(MainMenuPanelTest, FreeSpinsWonOnASavedCountAtTheTopOfItsRangeDoNotWrapIt) {
    // A table with a single row makes the result certain: whatever is drawn, the wheel lands on
    // five free spins.
    SetRows("Data/balance", R"("MetaDataStorageIdleSpin": [{ "type": "FreeSpin", "value": 5, "probability": 1 }])");
    Boot();
    auto& game = GetGame();
    // The spin takes one, leaving the maximum less 1. Adding 5 would then go 4 past the top of
    // int, so the sum has to stop at the maximum.
    game.SetDailySpinCount(std::numeric_limits<int>::max());
    Press("SpinMenu");
    Press("Spin");
    ASSERT_TRUE(StepUntil([] { return GetState() == MenuState::Spin2; }, 10));
    GetPanel().CloseAll();
    StepSeconds(1);
    EXPECT_EQ(game.GetDailySpinCount(), std::numeric_limits<int>::max());
}

// Without adverts every video counts as watched, so the multiplier is won.
TEST_F(MainMenuPanelTest, AMultipliedWinIsPaidInFullAndTheWheelOpensAgain) {
    SetRows("Data/balance", R"("MetaDataStorageIdleSpin": [{ "type": "HardCurrency", "value": 5, "probability": 1 }])");
    Boot();
    auto& game = GetGame();
    auto& spin = *GetPanel().GetSpinData();
    // Set before the wheel is opened. A spin then costs nothing, as the unchanged count shows
    // below, and the multiplier is won without a video.
    game.GetIapManager()->SetNoAdsPurchased(true);
    const int spins = game.GetDailySpinCount();
    const double hardCurrency = game.GetHardCurrency();

    Press("SpinMenu");
    Press("Spin");
    ASSERT_TRUE(StepUntil([] { return GetState() == MenuState::Spin2; }, 10));
    EXPECT_EQ(game.GetDailySpinCount(), spins);
    EXPECT_EQ(spin.infoText->text.GetValue().GetKey(), "loc_idle_spin_info_noads");
    EXPECT_DOUBLE_EQ(game.GetDeferredHardCurrency(), 5);

    Press("SpinMultiply");
    ASSERT_TRUE(StepUntil([] { return GetState() == MenuState::Spin3; }, 2));
    // The multiplier is three: 5 * 3 = 15, which replaces the deferred 5 and is not added to it.
    EXPECT_EQ(spin.reward->GetNumber(), 15);

    Press("SpinCollect");
    // The press itself pays, while the dialog stays for a moment: the panel is back at the wheel a
    // second later.
    EXPECT_DOUBLE_EQ(game.GetHardCurrency(), hardCurrency + 15);
    EXPECT_DOUBLE_EQ(game.GetDeferredHardCurrency(), 0);
    EXPECT_EQ(GetState(), MenuState::Spin3);
    StepSeconds(1);
    EXPECT_EQ(GetState(), MenuState::Spin1);

    // Buying no adverts closes whatever is open.
    game.NoAdvertsHasBeenPurchased.Raise();
    EXPECT_EQ(GetState(), MenuState::None);
    EXPECT_DOUBLE_EQ(game.GetHardCurrency(), hardCurrency + 15);
}

TEST_F(MainMenuPanelTest, AWheelSegmentIsChosenByWeightAndTheWheelStopsInsideIt) {
    const std::vector<int> weights{1, 0, 3};
    // The weights add up to 4, so the draws run from 0 to 3. Draw 0 falls to segment 0 with its
    // weight of 1; draws 1, 2 and 3 fall to segment 2 with its weight of 3. Segment 1 weighs
    // nothing and gets no draw.
    const std::pair<int, int> draws[] = {{0, 0}, {1, 2}, {2, 2}, {3, 2}};
    for (const auto& [draw, chosen] : draws) EXPECT_EQ(MainMenuPanel::ChooseSpinSegment(weights, draw), chosen);

    // The jitter is a fraction of a full turn. Half of one of four segments is 0.125, and nine
    // tenths of that is 0.1125, or 40.5 degrees, while the segment's edge lies at 45.
    const float margin = 0.5f / 4 * 0.9f;
    for (const float jitter : {-margin, 0.0f, margin}) {
        // The middle of segment 1 is at 990 degrees, three full turns less one segment of 90. The
        // jitter moves the stop between 949.5 and 1030.5, inside the edges at 945 and 1035.
        EXPECT_NEAR(MainMenuPanel::GetSpinTargetAngle(1, 4, jitter), 990.0f, 40.5f + 1e-3f);
    }
}

TEST_F(MainMenuPanelTest, AnEarnEffectGoesBackToThePoolOnceItsCoinsAreDoneAndPlaysAgainWhenReused) {
    Boot();
    auto& panel = GetPanel();
    const auto canvas = Find("Effects");
    // Asks the canvas afresh on each call. An effect counts as flying while it is found below the
    // canvas; one that went back to the pool is no longer there.
    const auto flying = [&canvas] { return canvas->GetComponentsInChildren<EarnEffect>(); };

    // Only something in the world gives the coins a place to start from.
    panel.OnProcessProduct(1, 10, nullptr);
    EXPECT_TRUE(flying().empty());
    panel.OnProcessProduct(1, 10, Find("Camera"));
    ASSERT_EQ(flying().size(), 1u);
    // The handle is kept to recognise this very object when it comes out of the pool again.
    const auto effect = flying().front();
    EXPECT_TRUE(effect->IsFlying());

    StepSeconds(2);
    EXPECT_TRUE(flying().empty());
    EXPECT_FALSE(effect->IsFlying());
    EXPECT_FALSE(effect->GetGameObject().IsActiveSelf());

    // Ten wait in the pool, the one that flew last of them: the tenth request reuses it, coins and all.
    for (int i = 0; i < 10; ++i) panel.TriggerEarnEffect(10, Base::Zero, nullptr);
    EXPECT_EQ(flying().size(), 10u);
    EXPECT_TRUE(effect->IsFlying());
    EXPECT_TRUE(effect->GetComponentInChildren<Engine::ParticleSystem>()->IsPlaying());
    StepSeconds(2);
    EXPECT_TRUE(flying().empty());
}

TEST_F(MainMenuPanelTest, ScreenSpaceEarnEffectsStartInTurnAndAreReusedOnceFaded) {
    Boot();
    // A reference to the panel's own list, so its size is current after each step.
    const auto& effects = GetPanel().GetEarnSoftCurrencyUiEffectList();
    GetGame().ShowSoftCurrencyUIEarnEffect.Raise(3, Base::Vec3{100, 200, 0});
    // The first effect starts with the signal itself, and the other two follow within half a
    // second.
    EXPECT_EQ(effects.size(), 1u);
    StepSeconds(0.5);
    ASSERT_EQ(effects.size(), 3u);
    EXPECT_TRUE(effects[2]->IsActive());

    StepSeconds(2.5);
    for (const auto& effect : effects) EXPECT_FALSE(effect->IsActive());
    GetGame().ShowSoftCurrencyUIEarnEffect.Raise(1, Base::Vec3{100, 200, 0});
    // Still three: a faded effect is taken before a new one is made, beginning with the first.
    EXPECT_EQ(effects.size(), 3u);
    EXPECT_TRUE(effects[0]->IsActive());
    effects[0]->Stop();
    EXPECT_FALSE(effects[0]->IsActive());
    effects[0]->Stop();
}

TEST_F(MainMenuPanelTest, TheSupportSelectorNamesThisGamesFeaturesAndKeepsItsText) {
    Boot();
    const auto support = GetPanel().FindDataStorageNode<UiDataStorageNodeSelectorSupport>("support");
    ASSERT_TRUE(support);
    const std::string& first = support->GetCurrentStateString();
    EXPECT_EQ(first, "GenericMenu1,GenericMenu2,GenericMenu3,EarnEffect");
    // The same address means that the node keeps the string, so the reference taken above is not
    // left pointing at a temporary and the text is not built anew for each call.
    EXPECT_EQ(&support->GetCurrentStateString(), &first);
    EXPECT_THROW(support->SetCurrentStateString("Manager"), Base::InvalidOperationError);
}

TEST_F(MainMenuPanelTest, AGameFromTheSavePlatformWaitsForTheOpenDialogAndCanBeRefused) {
    Boot();
    const double start = GetGame().GetCurrency();
    // The offline dialog is open when the save arrives, so the question has to wait, although the
    // name of the save is filled in already.
    ComeOnline(30);
    GetSave().LoadedSaveGame(std::make_shared<SaveGame>(R"({ "IdleGameManager_SoftCurrency": 999 })", "Cloud"));
    EXPECT_EQ(GetState(), MenuState::OfflineRewards1);
    EXPECT_EQ(GetData().saveGameName->text.GetValue(), "Cloud");

    // Closing pays the 30 and then lets the waiting question open instead of ending at None.
    Press("Close");
    EXPECT_EQ(GetState(), MenuState::LoadGame);
    GetData().loadGameNoButton->pressedAction.Raise();
    EXPECT_EQ(GetState(), MenuState::SaveGame);
    // The first dialog's handlers have gone.
    GetData().loadGameYesButton->pressedAction.Raise();
    EXPECT_EQ(GetState(), MenuState::SaveGame);
    GetData().saveGameOverwriteButton->pressedAction.Raise();
    EXPECT_EQ(GetState(), MenuState::None);
    StepSeconds(1);
    // The player's own game goes on: the balance is the old one plus 30, not the 999 of the
    // refused save.
    EXPECT_DOUBLE_EQ(GetGame().GetCurrency(), start + 30);
}

TEST_F(MainMenuPanelTest, TheManagerGaugeFillsTowardsItsMaximumAtFiveSecondsAWhole) {
    Boot();
    const auto& gauge = GetData().managerEarningsProgress;
    // The gauge moves by 0.2 a second: it is at 0.25 after 1.25 s and at 0.5 after 2.5 s, where it
    // stops. The tolerance of 0.02 stands for 0.1 s, or six frames.
    GetPanel().UpdateManagerProgress(0, 0.5f);
    StepSeconds(1.25);
    EXPECT_NEAR(gauge->GetProgress(), 0.25f, 0.02f);
    StepSeconds(2);
    const float last = gauge->GetProgress();
    EXPECT_NEAR(last, 0.5f, 0.02f);
    // No overshoot: without the limit, 3.25 s would have given 0.65.
    EXPECT_LE(last, 0.5f);

    // Again, from its new minimum.
    GetPanel().UpdateManagerProgress(0.8f, 1.0f);
    Step(1);
    EXPECT_NEAR(gauge->GetProgress(), 0.8f, 0.02f);
}

TEST_F(MainMenuPanelTest, TheChangelogSlidesInAtTheFirstReturnToNoneOnly) {
    Boot();
    auto& panel = GetPanel();
    auto& slide = GetData().changelogAnimator->stringBoolValue;
    panel.SetCurrentMenuState(MenuState::Spin1);
    // Asked for while the wheel is open, so the slide has to wait. Going from Spin1 to Spin2 is a
    // change of state but not a return to None.
    panel.HandleChangelog();
    panel.SetCurrentMenuState(MenuState::Spin2);
    EXPECT_FALSE(slide.IsAssigned());
    panel.CloseAll();
    ASSERT_TRUE(slide.IsAssigned());
    EXPECT_TRUE(slide.GetValue().value);

    // Put back by hand: if the next return to None started the slide again, the value would be
    // true.
    slide.SetValue({"Slide", false});
    panel.SetCurrentMenuState(MenuState::Settings);
    panel.CloseAll();
    EXPECT_FALSE(slide.GetValue().value);
}

TEST_F(MainMenuPanelTest, ANonConsumableGetsOneHudButtonUntilItIsBought) {
    Boot();
    auto& panel = GetPanel();
    const auto row = GetGame().GetNonConsumableList().front();
    const auto& list = GetData().nonConsumableButtonsList;
    // Set-up may have offered it already.
    panel.LoadNonConsumable(row);
    panel.LoadNonConsumable(row);
    EXPECT_EQ(list->GetCount(), 1);

    GetGame().GetIapManager()->OnNonConsumablePurchased.Raise("another");
    EXPECT_EQ(list->GetCount(), 1);
    GetGame().GetIapManager()->OnNonConsumablePurchased.Raise(row->iap);
    EXPECT_EQ(list->GetCount(), 0);
    // Once bought, the row is refused, so a later load cannot bring its button back.
    panel.LoadNonConsumable(row);
    EXPECT_EQ(list->GetCount(), 0);
}

TEST_F(MainMenuPanelTest, PanelDataBuildsItsMapsAndMenuButtonsFindTheirNodes) {
    Boot();
    auto& panel = GetPanel();
    // The qualified name reaches the base class's template, past the GetPanelData that the panel
    // has for its own data.
    const auto sale = panel.UiManagerPanel::GetPanelData<UiDataPanelIdleMainMenuSale>();
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->GetEventMap().size(), 2u);
    EXPECT_TRUE(sale->GetEventMap().at("spring").badgePrefab);

    const auto list = panel.FindDataStorageNode<Quorbit::Ui::UiDataStorageNodeList>("menuButtonList");
    // The cell is a clone of the list's element, and the button finds its nodes inside that clone.
    // The comparison of the level nodes below shows that the panel's own node is not the one
    // written to.
    MainMenuPanel::Button button(panel,
                                 panel.GetManager()->CloneListElement<Quorbit::Ui::UiDataStorageNodeCell>(panel, list));
    ASSERT_TRUE(button.levelName);
    button.SetCurrentLevelName("loc_level");
    EXPECT_TRUE(button.levelName->text.IsAssigned());
    // An empty name takes the text away instead of storing an empty string.
    button.SetCurrentLevelName("");
    EXPECT_FALSE(button.levelName->text.IsAssigned());
    button.SetCurrentLevel(7);
    EXPECT_EQ(button.level->GetNumber(), 7);
    EXPECT_NE(button.level, GetData().menuButtonLevel);

    EXPECT_THROW(GetData().GetUpgradeSprite(IdleUpgrade::RaidHQCapacity), Base::NotImplementedError);
}

// ---- Web pages and the survey ------------------------------------------------------------------------------------

TEST_F(MainMenuPanelTest, PrivacyAndDiscordOpenTheirPagesAndDiscordClosesTheDialog) {
    Boot();
    const auto configuration = GetGame().GetRuntimeConfiguration();
    configuration->privacyPolicyUrl = "https://example.org/privacy";
    configuration->discordUrl = "https://example.org/discord";
    const std::string product = Engine::Service<Engine::Application>().GetProductName();

    Press("Settings");
    Press("Privacy");
    ASSERT_EQ(webViewPlugin.pages.size(), 1u);
    EXPECT_EQ(webViewPlugin.pages[0],
              (Platform::WebPage{"https://example.org/privacy", "Privacy Policy", "Close", "default", 0, false, ""}));
    EXPECT_EQ(GetState(), MenuState::Settings);

    Press("Discord");
    ASSERT_EQ(webViewPlugin.pages.size(), 2u);
    EXPECT_EQ(webViewPlugin.pages[1],
              (Platform::WebPage{"https://example.org/discord", product, "Close", "default", 0, false, ""}));
    EXPECT_EQ(GetState(), MenuState::None);
}

TEST_F(MainMenuPanelTest, TheSupportPageTurnsItsMailLinksIntoSupportEmailsWhileItIsOpen) {
    Boot();
    const auto configuration = GetGame().GetRuntimeConfiguration();
    configuration->supportUrl = "https://example.org/help";
    // urlOpener keeps a record of what it was asked to open, so the count is narrowed to mail
    // links.
    const auto mails = [this] {
        return std::ranges::count_if(urlOpener.opened,
                                     [](const std::string& url) { return url.starts_with("mailto:"); });
    };

    Press("Support");
    ASSERT_EQ(webViewPlugin.pages.size(), 1u);
    EXPECT_TRUE(webViewPlugin.pages[0].interceptMailTo);
    EXPECT_EQ(webViewPlugin.pages[0].url, "https://example.org/help");
    // Nothing is heard before the page says it has opened.
    AnswerFromPlugin("WebView", "OnMailTo", "mailto:desk@example.org");
    EXPECT_EQ(mails(), 0);
    AnswerFromPlugin("WebView", "OnOpen");
    // A repeated OnOpen must not connect a second listener, or the mail link below would open two
    // mails.
    AnswerFromPlugin("WebView", "OnOpen");
    // A mail link without an address and a link of another scheme are both ignored.
    AnswerFromPlugin("WebView", "OnMailTo", "mailto:");
    AnswerFromPlugin("WebView", "OnMailTo", "https://example.org/other");
    EXPECT_EQ(mails(), 0);
    AnswerFromPlugin("WebView", "OnMailTo", "mailto:desk@example.org");
    ASSERT_EQ(mails(), 1);
    EXPECT_TRUE(urlOpener.opened.back().starts_with("mailto:desk@example.org?subject=Support"))
        << urlOpener.opened.back();
    AnswerFromPlugin("WebView", "OnClose");

    // Without a page, the support address is written to at once.
    configuration->supportUrl.clear();
    Press("Support");
    EXPECT_EQ(webViewPlugin.pages.size(), 1u);
    ASSERT_EQ(mails(), 2);
    EXPECT_TRUE(urlOpener.opened.back().starts_with("mailto:help@example.org?")) << urlOpener.opened.back();
}

TEST_F(MainMenuPanelTest, TheSurveyOpensUntilItIsCompletedAndItsRewardIsPaidOnce) {
    ChangeContent("configuration/runtimeconfiguration", R"({ "surveyUrl": "https://example.org/survey" })");
    Boot();
    auto& game = GetGame();
    const auto configuration = game.GetRuntimeConfiguration();
    const double hardCurrency = game.GetHardCurrency();

    ASSERT_TRUE(GetPanel().ShowSurveyDialog());
    Press("SurveyButton");
    EXPECT_EQ(GetState(), MenuState::None);
    ASSERT_EQ(webViewPlugin.pages.size(), 1u);
    EXPECT_EQ(webViewPlugin.pages[0].url, "https://example.org/survey?playerid=" + game.GetPlayerId());
    EXPECT_EQ(webViewPlugin.pages[0].style, "notitle");
    EXPECT_EQ(webViewPlugin.pages[0].deepLinkScheme, configuration->GetDeepLinkScheme());

    // Completion shuts the page and offers the reward.
    game.SurveyRewardHasCompleted.Raise(DeferredHardCurrencyChange::Create(GetInitialiser()->GetGameManager(), 5));
    EXPECT_EQ(webViewPlugin.closes, 1);
    EXPECT_EQ(GetState(), MenuState::Survey);
    EXPECT_EQ(GetData().surveyTitleText->text.GetValue().GetKey(),
              Quorbit::LocalisationHelper::FormatLocalisationKey("idle", "survey_collect_title"));
    Press("SurveyButton");
    EXPECT_DOUBLE_EQ(game.GetHardCurrency(), hardCurrency + 5);
    EXPECT_EQ(GetState(), MenuState::None);

    // The button neither opens the survey nor pays again.
    ASSERT_TRUE(GetPanel().ShowSurveyDialog());
    // What the button does depends on how far the survey has come: it opens the page, then
    // collects, then does neither.
    Press("SurveyButton");
    EXPECT_EQ(webViewPlugin.pages.size(), 1u);
    EXPECT_DOUBLE_EQ(game.GetHardCurrency(), hardCurrency + 5);
}

TEST_F(MainMenuPanelTest, ASurveyRewardIsReleasedWhicheverWayItsDialogIsLeftOrSkipped) {
    ChangeContent("configuration/runtimeconfiguration", R"({ "surveyUrl": "https://example.org/survey" })");
    Boot();
    auto& game = GetGame();
    const double hardCurrency = game.GetHardCurrency();
    const auto complete = [](double amount) {
        GetGame().SurveyRewardHasCompleted.Raise(
            DeferredHardCurrencyChange::Create(GetInitialiser()->GetGameManager(), amount));
    };

    // Over another dialog: paid, and no dialog.
    GetPanel().SetCurrentMenuState(MenuState::Settings);
    // Unlike the offline reward, which replaces Settings, this one leaves that dialog open and is
    // paid at once.
    complete(3);
    EXPECT_EQ(GetState(), MenuState::Settings);
    EXPECT_DOUBLE_EQ(game.GetHardCurrency() + game.GetDeferredHardCurrency(), hardCurrency + 3);
    EXPECT_DOUBLE_EQ(game.GetDeferredHardCurrency(), 0);

    // Closed without collecting: paid once, and the button no longer collects.
    GetPanel().CloseAll();
    complete(4);
    EXPECT_EQ(GetState(), MenuState::Survey);
    // The 4 waits while the dialog is open, and leaving by Close pays it: 3 + 4 = 7.
    EXPECT_DOUBLE_EQ(game.GetDeferredHardCurrency(), 4);
    Press("Close");
    EXPECT_DOUBLE_EQ(game.GetDeferredHardCurrency(), 0);
    EXPECT_DOUBLE_EQ(game.GetHardCurrency(), hardCurrency + 7);
    ASSERT_TRUE(GetPanel().ShowSurveyDialog());
    Press("SurveyButton");
    EXPECT_DOUBLE_EQ(game.GetHardCurrency(), hardCurrency + 7);
    EXPECT_TRUE(webViewPlugin.pages.empty());
}

// ---- Counters, wheel power-ups and sprites -------------------------------------------------------------------------

TEST_F(MainMenuPanelTest, EachCounterBouncesOnItsOwn) {
    Boot();
    auto& panel = GetPanel();
    auto& data = GetData();
    const std::pair<std::function<void()>, Engine::Handle<Game::UiDataStorageNodeBounce>> bounces[] = {
        {[&] { panel.BounceCurrency(); }, data.currencyBounce},
        {[&] { panel.BounceHardCurrency(); }, data.hardCurrencyBounce},
        {[&] { panel.BounceTokens(); }, data.tokensBounce},
    };
    for (const auto& [bounce, node] : bounces) {
        bounce();
        // Goes through the three nodes again, so the flag must be up on the one that was bounced
        // and down on the other two.
        for (const auto& [other, otherNode] : bounces) EXPECT_EQ(otherNode->GetRestart(), otherNode == node);
        // Two frames let the flag fall, so it cannot be mistaken for a bounce in the next round.
        Step(2);
        EXPECT_FALSE(node->GetRestart());
    }
}

TEST_F(MainMenuPanelTest, WheelPowerUpsStartTheirRewardedVideoPowerUp) {
    using Spin = MetaDataStorageIdleSpin::Type;
    using PowerUp = MetaDataStorageIdleRewardedVideo::Type;
    const std::pair<Spin, PowerUp> cases[] = {
        {Spin::Influx, PowerUp::ExtraGolfers},
        {Spin::SourceSpeedup, PowerUp::CarFrequency},
        {Spin::GolfSpeedup, PowerUp::GolfSpeedup},
        {Spin::ReceptionSpeedup, PowerUp::ReceptionSpeedup},
        {Spin::ClubhouseSpeedup, PowerUp::ClubhouseSpeedup},
        {Spin::EarningsBoost, PowerUp::EarningsBoostStack},
        {Spin::CarFrequency, PowerUp::CarFrequency},
    };
    // SourceSpeedup and CarFrequency lead to the same power-up, so the mapping cannot be turned
    // round.
    for (const auto& [spin, powerUp] : cases) EXPECT_EQ(MainMenuPanel::GetSpinPowerUp(spin), powerUp);
    // These prizes have no power-up. A bare number cast to the enum is treated alike, so an
    // unexpected value throws instead of starting something.
    for (const Spin other : {Spin::FreeSpin, Spin::Reward, Spin::HardCurrency, static_cast<Spin>(10)})
        EXPECT_THROW(MainMenuPanel::GetSpinPowerUp(other), Base::NotImplementedError);
}

TEST_F(MainMenuPanelTest, AnOrnamentSpriteIsTheFirstOfItsName) {
    Boot();
    const auto& data = GetData();
    ASSERT_EQ(data.ornamentSpriteList.size(), 3u);
    // The search goes by name and takes the first match; a name that is not in the list gives an
    // empty handle.
    EXPECT_EQ(data.GetOrnamentSprite("flag"), data.ornamentSpriteList[0]);
    EXPECT_EQ(data.GetOrnamentSprite("tree"), data.ornamentSpriteList[1]);
    EXPECT_FALSE(data.GetOrnamentSprite("rock"));
}

TEST_F(MainMenuPanelTest, AGenericMenuFindsTheGameManagerThroughItsNode) {
    Boot();
    const auto object = Engine::GameObject::Create("Generic menu");
    const auto menu = object->AddComponent<IdleTemplateGenericMenu>();
    // The manager is unknown until Initialise, which is given a node of the panel and finds the
    // manager from there.
    EXPECT_FALSE(menu->GetGameManager());
    menu->Initialise(GetData().softCurrencyEarnEffectPrefab);
    EXPECT_EQ(menu->GetGameManager(), GetInitialiser()->GetGameManager());
}

}  // namespace
}  // namespace Template
