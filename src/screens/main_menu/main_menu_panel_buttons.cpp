/*
 * Binds the nodes of a menu button's cell to setters for its texts, level, cost, visibility and
 * pressability, and refreshes world buttons. The constructor has to find the nodes first, because
 * the setters write straight through the handles that it stored.
 */
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/main_menu_panel.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {

MainMenuPanel::Button::Button(MainMenuPanel& owner, Engine::Handle<Quorbit::Ui::UiDataStorageNodeCell> buttonCell)
    : panel(&owner), cell(buttonCell) {
    const auto& data = *owner.GetPanelData();
    uiButton = cell->FindNode(data.menuButton);
    title = cell->FindNode(data.menuButtonTitle);
    subtitle = cell->FindNode(data.menuButtonSubtitle);
    level = cell->FindNode(data.menuButtonLevel);
    levelName = cell->FindNode(data.menuButtonLevelName);
    cost = cell->FindNode(data.menuButtonCost);
    enable = cell->FindNode(data.menuButtonEnable);
    pressEffect = cell->FindNode(data.menuButtonPressEffect);
    // The press effect is optional. The handler captures the effect's handle and not this, so it
    // does not depend on where the button object lives.
    if (pressEffect && uiButton) {
        pressEffectConnection = uiButton->pressedAction.Connect([effect = pressEffect] {
            if (effect) effect->Trigger();
        });
    }
}

void MainMenuPanel::Button::SetSubtitleString(const std::string& key) {
    subtitle->text.SetValue(key);
}

void MainMenuPanel::Button::ClearSubtitleString() {
    subtitle->text.Unset();
}

void MainMenuPanel::Button::SetCurrentLevel(double value) {
    level->SetNumber(value);
}

void MainMenuPanel::Button::SetCurrentLevelName(const std::string& name) {
    // An empty name unsets the text instead of writing an empty string to it.
    if (name.empty()) return levelName->text.Unset();
    levelName->text.SetValue(name);
}

void MainMenuPanel::Button::SetUpgradeCost(double value) {
    cost->SetNumber(value);
}

void MainMenuPanel::Button::SetMaximum(bool maximum) {
    cost->SetBypassFormatting(maximum);
}

void MainMenuPanel::Button::SetVisible(bool visible) {
    enable->SetCurrentState(visible ? Quorbit::Ui::EnableState::Enabled : Quorbit::Ui::EnableState::Disabled);
}

void MainMenuPanel::Button::SetEnabled(bool enabled) {
    uiButton->pressEnabled.SetValue(enabled);
}

// Returns true when the world is unlocked and is not the active one. A locked world returns before
// pressEnabled is touched. Its level is shown one higher than the manager gives it, so 9 reads as
// 10.
bool MainMenuPanel::WorldButton::Update() {
    const auto game = GetGameManager();
    if (!game->GetWorldUnlocked(GetWorld())) {
        unlockLevel->SetNumber(game->GetWorldUnlockLevel(GetWorld()) + 1);
        selector->SetCurrentState(UnlockState::Locked);
        return false;
    }
    selector->SetCurrentState(UnlockState::Unlocked);
    const bool pressable = GetWorld() != GetActiveWorld();
    uiButton->pressEnabled.SetValue(pressable);
    return pressable;
}

}  // namespace Template
