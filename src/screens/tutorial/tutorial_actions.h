#pragma once

#include "base/geometry.h"
#include "engine/core/asset.h"
#include "framework/data/balance/idle_enums.h"

namespace Engine {
class Button;
class Canvas;
class Transform;
}  // namespace Engine

namespace Game::Tutorial {

class TutorialController;

/// What a step does when it ends. The base does nothing.
class TutorialAction : public Engine::Asset {
public:
    static void Describe(Base::TypeBuilder<TutorialAction>& type);

    virtual void Execute(TutorialController& controller);
};

class TutorialActionDisableUIBlocker : public TutorialAction {
public:
    static void Describe(Base::TypeBuilder<TutorialActionDisableUIBlocker>& type);
    void Execute(TutorialController& controller) override;
};

/// Darkens all but the button, with the hand beside it. Without a canvas or a button it does nothing.
class TutorialActionFocusOnButton : public TutorialAction {
public:
    static void Describe(Base::TypeBuilder<TutorialActionFocusOnButton>& type);
    void Execute(TutorialController& controller) override;

    /// The button's screen rectangle, in the canvas's units.
    Base::Rect GetScaledRectangle() const;

    Engine::Handle<Engine::Button> focusOn;
    Engine::Handle<Engine::Canvas> canvas;

protected:
    void Focus(TutorialController& controller, const Base::Rect& rectangle) const;
};

/// The first button of the first game menu in the scene.
class TutorialActionFocusOnCloseButton : public TutorialActionFocusOnButton {
public:
    static void Describe(Base::TypeBuilder<TutorialActionFocusOnCloseButton>& type);
    void Execute(TutorialController& controller) override;
};

/// The buy button of an upgrade in the game menu.
class TutorialActionFocusOnUpgradeButton : public TutorialActionFocusOnButton {
public:
    static void Describe(Base::TypeBuilder<TutorialActionFocusOnUpgradeButton>& type);
    void Execute(TutorialController& controller) override;

    Template::IdleUpgrade focusUIOn = {};
};

/// The buy button of an area in the management menu, brought into the list when it is scrolled out of view.
class TutorialActionFocusOnAreaButton : public TutorialActionFocusOnButton {
public:
    static void Describe(Base::TypeBuilder<TutorialActionFocusOnAreaButton>& type);
    void Execute(TutorialController& controller) override;

    Template::AreaId focusUIOn = Template::AreaId::Area_Null;
};

class TutorialActionOpenBuildingMenu : public TutorialAction {
public:
    static void Describe(Base::TypeBuilder<TutorialActionOpenBuildingMenu>& type);
    void Execute(TutorialController& controller) override;

    Template::AreaId openMenu = Template::AreaId::Area_Null;
};

class TutorialActionOpenManagementMenu : public TutorialAction {
public:
    static void Describe(Base::TypeBuilder<TutorialActionOpenManagementMenu>& type);
    void Execute(TutorialController& controller) override;
};

/// A one-second pan, dropped while another runs.
class TutorialActionPanCamera : public TutorialAction {
public:
    static void Describe(Base::TypeBuilder<TutorialActionPanCamera>& type);
    void Execute(TutorialController& controller) override;

    Engine::Handle<Engine::Transform> panCameraToTarget;
};

/// A one-second pan that ends in following the target; none stops following.
class TutorialActionPanCameraAndSetFocus : public TutorialAction {
public:
    static void Describe(Base::TypeBuilder<TutorialActionPanCameraAndSetFocus>& type);
    void Execute(TutorialController& controller) override;

    Engine::Handle<Engine::Transform> panAndFocusCamera;
};

/// Follows the target unless something is followed already; none stops following.
class TutorialActionSetCameraFocus : public TutorialAction {
public:
    static void Describe(Base::TypeBuilder<TutorialActionSetCameraFocus>& type);
    void Execute(TutorialController& controller) override;

    Engine::Handle<Engine::Transform> focusCamera;
};

/// None hides the arrow.
class TutorialActionSetArrowLocation : public TutorialAction {
public:
    static void Describe(Base::TypeBuilder<TutorialActionSetArrowLocation>& type);
    void Execute(TutorialController& controller) override;

    Engine::Handle<Engine::Transform> showArrowLocation;
};

/// Wipes the whole save, tutorial progress included, and has the world reread its data.
class TutorialActionResetUpgrades : public TutorialAction {
public:
    static void Describe(Base::TypeBuilder<TutorialActionResetUpgrades>& type);
    void Execute(TutorialController& controller) override;
};

}  // namespace Game::Tutorial
