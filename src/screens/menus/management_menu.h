#pragma once

#include "screens/menus/building_menu.h"

namespace Game::UI {

class ManagementCell;

/// Lists the camp's areas, shows which can be unlocked and at what cost, and unlocks one on a buy press, or sends the
/// player to the coin conversion when the money is short.
class ManagementMenu : public BaseFullscreenMenu {
public:
    static void Describe(Base::TypeBuilder<ManagementMenu>& type);

    void Setup(Engine::Handle<Template::IdleTemplateGameManager> gameManager) override;
    void OnMenuEnabled() override;
    void OnMenuDisabled() override {}
    void UpdateCell(Engine::Handle<UpgradeCell> cell, int index) override;
    void UpdateCells() override;
    bool BuyPressed(Engine::Handle<UpgradeCell> cell, Base::Vec2 position, IdleUpgrade upgrade) override;
    void Hide() { BaseFullscreenMenu::Close(); }

    /// The row after the last area, which only says that more are to come.
    Engine::Handle<ManagementCell> GetClosingCell() const { return closingCell; }

private:
    MenuType menuType = MenuType::Management;
    Engine::Handle<ThemeCollection> characterThemes;
    Engine::Handle<Engine::RichText> taglineText;
    Engine::Handle<ManagementCell> closingCell;
};

}  // namespace Game::UI
