#pragma once

#include <string>
#include <vector>

#include "base/curve.h"
#include "base/ordered_map.h"
#include "engine/core/component.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {
class AdPowerUpButton;
}

namespace Game::UI {

class GameMenu;

/// One menu that the controller can open.
struct MenuEntry {
    static void Describe(Base::TypeBuilder<MenuEntry>& type);

    std::string key;
    Engine::Handle<GameMenu> menuPrefab;
};

/// Hosts the game's full-screen menus: one is current at a time, each is made from its template the first time it is
/// asked for and kept under its key, and they move in and out with a vertical slide on unscaled time.
class GameMenuController : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<GameMenuController>& type);

    /// Once, before any other call.
    void Setup(Engine::Handle<Template::IdleTemplateGameManager> gameManager);
    /// None while a slide runs, or when the key has no template; an unknown key still slides the current menu out.
    Engine::Handle<GameMenu> OpenMenu(const std::string& menuId, int id);
    /// Opens the menu as soon as no slide runs: within the call when none does.
    void OpenMenuAfterClose(std::string menuId, int id);
    /// Opens the video-reward popup of that key filled for the power-up's button; refills it without a slide when it
    /// is already current. None while a slide runs, or when the key has no popup of that kind.
    Engine::Handle<GameMenu> OpenVideoRewardPopup(const std::string& menuId,
                                                  Engine::Handle<Game::AdPowerUpButton> adPowerUp);
    void CloseMenu();
    /// Hides the current menu at once, without a slide.
    void ForceCloseMenu();
    /// The current menu is never destroyed.
    void DestroyMenu(const std::string& menuId);
    /// Slides between two menus without touching the current one.
    void Transition(Engine::Handle<GameMenu> slideIn, Engine::Handle<GameMenu> slideOut);

    /// The exact class, not a subclass.
    bool IsMenuOfTypeOpen(const Base::TypeInfo& menuType) const;
    bool IsMenuOpen(const std::string& menuId) const;
    bool IsMenuOpen() const { return static_cast<bool>(currentMenu); }
    bool GetMenuOpen() const { return IsMenuOpen(); }
    bool GetMenuFullyOpened() const { return currentMenu && !animating; }
    bool GetMenuFullyClosed() const { return !currentMenu && !animating; }
    Engine::Handle<GameMenu> GetMenuPrefab(const std::string& key) const;
    Engine::Handle<GameMenu> GetCurrentMenu() const { return currentMenu; }
    int GetCurrentMenuIndex() const { return currentMenuIndex; }
    bool IsAnimating() const { return animating; }
    Engine::Handle<Template::IdleTemplateGameManager> GetGameManager() const { return gameManager; }

    static void UpdatePosition(Engine::RectTransform* menu, float from, float to, float t);

    /// At the end of every slide, with the menu that came in (none when a menu was only closed).
    Base::Event<Engine::Handle<GameMenu>> TransitionDoneAction;

private:
    Engine::Routine Slide(Engine::Handle<GameMenu> slideIn, Engine::Handle<GameMenu> slideOut);
    Engine::Routine OpenWhenStill(std::string menuId, int id);

    Engine::Handle<Engine::RectTransform> root;
    float transitionDuration = 0.3f;
    Base::Curve slideInCurve = Base::Curve::Linear(0, 0, 1, 1);
    Base::Curve slideOutCurve = Base::Curve::Linear(0, 0, 1, 1);
    std::vector<MenuEntry> menuPrefabs;
    Engine::Handle<Engine::GameObject> bannerSpacer;

    Engine::Handle<Template::IdleTemplateGameManager> gameManager;
    Engine::Handle<GameMenu> currentMenu;
    Engine::Handle<Engine::RectTransform> canvas;
    int currentMenuIndex = 0;
    Base::OrderedMap<std::string, Engine::Handle<GameMenu>> menuInstances;
    bool animating = false;
};

}  // namespace Game::UI
