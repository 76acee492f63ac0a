/*
 * Runs the battle dialog from its opening to the collecting of the reward. OpenBattleDialog fills
 * it in, the plus and minus buttons change the player's count, and Launch hands both counts to the
 * owner. The owner then reports losses through UnitDestroyed and the result through BattleOverUi,
 * and the collect button passes that result back. The chosen troop count lives in the count text's
 * target value, not in a member here. Setup has to run before the buttons do anything, and node
 * handles are tested before use because they may be null.
 */
#include "screens/main_menu/data/battle_menu.h"

#include <cmath>

#include "framework/utilities/device/haptic_feedback.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/input/ui_data_storage_node_toggle.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/model/nodes/ui_data_storage_node_animator.h"

namespace Template {
namespace {

using Quorbit::Ui::UiDataStorageNodeAnimate;
using CountText = Quorbit::Ui::UiDataStorageNodeNumberCountText;
using AnimateState = UiDataStorageNodeAnimate::State;

// Does nothing for a text that has no animation node, so callers need to check only the text
// itself.
void Animate(CountText& text, AnimateState state) {
    if (text.animateCountDataStorage) text.animateCountDataStorage->SetAnimateState(state);
}

void SetFlag(Quorbit::Ui::UiDataStorageNodeAnimator& animator, const std::string& flag, bool value) {
    animator.stringBoolValue.SetValue({flag, value});
}

void SetTrigger(Quorbit::Ui::UiDataStorageNodeAnimator& animator, const std::string& trigger) {
    animator.triggerValue.SetValue(trigger);
}

// Takes the string by value and moves it on, which lets callers pass temporaries such as
// std::to_string results without a further copy.
void Show(Quorbit::Ui::UiDataStorageNodeText& text, std::string value) {
    text.text.SetValue(Quorbit::LocalisationString(std::move(value)));
}

void LightImpulse() {
    Quorbit::HapticFeedback::ImpactVibrate(Quorbit::HapticFeedback::ImpactStyle::Light);
}

}  // namespace

// Covers the nodes only. The two callbacks, the troop maximum, the result and the connections are
// not described, so code has to set them. The names must match their strings exactly, odd
// spellings such as `unitsSurviedText` included.
void UiDataPanelIdleMainMenuBattleMenu::Describe(Base::TypeBuilder<UiDataPanelIdleMainMenuBattleMenu>& type) {
    using Self = UiDataPanelIdleMainMenuBattleMenu;
    type.Field("battleDialogAnimator", &Self::battleDialogAnimator)
        .Field("battleEnemyCount", &Self::battleEnemyCount)
        .Field("battlePlayerCount", &Self::battlePlayerCount)
        .Field("launchMission", &Self::launchMission)
        .Field("attackerAddButton", &Self::attackerAddButton)
        .Field("attackerMinusButton", &Self::attackerMinusButton)
        .Field("plusMinusAnimator", &Self::plusMinusAnimator)
        .Field("collectRewardButton", &Self::collectRewardButton)
        .Field("winChanceText", &Self::winChanceText)
        .Field("enemyNameText", &Self::enemyNameText)
        .Field("raidRewardText", &Self::raidRewardText)
        .Field("raidTrophyRewardText", &Self::raidTrophyRewardText)
        .Field("raidLossText", &Self::raidLossText)
        .Field("raidTrophyLossText", &Self::raidTrophyLossText)
        .Field("attackButtonText", &Self::attackButtonText)
        .Field("winLossText", &Self::winLossText)
        .Field("unitsSurviedText", &Self::unitsSurviedText)
        .Field("raidedDefendedText", &Self::raidedDefendedText)
        .Field("cannotAttackToggle", &Self::cannotAttackToggle);
}

// The chance

float UiDataPanelIdleMainMenuBattleMenu::Factorial(int n) {
    float product = 1;
    for (int i = 2; i <= n; ++i) product *= static_cast<float>(i);
    return product;
}

// Works out the chance of the larger side and turns it round for the smaller one. For 3 against 2,
// m is 2 and n is 4, and the terms 1/4 + 2/8 + 3/16 add up to 0.6875; 2 against 3 gives the
// remaining 0.3125.
float UiDataPanelIdleMainMenuBattleMenu::CalculateWinPercentage(int playerCount, int enemyCount) {
    // Tested first, so 0 against 0 also counts as even and gives 0.5.
    if (playerCount == enemyCount) return 0.5f;
    if (enemyCount <= 0) return 1;
    if (playerCount <= 0) return 0;
    // The sum over k from m to n of C(k - 1, m - 1) / 2^k, each term from the one before: factorials would overflow.
    const int m = std::min(playerCount, enemyCount);
    // Widened before adding, as the sum of two large int counts could overflow.
    const long long n = static_cast<long long>(playerCount) + enemyCount - 1;
    double term = std::exp2(-static_cast<double>(m));
    // The same term as a logarithm. For large m, 2^-m underflows to 0 in double, and no
    // multiplication would ever bring it back, although later terms may matter.
    double logTerm = -static_cast<double>(m) * std::log(2.0);
    double sum = 0;
    for (long long k = m; k <= n; ++k) {
        // Uses the plain product while it is above 0 and falls back to the logarithm once it has
        // vanished.
        sum += term != 0 ? term : std::exp(logTerm);
        // C(k, m - 1) / 2^(k + 1) from C(k - 1, m - 1) / 2^k.
        const double ratio = static_cast<double>(k) / static_cast<double>(k - m + 1) / 2;
        // With m = 2, the step at k = 2 multiplies by 2/1/2 = 1, keeping 1/4, and the step at k =
        // 3 by 3/2/2 = 0.75, giving 3/16.
        term *= ratio;
        logTerm += std::log(ratio);
    }
    // Rounding in a long sum may carry it slightly above 1, so it is capped before it is narrowed.
    const float chance = static_cast<float>(std::min(sum, 1.0));
    return playerCount > enemyCount ? chance : 1 - chance;
}

void UiDataPanelIdleMainMenuBattleMenu::SetWinPercentage(int playerCount, int enemyCount) {
    // The cast drops the fraction, so 0.6875 is shown as 68. Having no troops shows 0 even against
    // no enemies, where the calculation alone would say one half.
    const int target = playerCount > 0 ? static_cast<int>(CalculateWinPercentage(playerCount, enemyCount) * 100.0f) : 0;
    if (!winChanceText) return;
    // Counts on from the number shown at present, so a change made during an earlier count does
    // not jump back.
    winChanceText->SetCountValues(winChanceText->GetCurrentValue(), target);
    Animate(*winChanceText, AnimateState::Start);
    Animate(*winChanceText, AnimateState::Forward);
}

// Reads the target rather than the value on show, so the answer does not depend on how far a
// running count has got. A missing text counts as 0 troops.
int UiDataPanelIdleMainMenuBattleMenu::GetPlayerCount() const {
    return battlePlayerCount ? static_cast<int>(battlePlayerCount->GetTargetValue()) : 0;
}

int UiDataPanelIdleMainMenuBattleMenu::GetEnemyCount() const {
    return battleEnemyCount ? static_cast<int>(battleEnemyCount->GetTargetValue()) : 0;
}

// Set-up and opening

void UiDataPanelIdleMainMenuBattleMenu::Setup() {
    // Emptied first, so that a repeated Setup does not pile up connections in the list. Copies of
    // this object share that list, so Setup on one copy clears it for the others too. The handlers
    // below hold `this`, which must therefore stay alive and in place while they are connected.
    connections->clear();
    if (launchMission) connections->push_back(launchMission->pressedAction.Connect([this] { Launch(); }));
    if (attackerAddButton) connections->push_back(attackerAddButton->pressedAction.Connect([this] { Plus(); }));
    if (attackerMinusButton) connections->push_back(attackerMinusButton->pressedAction.Connect([this] { Minus(); }));
    if (collectRewardButton) {
        connections->push_back(collectRewardButton->pressedAction.Connect([this] {
            // Reads the callback and the result when pressed, not now, so both may be set after
            // Setup. The result stays false until BattleOverUi stores one.
            if (collectButtonPressed) collectButtonPressed(wonBattle);
            LightImpulse();
        }));
    }
    SetWinPercentage(GetPlayerCount(), GetEnemyCount());
}

// Starts with all the player's troops chosen. With 5 troops on offence, plus is off, minus is on
// and launching is allowed; with 0 troops, launching is off and the cannot-attack toggle is
// ticked.
void UiDataPanelIdleMainMenuBattleMenu::OpenBattleDialog(int numberOfEnemies, int numberOfPlayerTroops,
                                                         const std::string& enemyName, int currencyReward,
                                                         int trophyReward, int currencyLoss, int trophyLoss,
                                                         bool offensive) {
    if (battleDialogAnimator) SetTrigger(*battleDialogAnimator, "Reset");
    if (launchMission) launchMission->pressEnabled.SetValue(numberOfPlayerTroops > 0);
    if (cannotAttackToggle) cannotAttackToggle->ticked.SetValue(numberOfPlayerTroops <= 0);
    // Kept as the upper limit that Plus checks against.
    maxNumberOfPlayerTroops = numberOfPlayerTroops;
    for (auto [count, number] :
         {std::pair{battleEnemyCount, numberOfEnemies}, std::pair{battlePlayerCount, numberOfPlayerTroops}}) {
        if (!count) continue;
        // Sets the number as the target and goes straight to the end state. Plus, Minus and Launch
        // later read their starting count from this target.
        count->SetCountValues(0, number);
        Animate(*count, AnimateState::End);
    }
    // The count is already at its maximum, so there is nothing to add until Minus has taken a unit
    // away.
    if (attackerAddButton) attackerAddButton->pressEnabled.SetValue(false);
    if (plusMinusAnimator) SetFlag(*plusMinusAnimator, "PlusDisabled", true);
    if (enemyNameText) Show(*enemyNameText, enemyName);
    if (raidRewardText) Show(*raidRewardText, std::to_string(currencyReward));
    if (raidTrophyRewardText) Show(*raidTrophyRewardText, std::to_string(trophyReward));
    if (raidLossText) Show(*raidLossText, std::to_string(currencyLoss));
    if (raidTrophyLossText) Show(*raidTrophyLossText, std::to_string(trophyLoss));
    // On defence the troops cannot be changed: plus and minus both start disabled, and it takes a
    // press of one to enable the other. On offence, minus needs at least 2 troops so that one
    // remains.
    const bool minusEnabled = offensive && numberOfPlayerTroops > 1;
    if (attackerMinusButton) attackerMinusButton->pressEnabled.SetValue(minusEnabled);
    if (plusMinusAnimator) SetFlag(*plusMinusAnimator, "MinusDisabled", !minusEnabled);
    if (attackButtonText) Show(*attackButtonText, offensive ? "Attack" : "Defend");
    if (raidedDefendedText) Show(*raidedDefendedText, offensive ? "You Raided:" : "You Defended:");
    SetWinPercentage(numberOfPlayerTroops, numberOfEnemies);
}

// The buttons

void UiDataPanelIdleMainMenuBattleMenu::Launch() {
    // Switched off as the first step, so the button is already disabled when the owner's callback
    // runs.
    if (launchMission) launchMission->pressEnabled.SetValue(false);
    if (battleDialogAnimator) SetFlag(*battleDialogAnimator, "Reinforcements", false);
    if (battlePlayerCount) Animate(*battlePlayerCount, AnimateState::End);
    if (battleDialogAnimator) SetFlag(*battleDialogAnimator, "Battle", true);
    // Called last, when the dialog has been put into its battle state, because the owner may begin
    // reporting losses from inside the callback.
    if (launchPressed) launchPressed(GetPlayerCount(), GetEnemyCount());
}

void UiDataPanelIdleMainMenuBattleMenu::Plus() {
    const int count = GetPlayerCount() + 1;
    if (battlePlayerCount) {
        // Ends a count that may still be running before giving it new values; the new one is then
        // started and ended at once, so quick presses do not overlap.
        Animate(*battlePlayerCount, AnimateState::End);
        battlePlayerCount->SetCountValues(count - 1, count);
        Animate(*battlePlayerCount, AnimateState::Start);
        Animate(*battlePlayerCount, AnimateState::End);
    }
    // From 2 troops upwards one can be taken away again, so going from 1 to 2 turns minus back on.
    if (count > 1) {
        if (attackerMinusButton) attackerMinusButton->pressEnabled.SetValue(true);
        if (launchMission) launchMission->pressEnabled.SetValue(true);
        if (plusMinusAnimator) SetFlag(*plusMinusAnimator, "MinusDisabled", false);
    }
    // With a maximum of 5, going from 4 to 5 turns plus off again.
    if (count >= maxNumberOfPlayerTroops) {
        if (attackerAddButton) attackerAddButton->pressEnabled.SetValue(false);
        if (plusMinusAnimator) SetFlag(*plusMinusAnimator, "PlusDisabled", true);
    }
    SetWinPercentage(count, GetEnemyCount());
    LightImpulse();
}

// Mirrors Plus: any step down makes room to add, so plus is turned on without a check.
void UiDataPanelIdleMainMenuBattleMenu::Minus() {
    const int count = GetPlayerCount() - 1;
    if (battlePlayerCount) {
        Animate(*battlePlayerCount, AnimateState::End);
        battlePlayerCount->SetCountValues(count + 1, count);
        Animate(*battlePlayerCount, AnimateState::Start);
        Animate(*battlePlayerCount, AnimateState::End);
    }
    if (attackerAddButton) attackerAddButton->pressEnabled.SetValue(true);
    if (plusMinusAnimator) SetFlag(*plusMinusAnimator, "PlusDisabled", false);
    // Going from 2 to 1 turns minus off but leaves launching allowed; launching is barred only
    // below 1.
    if (count <= 1) {
        if (attackerMinusButton) attackerMinusButton->pressEnabled.SetValue(false);
        if (plusMinusAnimator) SetFlag(*plusMinusAnimator, "MinusDisabled", true);
    }
    if (count < 1 && launchMission) launchMission->pressEnabled.SetValue(false);
    SetWinPercentage(count, GetEnemyCount());
    LightImpulse();
}

// The battle

void UiDataPanelIdleMainMenuBattleMenu::UnitDestroyed(bool attacker, int unitsLeft, float speedValue,
                                                      std::function<void()> completionAction) {
    const Engine::Handle<CountText> side = attacker ? battlePlayerCount : battleEnemyCount;
    if (battleDialogAnimator) battleDialogAnimator->animatorSpeedValue.SetValue(speedValue);
    if (side) {
        side->SetCountValues(side->GetCurrentValue(), unitsLeft);
        // Given the same speed as the dialog's animator, so that the number keeps pace with the
        // clip.
        if (side->animateCountDataStorage) side->animateCountDataStorage->SetAnimationTimeScale(speedValue);
        Animate(*side, AnimateState::Start);
        Animate(*side, AnimateState::Forward);
    }
    // Without an animator no completion would ever be reported, so the action runs at once and the
    // battle does not stall.
    if (!battleDialogAnimator) {
        if (completionAction) completionAction();
        return;
    }
    SetTrigger(*battleDialogAnimator, attacker ? "Lose" : "Win");
    battleDialogAnimator->layerToCheckValue.SetValue(0);
    // Once: the handler drops its own connection before it acts.
    auto once = std::make_shared<Base::Connection>();
    *once = battleDialogAnimator->stateComplete.Connect([once, side, completionAction] {
        // If it stayed connected, the next completed state would run this unit's
        // `completionAction` again.
        once->Disconnect();
        // The count is ended before the action runs, since the action may start the next loss on
        // the same text.
        if (side) Animate(*side, AnimateState::End);
        if (completionAction) completionAction();
    });
}

void UiDataPanelIdleMainMenuBattleMenu::BattleOverUi(bool won, int unitsLeft, int unitsBeganBattle) {
    // Undoes the speeds that UnitDestroyed set on the dialog and on both counts, so the result
    // plays at normal speed.
    if (battleDialogAnimator) battleDialogAnimator->animatorSpeedValue.SetValue(1);
    for (const Engine::Handle<CountText>& count : {battlePlayerCount, battleEnemyCount}) {
        if (count && count->animateCountDataStorage) count->animateCountDataStorage->SetAnimationTimeScale(1);
    }
    // Remembered for the collect button, which passes it to `collectButtonPressed`.
    wonBattle = won;
    if (battleDialogAnimator) SetTrigger(*battleDialogAnimator, won ? "BattleWon" : "BattleLost");
    // The losing side counts down to 0 from whatever it shows, even if losses were not all
    // reported one by one. The winner's count is left as it is.
    if (const Engine::Handle<CountText> losing = won ? battleEnemyCount : battlePlayerCount) {
        losing->SetCountValues(losing->GetCurrentValue(), 0);
        Animate(*losing, AnimateState::Start);
        Animate(*losing, AnimateState::Forward);
    }
    if (winLossText) Show(*winLossText, won ? "You Won!" : "You Lost!");
    // Reads as survivors out of starters: 3 left of 5 gives "3/5".
    if (unitsSurviedText) Show(*unitsSurviedText, std::to_string(unitsLeft) + "/" + std::to_string(unitsBeganBattle));
    if (battleDialogAnimator) SetFlag(*battleDialogAnimator, "Battle", false);
}

}  // namespace Template
