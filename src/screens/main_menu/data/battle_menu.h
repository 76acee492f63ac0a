#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/type_builder.h"
#include "engine/core/fwd.h"

namespace Quorbit::Ui {
class UiDataStorageNodeAnimator;
class UiDataStorageNodeButton;
class UiDataStorageNodeNumberCountText;
class UiDataStorageNodeText;
class UiDataStorageNodeToggle;
}  // namespace Quorbit::Ui

namespace Template {

/// The battle screen of the heads-up display: unit counts, a chance to win, buttons to add and take away troops, and
/// the result. Whoever uses it sets the two callbacks; the main menu's panel data holds it as `battleMenu`.
class UiDataPanelIdleMainMenuBattleMenu {
public:
    static void Describe(Base::TypeBuilder<UiDataPanelIdleMainMenuBattleMenu>& type);

    /// Wires the buttons, and shows the chance for the counts that are there.
    void Setup();
    void SetWinPercentage(int playerCount, int enemyCount);
    void OpenBattleDialog(int numberOfEnemies, int numberOfPlayerTroops, const std::string& enemyName,
                          int currencyReward, int trophyReward, int currencyLoss, int trophyLoss, bool offensive);
    /// From 0 to 1. Each round one unit falls, on either side alike; a side without units cannot win.
    static float CalculateWinPercentage(int playerCount, int enemyCount);
    /// In single precision: infinite from 35 on.
    static float Factorial(int n);
    /// One unit of a side has fallen; `completionAction` runs once the animator has played it.
    void UnitDestroyed(bool attacker, int unitsLeft, float speedValue, std::function<void()> completionAction);
    void BattleOverUi(bool won, int unitsLeft, int unitsBeganBattle);

    int GetMaxNumberOfPlayerTroops() const { return maxNumberOfPlayerTroops; }
    bool GetWonBattle() const { return wonBattle; }

    Engine::Handle<Quorbit::Ui::UiDataStorageNodeAnimator> battleDialogAnimator;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberCountText> battleEnemyCount;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberCountText> battlePlayerCount;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> launchMission;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> attackerAddButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> attackerMinusButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeAnimator> plusMinusAnimator;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeButton> collectRewardButton;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeNumberCountText> winChanceText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> enemyNameText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> raidRewardText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> raidTrophyRewardText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> raidLossText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> raidTrophyLossText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> attackButtonText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> winLossText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> unitsSurviedText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeText> raidedDefendedText;
    Engine::Handle<Quorbit::Ui::UiDataStorageNodeToggle> cannotAttackToggle;

    /// The player's count and the enemy's.
    std::function<void(int, int)> launchPressed;
    /// Whether the battle was won.
    std::function<void(bool)> collectButtonPressed;

private:
    void Launch();
    void Plus();
    void Minus();
    int GetPlayerCount() const;
    int GetEnemyCount() const;

    int maxNumberOfPlayerTroops = 0;
    bool wonBattle = false;
    /// Shared, so that the dialog can be copied with the panel data.
    std::shared_ptr<std::vector<Base::Connection>> connections = std::make_shared<std::vector<Base::Connection>>();
};

}  // namespace Template
