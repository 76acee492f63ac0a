#pragma once

#include <string>
#include <vector>

#include "screens/menus/game_menu.h"

namespace Engine {
class Sprite;
}

namespace Game::UI {

class IapUpgradeCell;

/// The icon of one hard-currency item.
struct SpriteReference {
    static void Describe(Base::TypeBuilder<SpriteReference>& type);

    std::string id;
    Engine::Handle<Engine::Sprite> sprite;
};

/// Lists the hard-currency items of the balance sheet in a recycling list, with level, progress, bonus badge and
/// price, and raises an item's level on a buy press.
class IAPUpgradesMenu : public BaseFullscreenMenu {
public:
    static void Describe(Base::TypeBuilder<IAPUpgradesMenu>& type);

    void OnMenuEnabled() override;
    void OnMenuDisabled() override;
    void UpdateCell(Engine::Handle<UpgradeCell> cell, int index) override;
    bool BuyPressed(Engine::Handle<UpgradeCell> cell, Base::Vec2 position, IdleUpgrade upgrade) override;
    void OnHardCurrencyChanged(double from, double to);

private:
    std::vector<SpriteReference> spriteList;
    Engine::Handle<IAPThemeData> iAPThemeData;
    /// The cells filled since the menu was enabled.
    std::vector<Engine::Handle<UpgradeCell>> cellSet;
};

}  // namespace Game::UI
