/*
 * Builds one row per area plus a closing row, keeps the rows in step with the manager's unlock
 * state, and handles presses on them. Setup creates the rows once and gives each its area id;
 * after that UpdateCell works from this id and not from the row's position. menuType switches the
 * behaviour: in Management mode a press unlocks an area, in Building mode it opens a panel for the
 * id of the row. Opening the menu and unlocking an area both refresh the rows through UpdateCells.
 */
#include "screens/menus/management_menu.h"

#include "base/number_format.h"
#include "base/payment.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/machine/clock.h"
#include "engine/core/services.h"
#include "engine/text/rich_text.h"
#include "framework/utilities/device/haptic_feedback.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "screens/menus/upgrade_cell.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/model/ui_manager.h"

namespace Game::UI {

void ManagementMenu::Describe(Base::TypeBuilder<ManagementMenu>& type) {
    type.Extends<BaseFullscreenMenu>()
        .Field("menuType", &ManagementMenu::menuType)
        .Field("characterThemes", &ManagementMenu::characterThemes)
        .Field("taglineText", &ManagementMenu::taglineText)
        .Method("Hide", &ManagementMenu::Hide);
}

namespace {
void ShowText(Engine::Handle<Engine::RichText> text, const std::string& value) {
    if (text) text->SetText(value);
}
void HideText(Engine::Handle<Engine::RichText> text) {
    if (text) text->GetGameObject().SetActive(false);
}
}  // namespace

void ManagementMenu::Setup(Engine::Handle<Template::IdleTemplateGameManager> manager) {
    BaseFullscreenMenu::Setup(manager);
    const auto controller = Manager().GetBuildingsController();
    const Engine::Handle<Engine::GameObject> parent =
        cellsParent ? Engine::Handle<Engine::GameObject>(&cellsParent->GetGameObject()) : nullptr;
    // The loop has no end condition because it makes one row more than there are areas: with 3
    // areas, indices 0 to 2 become area rows and index 3 the closing row, which returns. Without a
    // controller only the closing row is made.
    for (int index = 0;; ++index) {
        const auto made = Engine::Instantiate(prefabUpgradeCell, parent);
        const auto cell = made ? made->GetComponent<ManagementCell>() : nullptr;
        // A template without a ManagementCell ends the building here; otherwise the loop could go
        // on forever.
        if (!cell) return;
        if (controller && index < controller->GetBuildingsCount()) {
            const auto building = controller->GetBuildings()[static_cast<std::size_t>(index)];
            upgradeCells.push_back(cell);
            cell->OnInstantiate();
            // An empty building still gets a row, with Area_Null as its id, so row positions keep
            // matching the controller's list.
            const AreaId area = building ? building->GetAreaId() : AreaId::Area_Null;
            cell->Setup(Engine::Handle<GameMenu>(this), Base::NameOf(area), IdleUpgrade::Product, false, false);
            cell->SetId(area);
            continue;
        }
        // The row after the last area.
        closingCell = cell;
        cell->OnInstantiate();
        cell->SetState(UpgradeCell::UpgradeState::locked);
        ShowText(cell->titleText, Localise("area_locked_title", "activities"));
        HideText(cell->levelText);
        ShowText(cell->desciptionText, Localise("area_locked_description", "activities"));
        return;
    }
}

void ManagementMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    if (menuType == MenuType::Management) {
        ShowText(titleText, Localise("area_title", "activities"));
        ShowText(taglineText, Localise("area_tagline", "activities"));
        ShowText(descriptionText, Localise("area_description", "activities"));
    } else {
        ShowText(titleText, Localise("barracks", "buildings"));
        ShowText(descriptionText, Localise("barracks_description", "buildings"));
    }
    // In Building mode this changes nothing, as UpdateCell returns at once for that type.
    UpdateCells();
}

void ManagementMenu::UpdateCells() {
    const std::vector<Engine::Handle<UpgradeCell>> cells = upgradeCells;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (cells[index]) UpdateCell(cells[index], static_cast<int>(index));
    }
}

