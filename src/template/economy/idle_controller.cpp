/*
 * Ties a controller to the game manager: Setup subscribes the virtual level handlers and enables
 * it, and Shutdown or destruction unsubscribes them.
 */
#include "template/economy/idle_controller.h"

#include "template/economy/idle_template_game_manager.h"

namespace Game {

void IdleController::Awake() {
    // A controller that was set up before its object first woke stays enabled.
    if (!gameManager) SetEnabled(false);
}

void IdleController::Setup(Template::IdleTemplateGameManager& idleGameManager) {
    gameManager = &idleGameManager;
    idleGameManager.UpgradeHasChangedLevel.Add(this, &IdleController::OnUpgradeLevelChanged);
    idleGameManager.AreaUpgradeHasChangedLevel.Add(this, &IdleController::OnAreaUpgradeLevelChanged);
    idleGameManager.HardCurrencyItemHasChangedLevel.Add(this, &IdleController::OnHardCurrencyItemLevelChanged);
    SetEnabled(true);
}

void IdleController::Shutdown() {
    // Nothing was subscribed before Setup. The three removals mirror the additions there, so a new
    // subscription needs its counterpart here.
    if (!gameManager) return;
    gameManager->UpgradeHasChangedLevel.Remove(this, &IdleController::OnUpgradeLevelChanged);
    gameManager->AreaUpgradeHasChangedLevel.Remove(this, &IdleController::OnAreaUpgradeLevelChanged);
    gameManager->HardCurrencyItemHasChangedLevel.Remove(this, &IdleController::OnHardCurrencyItemLevelChanged);
}

void IdleController::OnDestroy() {
    // Shutdown is virtual, so this test keeps an override from running for a controller that was
    // never set up.
    if (gameManager) Shutdown();
}

Engine::Handle<Quorbit::SaveGameManager> IdleController::GetSaveGameManager() const {
    return gameManager ? gameManager->GetSaveGameManager() : nullptr;
}

}  // namespace Game
