/*
 * Carries out the tutorial's actions, each an asset whose Execute gets the controller and works
 * through it on the blocker, the menus, the camera, the arrow or the save. The focus actions share
 * one path: a derived class looks up its menu in the scene, stores the canvas and button in the
 * inherited fields, and the rectangle is then converted to canvas units and passed to the
 * controller's blocker. Those fields keep their values between runs, so a lookup that finds
 * nothing falls back on what they held before.
 */
#include "screens/tutorial/tutorial_actions.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/linear_layout_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/screen.h"
#include "engine/core/scene.h"
#include "framework/data/save/save_game_manager.h"
#include "game/world/camera/drag_camera_controller.h"
#include "screens/menus/game_menu.h"
#include "screens/menus/management_menu.h"
#include "screens/menus/upgrade_cell.h"
#include "screens/tutorial/tutorial_controller.h"
#include "screens/tutorial/ui_blocker.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/widgets/buttons/quorbit_button.h"
#include "ui/widgets/rect_transform_extensions.h"

namespace Game::Tutorial {
namespace {

constexpr float HandOffset = 5.0f;
constexpr float HandRotation = -45.0f;
constexpr float PanDuration = 1.0f;

/// The buy button of the first active cell below the menu that matches.
template <class Matches>
Engine::Handle<Engine::Button> FindBuyButton(const UI::GameMenu& menu, Matches matches) {
    // The first match ends the search, even if that cell returns no button.
    for (const Engine::Handle<UI::UpgradeCell>& cell : menu.GetComponentsInChildren<UI::UpgradeCell>()) {
        if (matches(*cell)) return cell->GetBuyButton();
    }
    // The callers take null to mean no match and leave their focusOn as it was.
    return nullptr;
}

Engine::Handle<Engine::Canvas> CanvasAbove(const Engine::Component& component) {
    return Engine::Canvas::FindFor(component.GetGameObject());
}

}  // namespace

void TutorialAction::Describe(Base::TypeBuilder<TutorialAction>& type) {
    type.Extends<Engine::Asset>();
}

// An empty body rather than a pure virtual keeps the class concrete, so a plain TutorialAction is
// valid and has no effect.
void TutorialAction::Execute(TutorialController&) {}

void TutorialActionDisableUIBlocker::Describe(Base::TypeBuilder<TutorialActionDisableUIBlocker>& type) {
    type.Extends<TutorialAction>();
}

void TutorialActionDisableUIBlocker::Execute(TutorialController& controller) {
    controller.HideBlocker();
}

// Focus on a button

void TutorialActionFocusOnButton::Describe(Base::TypeBuilder<TutorialActionFocusOnButton>& type) {
    type.Extends<TutorialAction>()
        .Field("focusOn", &TutorialActionFocusOnButton::focusOn)
        .Field("canvas", &TutorialActionFocusOnButton::canvas);
}

// Needs both focusOn and canvas, which it dereferences untested; the Execute methods check them
// first.
Base::Rect TutorialActionFocusOnButton::GetScaledRectangle() const {
    const Engine::RectTransform* rect = Engine::RectTransform::Of(focusOn->GetGameObject());
    if (!rect) return {};
    const Base::Rect screen = Quorbit::Ui::RectTransformExtensions::GetScreenRectangle(*rect, canvas.Get());
    const float scale = canvas->GetScaleFactor();
    // Dividing by the scale factor turns screen pixels into canvas units: at scale 2, a button at
    // x 200 with width 100 becomes x 100 with width 50.
    return {screen.x / scale, screen.y / scale, screen.width / scale, screen.height / scale};
}

void TutorialActionFocusOnButton::Focus(TutorialController& controller, const Base::Rect& rectangle) const {
    // The hand sits a fixed offset from the rectangle's origin: for a rectangle at (100, 40) it
    // goes to (105, 45).
    controller.ShowBlocker(canvas, rectangle, {rectangle.x + HandOffset, rectangle.y + HandOffset}, HandRotation);
}

void TutorialActionFocusOnButton::Execute(TutorialController& controller) {
    if (!canvas || !focusOn) return;
    Focus(controller, GetScaledRectangle());
}

void TutorialActionFocusOnCloseButton::Describe(Base::TypeBuilder<TutorialActionFocusOnCloseButton>& type) {
    type.Extends<TutorialActionFocusOnButton>();
}

void TutorialActionFocusOnCloseButton::Execute(TutorialController& controller) {
    if (const Engine::Handle<UI::GameMenu> menu = Engine::GetScenes().FindComponent<UI::GameMenu>()) {
        canvas = CanvasAbove(*menu);
        // Assigned even when no button is found, so an open menu without one clears focusOn and
        // the base call below does nothing.
        focusOn = menu->GetComponentInChildren<Engine::Button>();
    }
    TutorialActionFocusOnButton::Execute(controller);
}

void TutorialActionFocusOnUpgradeButton::Describe(Base::TypeBuilder<TutorialActionFocusOnUpgradeButton>& type) {
    type.Extends<TutorialActionFocusOnButton>().Field("focusUIOn", &TutorialActionFocusOnUpgradeButton::focusUIOn);
}

void TutorialActionFocusOnUpgradeButton::Execute(TutorialController& controller) {
    if (const Engine::Handle<UI::GameMenu> menu = Engine::GetScenes().FindComponent<UI::GameMenu>()) {
        canvas = CanvasAbove(*menu);
        const auto matches = [this](const UI::UpgradeCell& cell) { return cell.GetIdleUpgrade() == focusUIOn; };
        // Unlike the close button's lookup, a miss here keeps the earlier focusOn, while canvas
        // has already moved to the menu found.
        if (const Engine::Handle<Engine::Button> button = FindBuyButton(*menu, matches)) focusOn = button;
    }
    TutorialActionFocusOnButton::Execute(controller);
}

void TutorialActionFocusOnAreaButton::Describe(Base::TypeBuilder<TutorialActionFocusOnAreaButton>& type) {
    type.Extends<TutorialActionFocusOnButton>().Field("focusUIOn", &TutorialActionFocusOnAreaButton::focusUIOn);
}

void TutorialActionFocusOnAreaButton::Execute(TutorialController& controller) {
    if (const Engine::Handle<UI::ManagementMenu> menu = Engine::GetScenes().FindComponent<UI::ManagementMenu>()) {
        canvas = CanvasAbove(*menu);
        // Cells carry their id as a string, so the area is compared by its name. The lambda holds
        // a reference to this local, which outlives the search.
        const std::string area = Base::NameOf(focusUIOn);
        const auto matches = [&area](const UI::UpgradeCell& cell) { return cell.GetId() == area; };
        if (const Engine::Handle<Engine::Button> button = FindBuyButton(*menu, matches)) focusOn = button;
    }
    // Repeats the base's check because this method calls GetScaledRectangle itself instead of
    // going through the base's Execute.
    if (!canvas || !focusOn) return;

    Base::Rect rectangle = GetScaledRectangle();
    // Converted to canvas units so that it can be compared with the rectangle: 1920 pixels at
    // scale 2 give 960.
    const float visibleHeight =
        static_cast<float>(Engine::Service<Engine::Screen>().GetHeight()) / canvas->GetScaleFactor();
    // Only the rectangle's y is tested, not its height, so a row partly cut off still counts as
    // visible while its y lies within 0 and visibleHeight, both included.
    if (rectangle.y < 0 || rectangle.y > visibleHeight) {
        // A row scrolled out of view is pointed at where the list begins.
        const auto group = focusOn->GetComponentInParent<Engine::VerticalLayoutGroup>();
        const auto element = focusOn->GetComponentInParent<Engine::LayoutElement>();
        // Without a vertical group above the button, the rectangle keeps its place out of view.
        if (group) {
            const float groupHeight = Engine::RectTransform::Of(group->GetGameObject())->GetRect().height;
            rectangle.x += static_cast<float>(group->GetPadding().left);
            // With y -200, a group height of 1000, top padding 20, spacing 10 and a preferred
            // height of 100, the new y is 670. A row without a layout element counts as height 0.
            rectangle.y = rectangle.y + groupHeight - static_cast<float>(group->GetPadding().top) -
                          group->GetSpacing() - (element ? element->GetPreferredHeight() : 0.0f);
        }
    }
    Focus(controller, rectangle);
}

// Menus

void TutorialActionOpenBuildingMenu::Describe(Base::TypeBuilder<TutorialActionOpenBuildingMenu>& type) {
    type.Extends<TutorialAction>().Field("openMenu", &TutorialActionOpenBuildingMenu::openMenu);
}

void TutorialActionOpenBuildingMenu::Execute(TutorialController& controller) {
    controller.GetGameManager()->OpenPanel(openMenu);
}

void TutorialActionOpenManagementMenu::Describe(Base::TypeBuilder<TutorialActionOpenManagementMenu>& type) {
    type.Extends<TutorialAction>();
}

void TutorialActionOpenManagementMenu::Execute(TutorialController& controller) {
    // OpenPanel takes an area in the action above and a panel name here, hence the explicit
    // string.
    controller.GetGameManager()->OpenPanel(std::string("Management"));
}

// The camera and the arrow

void TutorialActionPanCamera::Describe(Base::TypeBuilder<TutorialActionPanCamera>& type) {
    type.Extends<TutorialAction>().Field("panCameraToTarget", &TutorialActionPanCamera::panCameraToTarget);
}

void TutorialActionPanCamera::Execute(TutorialController& controller) {
    const Engine::Handle<DragCameraController> camera = controller.GetGameManager()->GetCameraController();
    // A missing target leaves the camera alone here, whereas in the two actions below it ends the
    // following.
    if (camera && panCameraToTarget) {
        camera->PanToTarget(*panCameraToTarget, PanDuration, DragCameraController::keepZoom);
    }
}

void TutorialActionPanCameraAndSetFocus::Describe(Base::TypeBuilder<TutorialActionPanCameraAndSetFocus>& type) {
    type.Extends<TutorialAction>().Field("panAndFocusCamera", &TutorialActionPanCameraAndSetFocus::panAndFocusCamera);
}

void TutorialActionPanCameraAndSetFocus::Execute(TutorialController& controller) {
    const Engine::Handle<DragCameraController> camera = controller.GetGameManager()->GetCameraController();
    if (!camera) return;
    if (panAndFocusCamera) {
        camera->FollowTransform(panAndFocusCamera, PanDuration, true);
    } else {
        camera->StopFollowing();
    }
}

void TutorialActionSetCameraFocus::Describe(Base::TypeBuilder<TutorialActionSetCameraFocus>& type) {
    type.Extends<TutorialAction>().Field("focusCamera", &TutorialActionSetCameraFocus::focusCamera);
}

void TutorialActionSetCameraFocus::Execute(TutorialController& controller) {
    const Engine::Handle<DragCameraController> camera = controller.GetGameManager()->GetCameraController();
    if (!camera) return;
    if (focusCamera) {
        // No duration is passed, and the flag is false where the panning action passes true.
        camera->FollowTransform(focusCamera, false);
    } else {
        camera->StopFollowing();
    }
}

void TutorialActionSetArrowLocation::Describe(Base::TypeBuilder<TutorialActionSetArrowLocation>& type) {
    type.Extends<TutorialAction>().Field("showArrowLocation", &TutorialActionSetArrowLocation::showArrowLocation);
}

void TutorialActionSetArrowLocation::Execute(TutorialController& controller) {
    controller.ShowWorld3DArrow(showArrowLocation);
}

// The save

void TutorialActionResetUpgrades::Describe(Base::TypeBuilder<TutorialActionResetUpgrades>& type) {
    type.Extends<TutorialAction>();
}

void TutorialActionResetUpgrades::Execute(TutorialController& controller) {
    Quorbit::SaveGameManager& save = controller.GetSaveGameManager();
    // The order matters: Save stores the emptied state, and RefreshData comes last because an
    // earlier reread would still find the old data.
    save.DeleteAll();
    save.Save();
    controller.GetGameManager()->RefreshData();
}

}  // namespace Game::Tutorial