void ManagementMenu::UpdateCell(Engine::Handle<UpgradeCell> upgradeCell, int) {
    if (menuType != MenuType::Management) return;
    const auto cell = upgradeCell.As<ManagementCell>();
    const auto controller = Manager().GetBuildingsController();
    if (!cell || !controller) return;
    const auto building = controller->GetBuildingById(cell->GetAreaId());
    if (!building) return;
    // Two names are in use: the enum's name is the key for the manager's unlock calls, while the
    // building's own stem forms the keys of the localised texts.
    const std::string area = Base::NameOf(cell->GetAreaId());
    const std::string stem = building->GetAreaIdForLoc();
    cell->SetIsConstructionCell(false);
    ShowText(cell->titleText, Localise(stem + "_title", "activities"));
    HideText(cell->levelText);
    ShowText(cell->desciptionText, Localise(stem + "_description", "activities"));
    // The game gives no area sprites: the icon keeps its designed look.
    cell->SetId(area);

    using Unlock = Template::IdleTemplateGameManager::AreaUnlockState;
    using State = UpgradeCell::UpgradeState;
    if (Manager().GetAreaUnlocked(area)) {
        // An unlocked area whose building isn't in the Built state shows as cantafford; maxedOut
        // is kept for a finished one.
        cell->SetState(building->GetBuildState() == BuildingState::Built ? State::maxedOut : State::cantafford);
        return;
    }
    const std::string cost =
        currencyPrefix + Quorbit::Ui::UiManager::ShortValue(Manager().GetAreaUnlockCost(area), "0.##");
    const Unlock unlock = Manager().CanUnlockArea(area, false);
    switch (unlock) {
        case Unlock::CanUnlock:
        case Unlock::TooExpensive:
            // Both cases show the same price and description; only the state tells whether the
            // money is enough.
            cell->SetState(unlock == Unlock::CanUnlock ? State::upgradeable : State::cantafford);
            ShowText(cell->costText, cost);
            ShowText(cell->desciptionText, Localise(stem + "_description", "activities"));
            break;
        case Unlock::PreviousLocked:
            cell->SetState(State::locked);
            ShowText(cell->costText, cost);
            // Replaces the area's title and description set above, so the row says that an earlier
            // area has to come first. The price stays visible.
            ShowText(cell->titleText, Localise("area_locked_title", "activities"));
            ShowText(cell->desciptionText, Localise("area_locked_previous", "activities"));
            break;
        // Keeps the title and description set above and leaves state and price as they were.
        case Unlock::LockedForTournament: break;
    }
}

// The cell must not be null. True is returned only after an area was unlocked; opening a panel or
// the coin conversion gives false.
bool ManagementMenu::BuyPressed(Engine::Handle<UpgradeCell> cell, Base::Vec2 position, IdleUpgrade) {
    // Held as a copy, since UpdateCells sets the ids of the rows again before this one is logged.
    const std::string id = cell->GetId();
    if (menuType == MenuType::Building) {
        Manager().SetCurrentBuilding(nullptr);
        Manager().SetCurrentCharacterClass(id);
        Manager().OpenPanel(id);
        return false;
    }
    // An id that names no area becomes Area_Null instead of failing.
    const auto area = Base::ParseEnum<AreaId>(id).value_or(AreaId::Area_Null);
    if (!Base::CanPay(Manager().GetCurrency(), Manager().GetAreaUnlockCost(id))) {
        Manager().OpenCoinConversion(area, "");
        return false;
    }
    // The unlock comes before UpdateCells so that the rows are redrawn from the new state.
    Manager().UnlockArea(id);
    Close();
    Manager().FocusOnBuilding(area, true);
    UpdateCells();
    const int days = (Engine::Service<Engine::Clock>().GetLocalNow() - Manager().GetFirstBootDate()).GetDays();
    // The event carries the days since the first boot on the local clock, padded to four digits:
    // day 7 is sent as 0007.
    Manager().GetAnalyticsManager()->LogDesignEvent({"Area Unlocked", id, Base::FormatNumber(days, "D4")});
    UpdateCell(cell, cell->GetIndex());
    TriggerBuyEffect(Base::Vec3(position.x, position.y, 0));
    Quorbit::HapticFeedback::ImpactVibrate(Quorbit::HapticFeedback::ImpactStyle::Light);
    return true;
}

}  // namespace Game::UI
