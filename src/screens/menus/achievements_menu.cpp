/*
 * Builds the list of active achievements and carries a cell from spawning to claiming. Setup makes
 * cells for the rows already active and then listens for newly activated ones, which arrive after
 * a short delay. UpdateCells recomputes progress and pushes texts into the cells. A press travels
 * from the button through the cell's claimPressed event to the menu, which either opens a panel
 * where the achievement can be advanced or retires the cell and reports the claim. A claimed cell
 * moves from achievementCells to achievementCellsToDestroy, so it is no longer refreshed or
 * counted while it animates out.
 */
#include "screens/menus/achievements_menu.h"

#include <algorithm>

#include "base/enum_names.h"
#include "base/errors.h"
#include "base/maths.h"
#include "base/number_format.h"
#include "base/text.h"
#include "engine/animation/animator.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/text/rich_text.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "screens/achievements/achievement_manager.h"
#include "template/economy/idle_template_game_manager.h"
#include "ui/model/ui_manager.h"

namespace Game::UI {

using Template::AreaId;
using Action = AchievementAction;

void AchievementsCell::Describe(Base::TypeBuilder<AchievementsCell>& type) {
    type.Extends<Engine::Component>()
        .Field("titleText", &AchievementsCell::titleText)
        .Field("descriptionText", &AchievementsCell::descriptionText)
        .Field("costText", &AchievementsCell::costText)
        .Field("cellAnimator", &AchievementsCell::cellAnimator)
        .Field("buttonAnimator", &AchievementsCell::buttonAnimator)
        .Field("buyButton", &AchievementsCell::buyButton)
        .Field("progressText", &AchievementsCell::progressText)
        .Field("claimText", &AchievementsCell::claimText)
        .Field("progressSliderImage", &AchievementsCell::progressSliderImage);
}

// The cell must already sit under the menu, because the menu is looked up through the parents.
// Inactive parents are included, so the lookup also works while the menu is hidden.
void AchievementsCell::OnInstantiate(Engine::Handle<Achievement> achievement) {
    achievementData = achievement;
    gameMenu = GetComponentInParent<AchievementsMenu>(Engine::Inactive::Include);
    if (cellAnimator) cellAnimator->SetBool("Spawn", true);
    if (buyButton) {
        buyButton->SetInteractable(true);
        buyButton->Clicked.Add(this, &AchievementsCell::ClaimPressed);
    }
}

// Nothing in the cell clears the finished flag, so a cell that finished once keeps offering the
// claim even if a later progress reading is lower. Running this again only repeats the same
// settings.
void AchievementsCell::AchievementComplete() {
    if (cellAnimator) cellAnimator->SetBool("Completed", true);
    if (buttonAnimator) buttonAnimator->SetBool("Interactable", true);
    if (claimText && gameMenu) claimText->SetText(gameMenu->Localise("claim", "idle"));
    achievementFinished = true;
}

void AchievementsCell::UpdateCell(const std::string& titleString, const std::string& descriptionString,
                                  const std::string& costString) {
    // A finished cell has its animator flags and claim text applied again on every refresh. An
    // unfinished one offers to go to the achievement instead.
    if (achievementFinished) {
        AchievementComplete();
    } else if (claimText && gameMenu) {
        claimText->SetText(gameMenu->Localise("goto", "idle"));
    }
    if (titleText) titleText->SetText(titleString);
    if (descriptionText) descriptionText->SetText(descriptionString);
    if (costText) costText->SetText(costString);
}

void AchievementsCell::ClaimPressed() {
    // A retiring cell has been paid for; its button no longer counts.
    if (retiring) return;
    // The cell decides nothing about payment. It passes itself on, and the menu checks whether the
    // achievement is complete.
    claimPressed.Raise(Engine::Handle<AchievementsCell>(this));
}

void AchievementsCell::Retire() {
    if (retiring) return;
    // Set before the routine starts, so later presses are ignored and only one RemoveCell can run
    // for a cell.
    retiring = true;
    if (buyButton) buyButton->SetInteractable(false);
    if (buttonAnimator) buttonAnimator->SetBool("Claimed", true);
    StartRoutine(RemoveCell());
}

namespace {

/// A claimed cell shows that it is claimed this long before it starts to leave...
constexpr double claimedShowTime = 0.2;
/// ...and is destroyed once its leaving animation has played.
constexpr double cellLeaveTime = 1.0;

}  // namespace

// Takes about 1.2 seconds in all: 0.2 with the claimed look, then Spawn goes false to start the
// leaving animation, then 1.0 until the object is destroyed. An animation longer than
// cellLeaveTime would be cut off.
Engine::Routine AchievementsCell::RemoveCell() {
    co_await Engine::Seconds(claimedShowTime);
    if (cellAnimator) cellAnimator->SetBool("Spawn", false);
    co_await Engine::Seconds(cellLeaveTime);
    Engine::Destroy(Engine::Handle<Engine::GameObject>(&GetGameObject()));
}

// The strings are separate from the member names, so renaming a member does not rename the
// described field. Private members can be bound here because Describe belongs to the class.
void AchievementsMenu::Describe(Base::TypeBuilder<AchievementsMenu>& type) {
    type.Extends<GameMenu>()
        .Field("prefabAchievementCell", &AchievementsMenu::prefabAchievementCell)
        .Field("achievementsCompleteText", &AchievementsMenu::achievementsCompleteText)
        .Field("achievementsCompleteTransform", &AchievementsMenu::achievementsCompleteTransform)
        .Field("achievementSpawnRate", &AchievementsMenu::achievementSpawnRate)
        .Field("taglineText", &AchievementsMenu::taglineText)
        .Field("descriptionText", &AchievementsMenu::descriptionText);
}

Engine::Handle<AchievementManager> AchievementsMenu::GetAchievementManager() const {
    return Manager().GetAchievementManager();
}

void AchievementsMenu::Setup(Engine::Handle<Template::IdleTemplateGameManager> manager) {
    GameMenu::Setup(manager);
    achievementCellsToDestroy.clear();
    const auto achievements = GetAchievementManager();
    // Without an achievement manager the menu stays without cells and without a subscription.
    if (!achievements) return;
    const auto active = achievements->GetActiveAchievementList();
    for (const auto& row : active) {
        // Null rows and rows with an empty id are skipped, so they never take up a cell.
        if (row && !row->id.empty()) CreateCell(row);
    }
    UpdateCells();
    // Subscribed after the first cells are built, so the initial rows come from the active list
    // and only later activations go through the delayed spawn.
    achievements->achievementActivated.Add(this, &AchievementsMenu::AchievementActivated);
}

// Makes one cell under cellsParent, or under the menu itself when no parent is set. It does not
// fill in the texts; callers run UpdateCells afterwards, which lets Setup create several cells and
// refresh them once.
void AchievementsMenu::CreateCell(Engine::Handle<Achievement> achievement) {
    if (!prefabAchievementCell) return;
    const auto parent = cellsParent ? Engine::Handle<Engine::GameObject>(&cellsParent->GetGameObject())
                                    : Engine::Handle<Engine::GameObject>(&GetGameObject());
    const auto made = Engine::Instantiate(prefabAchievementCell, parent);
    const auto cell = made ? made->GetComponent<AchievementsCell>() : nullptr;
    // A prefab that carries no AchievementsCell adds nothing to the list.
    if (!cell) return;
    achievementCells.push_back(cell);
    // The menu listens before OnInstantiate connects the button, so a press has a receiver from
    // the start. Instantiating under the parent also has to come first, since OnInstantiate
    // searches the parents for the menu.
    cell->claimPressed.Add(this, &AchievementsMenu::ClaimPressed);
    cell->OnInstantiate(achievement);
}

void AchievementsMenu::OnMenuEnabled() {
    GameMenu::OnMenuEnabled();
    if (titleText) titleText->SetText(Localise("title", "achievements"));
    if (taglineText) taglineText->SetText(Localise("tagline", "achievements"));
    if (descriptionText) descriptionText->SetText(Localise("subtitle", "achievements"));
    // Refreshes on every opening, because progress may have moved on while the menu was closed.
    UpdateCells();
}

// Drops empty handles, refreshes the remaining cells, then shows the all-claimed message only when
// the list is empty. Cells that are still animating out are not in the list, so the message can
// appear while the last claimed cell is leaving.
void AchievementsMenu::UpdateCells() {
    std::erase_if(achievementCells, [](const auto& cell) { return !cell; });
    // Iterates over a copy, so a change to achievementCells during a refresh cannot invalidate the
    // loop.
    const auto cells = achievementCells;
    for (const auto& cell : cells) UpdateCell(cell);
    if (!achievementsCompleteTransform) return;
    if (!achievementCells.empty()) {
        achievementsCompleteTransform->GetGameObject().SetActive(false);
    } else {
        achievementsCompleteTransform->GetGameObject().SetActive(true);
        if (achievementsCompleteText) achievementsCompleteText->SetText(Localise("all_claimed", "achievements"));
    }
}

// Gives the display name of the row's area, or an empty string when there is no buildings
// controller or no building for the area.
std::string AchievementsMenu::AreaText(const Achievement& data) const {
    const auto buildings = Manager().GetBuildingsController();
    const auto building = buildings ? buildings->GetBuildingById(data.areaID) : nullptr;
    if (!building) return {};
    // Strips the prefix from the enumerator's name, so a name such as Area_Hole_3 leaves "3",
    // which then replaces "{}" in the localised title. A title without "{}" stays unchanged.
    const std::string name = Base::Replace(Base::NameOf(data.areaID), "Area_Hole_", "");
    return Base::Replace(Localise(building->GetAreaIdForLoc() + "_title", "activities"), "{}", name);
}

// Works out current and target from the row's condition, shows them as text and as a bar, marks
// the cell finished once current reaches target, then hands over title, description and reward. A
// null cell or one without data is left alone.
void AchievementsMenu::UpdateCell(Engine::Handle<AchievementsCell> aCell) {
    if (!aCell || !aCell->GetAchievementData()) return;
    const auto& row = *aCell->GetAchievementData();
    const auto achievements = GetAchievementManager();

    // A condition that matches no case below keeps these values, 0 of 1, and so reads as
    // unfinished.
    double current = 0;
    double target = 1;
    switch (row.condition) {
        case AchievementCondition::Upgrade:
            current = Manager().GetHighestLevelOfUpgradeWithGenericId(row.areaID, row.itemName);
            target = row.value;
            break;
        case AchievementCondition::Unlock:
            // An area is either unlocked or not, so progress is 0 or 1. A row value below 2
            // becomes a target of 1, which a single unlock meets.
            current = Manager().GetAreaUnlocked(row.areaID) ? 1 : 0;
            target = row.value < 2 ? 1 : row.value;
            break;
        case AchievementCondition::Complete:
            // Progress comes from the achievement manager here, and counts as 0 when there is
            // none.
            current = achievements ? achievements->GetDeltaCurrentValue(row) : 0;
            target = row.value;
            break;
    }

    const std::string area = AreaText(row);
    const std::string title =
        row.achievementAction == Action::HomeTour_Host_Generic ? Localise("tournament_title", "tournaments") : area;

    if (aCell->progressText) {
        aCell->progressText->SetText(Quorbit::Ui::UiManager::ShortValue(current, "0") + "/" +
                                     Quorbit::Ui::UiManager::ShortValue(target, "0"));
    }
    if (aCell->progressSliderImage) {
        // A zero target gives an empty bar instead of a division by zero. Otherwise current is
        // capped at the row's value: with value and target both 10, a current of 4 fills 0.4, and
        // 12 is cut to 10 and fills 1.0.
        const double fill = target == 0 ? 0.0 : std::min(current, static_cast<double>(row.value)) / target;
        aCell->progressSliderImage->SetFillAmount(static_cast<float>(std::clamp(fill, 0.0, 1.0)));
    }
    // Has to come before the cell's own UpdateCell below, which reads the finished flag to choose
    // the button's text.
    if (current >= target && !aCell->IsAchievementFinished()) aCell->AchievementComplete();

    // The text shows what a claim pays: the hard-currency reward when there is one, as it stands.
    const int world = 0;
    // A row with hcReward 5 and scReward 100 shows only the 5 with the hard-currency prefix;
    // scReward appears only when hcReward is zero or less.
    const std::string reward =
        row.hcReward > 0
            ? Manager().GetWorldHardCurrencyPrefix(world) + Quorbit::Ui::UiManager::ShortValue(row.hcReward, "0.##")
            : Manager().GetWorldCurrencyPrefix(world) + Quorbit::Ui::UiManager::ShortValue(row.scReward, "0.##");

    aCell->UpdateCell(title, GetDynamicAchievementLocalisation(row), reward);
}

// Chooses a text by the row's action and fills in its area, item or count. An action without a
// case gives an empty string.
std::string AchievementsMenu::GetDynamicAchievementLocalisation(const Achievement& data) {
    const std::string area = AreaText(data);
    const auto text = [this](const char* key) { return Localise(key, "achievements"); };
    switch (data.achievementAction) {
        case Action::Unlock_Activity: return Base::FormatIndexed(text("Ach_Unlock"), area);
        case Action::Unlock_Hole:
            // Uses the same pattern as an activity unlock, but the name comes from localising the
            // area's enumerator name rather than from the building's title.
            return Base::FormatIndexed(text("Ach_Unlock"),
                                       Localise(std::string(Base::NameOf(data.areaID)), "achievements"));
        case Action::Upgrade_CarPark:
        case Action::Upgrade_FrontDesk:
        case Action::Upgrade_PuttingGreen:
        case Action::Upgrade_Shop:
        case Action::Upgrade_Buggies:
        case Action::Upgrade_Hole_Generic:
        case Action::Upgrade_Hole_Specific:
        case Action::Upgrade_Lounge:
        case Action::Upgrade_Terrace: {
            const std::string item = Localise(data.itemName + "_title", "objects");
            // A value of 1 reads as building the item and shows no number. A value of 5 takes the
            // improve text, with item, area and 5 as its arguments; the cast passes the count as a
            // whole number.
            if (data.value == 1) return Base::FormatIndexed(text("Ach_Upgrade_Build"), item, area);
            return Base::FormatIndexed(text("Ach_Upgrade_Improve"), item, area, static_cast<std::int64_t>(data.value));
        }
        case Action::Pro_SendToTrain: return text("ach_pro_sendToTrain");
        case Action::Unlock_Pro_Generic:
            return Base::FormatIndexed(text("ach_unlock_pro_generic"), static_cast<std::int64_t>(data.value), area);
        case Action::Pro_LevelUp_Generic: return text("ach_pro_levelup_generic");
        case Action::Pro_SendToEvent: return text("ach_pro_sendToEvent");
        case Action::Groundskeeper_Visit: return Base::FormatIndexed(text("ach_groundskeeper_visit"), area);
        case Action::HomeTour_Host_Generic: return text("ach_hometour_host_generic");
    }
    return {};
}

void AchievementsMenu::AchievementActivated(Engine::Handle<Achievement> newAchievement) {
    StartRoutine(SpawnAfterDelay(newAchievement));
}

Engine::Routine AchievementsMenu::SpawnAfterDelay(Engine::Handle<Achievement> achievement) {
    co_await Engine::Seconds(achievementSpawnRate);
    std::erase_if(achievementCells, [](const auto& cell) { return !cell; });
    // Counted after the delay, so cells claimed in the meantime no longer take up room. With two
    // cells left a third is made; with three the new achievement gets no cell here.
    if (achievementCells.size() <= 2 && achievement) {
        CreateCell(achievement);
        UpdateCells();
    }
}

// Handles a press on any listed cell. Completion is asked of the achievement manager rather than
// read from the cell's flag, so a cell that looks finished still leads to GoToAchievement if the
// manager disagrees.
void AchievementsMenu::ClaimPressed(Engine::Handle<AchievementsCell> aCell) {
    if (!aCell || !aCell->GetAchievementData()) return;
    const auto found = std::ranges::find(achievementCells, aCell);
    // A cell that was already claimed has left the list, so a repeated event for it ends here.
    if (found == achievementCells.end()) return;
    const auto row = aCell->GetAchievementData();
    const auto achievements = GetAchievementManager();
    if (!achievements || !achievements->CheckAchievementComplete(*row)) {
        GoToAchievement(*row);
        return;
    }
    // The cell changes lists before the manager hears of the claim, so whatever the manager
    // triggers sees only the unclaimed cells. The iterator is invalid after this line; row was
    // taken earlier and stays usable.
    achievementCells.erase(found);
    achievementCellsToDestroy.push_back(aCell);
    // Paid: the cell retires whatever its own progress said, so a second press cannot pay again.
    aCell->Retire();
    achievements->HandleAchievementClaimed(row);
}

// Opens the area's own panel when the area is unlocked and the Management panel when it is not. A
// row without an area leads nowhere, so the press has no visible effect.
void AchievementsMenu::GoToAchievement(const Achievement& achievement) {
    if (achievement.areaID == AreaId::Area_Null) return;
    if (Manager().GetAreaUnlocked(achievement.areaID)) {
        Manager().OpenPanel(achievement.areaID);
    } else {
        Manager().OpenPanel(std::string("Management"));
    }
}

// Destroys claimed cells at once instead of letting them play out their 1.2 seconds. Unclaimed
// cells are kept for the next opening. Empty handles are skipped.
void AchievementsMenu::Close() {
    GameMenu::Close();
    for (auto cell = achievementCellsToDestroy.rbegin(); cell != achievementCellsToDestroy.rend(); ++cell) {
        if (*cell) Engine::Destroy(Engine::Handle<Engine::GameObject>(&(*cell)->GetGameObject()));
    }
    achievementCellsToDestroy.clear();
}

// Searches only the unclaimed cells, so the id of a claimed achievement throws just as an unknown
// one does. Callers must be ready for KeyNotFoundError.
Engine::Handle<Engine::Button> AchievementsMenu::GetAchievementButtonFromId(const std::string& achievementId) const {
    for (const auto& cell : achievementCells) {
        if (cell && cell->GetAchievementData() && cell->GetAchievementData()->id == achievementId) {
            return cell->GetClaimButtonTransform();
        }
    }
    throw Base::KeyNotFoundError("no achievement found with id {}", achievementId);
}

}  // namespace Game::UI
