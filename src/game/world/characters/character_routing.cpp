/*
 * Leads a character through its building groups, into activities and finally out by an exit.
 * SearchNextBuilding works through the groups in order and turns to ExitWorld after the last.
 * Starting an activity records its area as visited, which later searches take into account, and
 * finishing one hands control to the building's finish graph. Once an exit has accepted the
 * character, currentExitController is set and the search offers no more buildings.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/machine/logger.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/utilities/extensions/tovik_extensions.h"
#include "game/world/activities/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/building_group.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "game/world/vehicles/world_exit_controller.h"

namespace Game {

Engine::Handle<BuildingGroup> Character::GetCurrentBuildingGroup() const {
    return currentGroupIndex < buildingGroupsToVisit.size() ? buildingGroupsToVisit[currentGroupIndex] : nullptr;
}

// Rebuilds the list from the unlocked buildings of the current group that serve this character's
// type. Without a current group the list ends up empty.
void Character::RefreshAreasToVisit() {
    Areas areas;
    if (const auto group = GetCurrentBuildingGroup()) {
        for (const auto& building : group->GetUnlockedBuildings()) {
            if (!building || !Serves(building->GetCharacterTypeTarget(), characterType)) continue;
            areas.push_back(building->GetAreaId());
            Engine::Log("Adding " + std::string(Base::NameOf(building->GetAreaId())));
        }
    }
    areasToVisit = std::move(areas);
}

Engine::Handle<Building> Character::SearchNextBuilding() {
    // Each group that offers nothing passes the search on to the next one.
    while (!currentExitController) {
        if (const auto group = GetCurrentBuildingGroup()) {
            if (auto next = group->GetNextAvailableBuilding(&areasVisited, &areasToVisit, characterType)) return next;
        }
        // Adding 1 to the index, and not taking 1 from the size, keeps an empty list from wrapping
        // round. The index stays on the last group, so if no exit accepts the character, the next
        // call tries that group and the exits again.
        if (currentGroupIndex + 1 >= buildingGroupsToVisit.size()) {
            ExitWorld();
            return nullptr;
        }
        ++currentGroupIndex;
        RefreshAreasToVisit();
    }
    return nullptr;
}

void Character::JoinBuilding(Building& nextBuilding) {
    // While this call runs, currentBuilding still names the previous building.
    nextBuilding.JoinBuilding(*this);
    currentBuilding = &nextBuilding;
}

void Character::InterruptActions(Graph newGraph, Building& building, Engine::Handle<Activity> newActivity) {
    activity = newActivity;
    // Reads the flag back from the animator, as UpdateWalkAnimation writes "Walk" only when it
    // differs from walk.
    if (controller) walk = controller->GetBool("Walk");
    actionGraph.LoadGraph(newGraph, &building, newActivity);
}

void Character::FailedToJoinActivity(Building& building) {
    actionGraph.LoadGraph(building.GetFailToJoinActivityGraph(), &building, nullptr);
}

void Character::StartActivity(Activity& newActivity) {
    activity = &newActivity;
    const Engine::Handle<Building> building = newActivity.GetBuilding();
    // An area is added once however often its activities are started, so repeats do not raise
    // GetAreasCompleted.
    if (building && std::ranges::find(areasVisited, building->GetAreaId()) == areasVisited.end()) {
        areasVisited.push_back(building->GetAreaId());
    }
    actionGraph.LoadGraph(newActivity.GetActions(*this), building, &newActivity);
}

void Character::RepeatActivity(Activity& repeated) {
    actionGraph.LoadGraph(repeated.GetActions(*this), repeated.GetBuilding(), &repeated);
}

void Character::FinishedActivity(Building& building, Activity& finished) {
    activity = nullptr;
    lastFinishTime = Engine::Time::GetTime();
    // StartLocalTimer keeps the value of a running timer, so one left over here would not start
    // from 0 in the next activity.
    ClearLocalTimers();
    SetAgentSpeedMultiplier(1);
    // The finished activity is still handed to the graph, although the character's own activity is
    // already empty.
    actionGraph.LoadGraph(building.GetFinishActivityGraph(), &building, &finished);
    StopFollowingLeader();
}

void Character::GoToSleep() {
    if (currentBuilding) {
        activity = nullptr;
        SetTrigger("idle");
        ClearEquipment();
        SetAgentActive(true);
    }
    RefreshAreasToVisit();
}

Character::Exits Character::GetActiveExits() const {
    Exits active;
    if (!buildingsController) return active;
    for (const auto& exit : buildingsController->GetWorldExitControllers()) {
        if (exit && exit->GetGameObject().IsActiveInHierarchy()) active.push_back(exit);
    }
    return active;
}

void Character::SortByDistance(Exits& exits) const {
    const Base::Vec3 here = GetTransform().GetPosition();
    std::ranges::stable_sort(exits, std::less<>(), [&](const Engine::Handle<WorldExitController>& exit) {
        return Base::Distance(here, exit->GetTransform().GetPosition());
    });
}

bool Character::TryExit(WorldExitController& exit) {
    // Only an exit of exactly this type may take it: one marked Both takes nobody.
    if (exit.GetCharacterTargetType() != characterType || !exit.Add(*this)) return false;
    currentExitController = &exit;
    return true;
}

void Character::ExitWorld() {
    Exits exits = GetActiveExits();
    SortByDistance(exits);
    // Relies on the sort being stable: exits of equal priority keep their order by distance.
    // Priority 1 at 2 m, priority 2 at 9 m and priority 2 at 5 m are tried as 5 m, 9 m, 2 m.
    std::ranges::stable_sort(exits, std::greater<>(), [](const auto& exit) { return exit->GetPriority(); });
    for (const auto& exit : exits) {
        if (exit && TryExit(*exit)) return;
    }
}

void Character::ExitWorld(const std::string& id) {
    for (const auto& exit : GetActiveExits()) {
        if (exit->GetExitId() != id) continue;
        // Only the first active exit with this id is asked. If it refuses, no other is tried.
        TryExit(*exit);
        return;
    }
}

void Character::ExitWorld(int priority, bool closest) {
    Exits exits = GetActiveExits();
    // Only an exact match stays, so there is no falling back to another priority when these exits
    // all refuse.
    std::erase_if(exits, [&](const auto& exit) { return exit->GetPriority() != priority; });
    if (closest) {
        SortByDistance(exits);
    } else {
        TovikExtensions::GetGenerator().Shuffle(exits);
    }
    for (const auto& exit : exits) {
        if (exit && TryExit(*exit)) return;
    }
}

}  // namespace Game
