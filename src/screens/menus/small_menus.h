#pragma once

#include <string>

#include "base/color.h"
#include "engine/core/component.h"
#include "screens/menus/game_menu.h"

namespace Engine {
class Animator;
class Camera;
class Image;
class RichText;
}  // namespace Engine

namespace Quorbit::Ui {
class QuorbitButton;
}

namespace Game::UI {

/// Asks the player to switch the game's local notifications on or off.
class NotificationRequestPopUp : public BaseFullscreenMenu {
public:
    static void Describe(Base::TypeBuilder<NotificationRequestPopUp>& type);

    void Setup(Engine::Handle<Template::IdleTemplateGameManager> gameManager) override;
    /// An empty key leaves its text as it is.
    void SetText(const std::string& titleKey, const std::string& bodyKey, const std::string& buyKey,
                 const std::string& sheet);
    void OnEnableClicked();
    /// The close button's; the popup closes through the button's own close.
    void DisableNotifications();
    bool BuyPressed(Engine::Handle<UpgradeCell> cell, Base::Vec2 position, IdleUpgrade upgrade) override;
    void Hide() {}

    const std::string& GetId() const { return id; }

private:
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<Engine::RichText> buyText;
    Engine::Handle<Quorbit::Ui::QuorbitButton> buyButton;
    std::string id;
};

/// One line of a popup that lists an area with a lock or a tick.
class UiAreaPopupDependency : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<UiAreaPopupDependency>& type);

    void SetArea(const std::string& area, bool locked, Base::Color color);
    /// With the locked or unlocked colour.
    void SetArea(const std::string& area, bool locked);

    Engine::Handle<Engine::Image> background;
    Engine::Handle<Engine::RichText> areaName;
    Engine::Handle<Engine::Image> check;
    Engine::Handle<Engine::Image> padlock;
    Base::Color lockedColor = Base::Color{1, 1, 1, 1};
    Base::Color unlockedColor = Base::Color{1, 1, 1, 1};
};

/// Holds the label of an area.
class Area : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<Area>& type);

    Engine::Handle<Engine::RichText> label;
};

}  // namespace Game::UI

/// A circular progress image that faces the camera and tells its animator when it shows.
class RadialTimer : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<RadialTimer>& type);

    void UpdateTimer(float progress, bool show);
    float GetFillAmmount() const { return fillAmmount; }

    Engine::Handle<Engine::Image> radialImage;
    Engine::Handle<Engine::Animator> animator;
    bool dontLookAtCam = false;

protected:
    void Awake() override;

private:
    std::string animActive;
    Engine::Handle<Engine::Camera> cam;
    bool toggleShow = false;
    float fillAmmount = 0;
};

/// Shows a prestige multiplier as a percentage.
class PrestigeHud : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<PrestigeHud>& type);

    void ShowMultiplier(double multiplier);

    Engine::Handle<Engine::RichText> multiplierText;
    Engine::Handle<Engine::Animator> multiplierAnimator;
};
