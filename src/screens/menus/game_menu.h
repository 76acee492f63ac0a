#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "framework/data/balance/idle_enums.h"
#include "screens/menus/themes.h"

namespace Engine {
class AudioClip;
class Button;
class GameObject;
class Image;
class RectTransform;
class RichText;
}  // namespace Engine

namespace Template {
class IdleTemplateGameManager;
}

namespace Quorbit::Ui {
class QuorbitImage;
}

namespace Quorbit {
class SaveGameManager;
}

namespace Game::UI {

class TopPanelColourChanger;
class UpgradeCell;
using Template::IdleUpgrade;

/// The base of the game's own menus: the game manager, localised affixes, a close button, a refresh once a second
/// while the menu is shown, and the buy effect.
class GameMenu : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<GameMenu>& type);

    /// Called once, by the menu controller, when it creates the menu.
    virtual void Setup(Engine::Handle<Template::IdleTemplateGameManager> gameManager);
    /// Called before the controller destroys the menu.
    virtual void Shutdown() {}
    /// The controller's slide calls these as the menu starts coming in, has come in, and has gone out.
    virtual void OnMenuEnabled();
    virtual void OnMenuAppeared() {}
    virtual void OnMenuDisabled() {}
    virtual void UpdateCell(Engine::Handle<UpgradeCell> cell, int index);
    /// Gives the world its input back; sliding the menu out is the controller's.
    virtual void Close();
    /// The result tells the cell whether to play its bought animation.
    virtual bool BuyPressed(Engine::Handle<UpgradeCell> cell, Base::Vec2 position, IdleUpgrade idleUpgrade);
    virtual void UpdateCells() {}
    virtual std::string FormatInfoText(IdleUpgrade idleUpgrade, const std::string& itemId);

    void TriggerBuyEffect(Base::Vec3 position);
    /// The icon shows the theme's icon on a backing of its primary colour.
    void SetIcon(Engine::Handle<Quorbit::Ui::QuorbitImage> icon, Engine::Handle<Quorbit::Ui::QuorbitImage> iconBacking,
                 const ThemeCollection::Theme& theme);
    std::string Localise(const std::string& localeID, const std::string& sheet) const;
    Engine::Handle<Quorbit::SaveGameManager> GetSaveGameManager() const;
    bool IsFullScreen() const { return fullScreen; }
    Engine::Handle<Template::IdleTemplateGameManager> GetGameManager() const { return gameManager; }
    bool IsRefreshing() const { return updateCoroutine.IsRunning(); }

protected:
    Template::IdleTemplateGameManager& Manager() const;

    Engine::Handle<Template::IdleTemplateGameManager> gameManager;
    bool fullScreen = true;
    Engine::Handle<Engine::GameObject> buyVFX;
    Engine::Handle<Engine::RectTransform> cellsParent;
    Engine::Handle<Engine::AudioClip> closeSoundClip;
    std::string currencyPrefix;
    std::string hardCurrencyPrefix;
    std::string multiplierPrefix;
    std::string secondsSuffix;
    std::string lvPrefix;
    std::string percentSuffix;
    std::string capacity1Suffix;
    std::string capacity2Suffix;
    Engine::RoutineHandle updateCoroutine;
    Engine::Handle<Engine::RichText> titleText;
    Engine::Handle<Engine::Button> closeButton;

private:
    Engine::Routine RefreshEverySecond();
};

/// A menu that fills the screen and lists upgrade cells.
class BaseFullscreenMenu : public GameMenu {
public:
    static void Describe(Base::TypeBuilder<BaseFullscreenMenu>& type);

    void Setup(Engine::Handle<Template::IdleTemplateGameManager> gameManager) override;
    const std::vector<Engine::Handle<UpgradeCell>>& GetUpgradeCells() const { return upgradeCells; }

protected:
    Engine::Handle<TopPanelColourChanger> topPanelColourChanger;
    Base::Color topPanelColour = Base::Color{1, 1, 1, 1};
    Engine::Handle<Quorbit::Ui::QuorbitImage> topPanelImage;
    Engine::Handle<Quorbit::Ui::QuorbitImage> topPanelNotchImage;
    Engine::Handle<Engine::Image> rightGradientImage;
    Engine::Handle<Engine::Image> leftGradientImage;
    Engine::Handle<Engine::GameObject> prefabUpgradeCell;
    std::vector<Engine::Handle<UpgradeCell>> upgradeCells;
    Engine::Handle<Engine::RichText> descriptionText;
};

}  // namespace Game::UI
