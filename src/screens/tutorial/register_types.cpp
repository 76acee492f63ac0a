/*
 * Makes the tutorial's classes known to the type registry: the controller with its phases, states
 * and character, the canvas listener and blocker, then the conditions and the actions. It creates
 * no tutorial objects; it only hands each class to the registry with a name, and the classes
 * describe their own parents and fields in their Describe functions.
 */
#include "screens/tutorial/register_types.h"

#include "base/type_registry.h"
#include "screens/tutorial/tutorial_actions.h"
#include "screens/tutorial/tutorial_canvas_listener.h"
#include "screens/tutorial/tutorial_conditions.h"
#include "screens/tutorial/tutorial_controller.h"
#include "screens/tutorial/ui_blocker.h"

namespace Game::Tutorial {

// TutorialCanvasListener is declared in Game, not Game::Tutorial, and is found here because this
// namespace is nested in Game.
void RegisterTutorialTypes(Base::TypeRegistry& types) {
    // Each string repeats the class name exactly, so renaming a class means deciding about its
    // string as well; the compiler does not compare the two. The bases TutorialCondition and
    // TutorialAction stand ahead of the classes named after them, and TutorialActionFocusOnButton
    // stands ahead of the three focus actions that extend it.
    types.Add<TutorialController>("TutorialController")
        .Add<TutorialPhase>("TutorialPhase")
        .Add<TutorialState>("TutorialState")
        .Add<TutorialCharacter>("TutorialCharacter")
        .Add<TutorialCanvasListener>("TutorialCanvasListener")
        .Add<UIBlocker>("UIBlocker")
        .Add<TutorialCondition>("TutorialCondition")
        .Add<TutorialConditionAreaUnlocked>("TutorialConditionAreaUnlocked")
        .Add<TutorialConditionAreaNotUnlocked>("TutorialConditionAreaNotUnlocked")
        .Add<TutorialConditionEnoughMoney>("TutorialConditionEnoughMoney")
        .Add<TutorialConditionEnoughMoneyToAfford>("TutorialConditionEnoughMoneyToAfford")
        .Add<TutorialConditionMoneyEarned>("TutorialConditionMoneyEarned")
        .Add<TutorialConditionTap>("TutorialConditionTap")
        .Add<TutorialConditionWait>("TutorialConditionWait")
        .Add<TutorialConditionCloseMenu>("TutorialConditionCloseMenu")
        .Add<TutorialConditionWaitForMenuClose>("TutorialConditionWaitForMenuClose")
        .Add<TutorialConditionWaitForMenuOpen>("TutorialConditionWaitForMenuOpen")
        .Add<TutorialAction>("TutorialAction")
        .Add<TutorialActionDisableUIBlocker>("TutorialActionDisableUIBlocker")
        .Add<TutorialActionFocusOnButton>("TutorialActionFocusOnButton")
        .Add<TutorialActionFocusOnCloseButton>("TutorialActionFocusOnCloseButton")
        .Add<TutorialActionFocusOnUpgradeButton>("TutorialActionFocusOnUpgradeButton")
        .Add<TutorialActionFocusOnAreaButton>("TutorialActionFocusOnAreaButton")
        .Add<TutorialActionOpenBuildingMenu>("TutorialActionOpenBuildingMenu")
        .Add<TutorialActionOpenManagementMenu>("TutorialActionOpenManagementMenu")
        .Add<TutorialActionPanCamera>("TutorialActionPanCamera")
        .Add<TutorialActionPanCameraAndSetFocus>("TutorialActionPanCameraAndSetFocus")
        .Add<TutorialActionSetCameraFocus>("TutorialActionSetCameraFocus")
        .Add<TutorialActionSetArrowLocation>("TutorialActionSetArrowLocation")
        .Add<TutorialActionResetUpgrades>("TutorialActionResetUpgrades");
}

}  // namespace Game::Tutorial
