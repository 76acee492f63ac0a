/*
 * Runs the popup that sells a building: it finds the building among its parents, keeps the buy
 * button in step with price and currency, and hands the view to the building's own camera. Opening
 * goes through ToggleOpen and closing through Close, which the close button also triggers. A
 * purchase is passed on to the building, which does the buying.
 */
#include "game/world/buildings/building_menu.h"

#include "base/payment.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/text/rich_text.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/camera/drag_camera_controller.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game {

void BuildingMenu::Describe(Base::TypeBuilder<BuildingMenu>& type) {
    type.Extends<Engine::Component>()
        .Field("thisAnimator", &BuildingMenu::thisAnimator)
        .Field("costText", &BuildingMenu::costText)
        .Field("closeButton", &BuildingMenu::closeButton)
        .Field("buyButton", &BuildingMenu::buyButton)
        .Method("Buy", &BuildingMenu::Buy)
        .Method("Close", &BuildingMenu::Close);
}

Building& BuildingMenu::GetBuilding() const {
    const auto building = GetComponentInParent<Building>(Engine::Inactive::Include);
    // The other methods rely on getting a real building back, so a misplaced popup stops here
    // instead of passing on a null.
    if (!building) throw Base::InvalidOperationError("The popup {} is not part of a building", GetPath());
    return *building;
}

void BuildingMenu::Start() {
    if (closeButton) {
        closing = closeButton->pressedAction.Connect([this] {
            // Each popup sharing the button hears the press. Without this test the closed ones
            // would release the view and pan to their own buildings too.
            if (open) Close();
        });
    }
}

void BuildingMenu::Update() {
    // A closed popup must not write to a shared buy button, or it would overwrite the state set by
    // the open one.
    if (!open || !buyButton) return;
    const Building& building = GetBuilding();
    const auto gameManager = building.GetGameManager();
    const std::optional<double> price = building.GetNextPrice();
    // Having no next price disables the button just as a lack of currency does.
    buyButton->pressEnabled.SetValue(gameManager && price && Base::CanPay(gameManager->GetCurrency(), *price));
}

void BuildingMenu::ToggleOpen(bool toggle) {
    open = toggle;
    if (thisAnimator) thisAnimator->SetBool("appear", toggle);
    HoldView(true);
}

void BuildingMenu::Close() {
    ToggleOpen(false);
    // Has to follow ToggleOpen, which ends by taking the view even when it closes.
    HoldView(false);
}

void BuildingMenu::HoldView(bool hold) const {
    Building& building = GetBuilding();
    const auto uiCamera = building.GetUiCamera();
    // Without a close-up camera nothing is held: input stays as it was and the controller is not
    // told.
    if (!uiCamera) return;
    const auto gameManager = building.GetGameManager();
    const auto camera = gameManager ? gameManager->GetCameraController() : nullptr;
    if (camera && !hold) camera->PanToTarget(building.GetTransform(), 0, DragCameraController::keepZoom);
    if (camera) camera->SetInputEnabled(!hold);
    uiCamera->GetGameObject().SetActive(hold);
    if (const auto controller = building.GetBuildingsController()) controller->SetViewingBuildingMenu(hold);
}

void BuildingMenu::UpdateCost(int cost) {
    // The building is looked for now, so that a popup which has never been active still shows its price.
    const auto gameManager = GetBuilding().GetGameManager();
    const std::string prefix = gameManager ? gameManager->GetWorldCurrencyPrefix(0) : std::string();
    if (costText) costText->SetText(prefix + std::to_string(cost));
}

void BuildingMenu::Buy() {
    GetBuilding().BuyPressed();
}

}  // namespace Game
