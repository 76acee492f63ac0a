/*
 * Takes one area of the camp from locked to built and upgraded, and matches its visitors to queues
 * and activities. Setup has to come first: it stores the controller, through which the game
 * manager and the save are reached, and gathers the child menus, queues and activities that later
 * methods work on. Progress lives in the save: buying unlocks the area or writes a new level,
 * RefreshMetadata picks the tree that shows, and RefreshVisualLevels makes the level objects
 * match. On the visitors' side, a queue's wait-done check asks GetNextAvailableActivity whether
 * there is a place for its head.
 */
#include "game/world/buildings/building.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "base/field_range.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/payment.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/utilities/extensions/tovik_extensions.h"
#include "game/world/actions/action_data_graph.h"
#include "game/world/activities/activity.h"
#include "game/world/activities/queue.h"
#include "game/world/buildings/building_menu.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/buildings/signs.h"
#include "game/world/camera/drag_camera_controller.h"
#include "game/world/characters/animation_helpers.h"
#include "game/world/characters/character.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game {
namespace {

/// Above every camera of the rig, so that the close-up takes the view whenever it is switched on.
constexpr int uiCameraPriority = 100;
/// Area names end in a two-digit number up to this, which their localisation key leaves out.
constexpr int highestAreaNumber = 18;

}  // namespace

// The strings are the keys by which data refers to the fields, and a few differ in case from their
// members, such as "ProductValue" and "StandingSpots". Changing a key parts it from data already
// written with it.
void Building::Describe(Base::TypeBuilder<Building>& type) {
    type.Extends<Engine::Component>()
        .Field("areaId", &Building::areaId, Base::ByName)
        .Field("upgrade", &Building::upgrade)
        .Field("ProductValue", &Building::productValue, Base::InRange(0, std::numeric_limits<int>::max()))
        .Field("characterTypeTarget", &Building::characterTypeTarget)
        // A line without a slot cannot take the recruit who reaches it.
        .Field("OverrideQueueSize", &Building::overrideQueueSize, Base::InRange(1, Queue::mostSpaces))
        .Field("OverrideActivityDuration", &Building::overrideActivityDuration,
               Base::InRange(0, std::numeric_limits<int>::max()))
        .Field("overrideUnlockedAtStart", &Building::overrideUnlockedAtStart)
        .Field("overrideUnlockCost", &Building::overrideUnlockCost, Base::InRange(0, std::numeric_limits<int>::max()))
        .Field("entrance", &Building::entrance)
        .Field("joinActivityGraph", &Building::joinActivityGraph)
        .Field("failToJoinActivityGraph", &Building::failToJoinActivityGraph)
        .Field("finishActivityGraph", &Building::finishActivityGraph)
        .Field("unlockedParent", &Building::unlockedParent)
        .Field("lockedParent", &Building::lockedParent)
        .Field("waypoints", &Building::waypoints)
        .Field("leaders", &Building::leaders)
        .Field("Controller", &Building::controller)
        .Field("StandingSpots", &Building::standingSpots)
        .Method("Tap", &Building::Tap)
        .Method("BuyPressed", &Building::BuyPressed)
        .Method("UnlockCameraDone", &Building::UnlockCameraDone);
}

void Building::OnAfterDeserialise() {
    for (const auto& other : GetGameObject().GetRoot().GetComponentsInChildren<Building>(Engine::Inactive::Include)) {
        // The walk stops at this building, so of two with the same area only the later one throws:
        // the earlier reaches itself first. Two buildings left at the default area clash as well.
        if (other.Get() == this) break;
        if (other->areaId == areaId) {
            throw Base::FormatError("field 'areaId': {} is the area of '{}' already", Base::NameOf(areaId),
                                    other->GetGameObject().GetPath());
        }
    }
}

// Exclusion wins over areasToVisit when an area is in both lists. An empty areasToVisit is not the
// same as a null one: null allows every area that is not excluded, empty allows none.
bool IsAreaWanted(AreaId area, const std::vector<AreaId>* excludeList, const std::vector<AreaId>* areasToVisit) {
    if (excludeList && std::ranges::find(*excludeList, area) != excludeList->end()) return false;
    return !areasToVisit || std::ranges::find(*areasToVisit, area) != areasToVisit->end();
}

// Set-up

void Building::Setup(BuildingsController& controller) {
    // Stored before anything else, because the game manager and the save below are both reached
    // through it.
    buildingsController = &controller;
    entranceTarget = entrance ? NavigationTarget(*entrance) : NavigationTarget();
    localCounters.Clear();
    customLocations = CustomLocations(waypoints);
    FindParts();

    // Throws if the controller has no game manager yet. A missing key and text that is not a
    // number both give 0.
    startBuildTime = Base::ParseLong(GetSaveGameManager()->GetString(GetWorldKey("time"), "0")).value_or(0);

    // The parameter hides the member of the same name: `this->controller` is the animator, while
    // plain `controller` is the buildings controller.
    if (!this->controller) this->controller = GetComponent<Engine::Animator>();
    SetupParts();

    // Every level is switched on and off once, so that a missing object shows at once.
    for (int index = 0; index < upgrade.GetLevelCount(); ++index) SwitchLevel(index, true);
    // All levels are off after this pass. RefreshVisualLevels below then switches on those up to
    // the saved level.
    for (int index = upgrade.GetLevelCount() - 1; index >= 0; --index) SwitchLevel(index, false);

    // Metadata goes first, so that the right tree is chosen, and an unlocked area marked as built,
    // before its levels are shown.
    if (IsInitialised()) {
        RefreshMetadata();
        RefreshVisualLevels();
        if (const auto sign = GetComponentInChildren<Sign>(Engine::Inactive::Include)) {
            sign->GetGameObject().SetActive(true);
        }
    }
    if (const auto gameManager = GetGameManager()) {
        gameManager->AreaUpgradeHasChangedLevel.Add(this, &Building::GameManager_AreaUpgradeHasChangedLevel);
    }
    ShowPrices();
    SetupUiCamera();
}

void Building::FindParts() {
    // The menus are looked for with inactive objects included, since one of the two trees is
    // normally switched off. Either menu may end up null, so users test for it.
    unlockMenu = lockedParent ? lockedParent->GetComponentInChildren<BuildingMenu>(Engine::Inactive::Include) : nullptr;
    upgrade.upgradeMenu =
        unlockedParent ? unlockedParent->GetComponentInChildren<BuildingMenu>(Engine::Inactive::Include) : nullptr;
    activities = GetComponentsInChildren<Activity>(Engine::Inactive::Include);
    queues = GetComponentsInChildren<Queue>(Engine::Inactive::Include);
    availableActivities.clear();
    // GetNextAvailableActivity adds each activity at most once, so with this capacity it can
    // refill the list without allocating.
    availableActivities.reserve(activities.size());
}

void Building::SetupParts() {
    for (const auto& activity : activities) activity->Setup(*this);
    for (const auto& queue : queues) {
        queue->SetUp(*this);
        // The check stays with the queue, so it captures a handle rather than a bare `this` and
        // answers no once the building or the head of the line is gone.
        queue->AddWaitDone([self = Engine::Handle<Building>(this)](Queue& waiting, Engine::Handle<Character>& head) {
            return self && head && self->Queue_OnWaitDone(waiting, *head);
        });
    }
}

void Building::SetupUiCamera() {
    uiCamera = GetComponentInChildren<Engine::VirtualCamera>(Engine::Inactive::Include);
    if (!uiCamera) return;
    // The priority is set while the camera is being put away, so that merely activating its object
    // later brings up the close-up.
    uiCamera->SetPriority(uiCameraPriority);
    uiCamera->GetGameObject().SetActive(false);
    // The close-up needs only the virtual camera. A full camera on the same object would render a
    // view of its own.
    if (const auto camera = uiCamera->GetComponent<Engine::Camera>()) Engine::Destroy(camera);
}

void Building::ShowPrices() const {
    // Menus show whole amounts: a cost of 12.7 appears as 12.
    if (upgrade.upgradeMenu) upgrade.upgradeMenu->UpdateCost(Base::TruncateToInt(upgrade.GetCost(GetLevelOfUpgrade())));
    if (unlockMenu) unlockMenu->UpdateCost(overrideUnlockCost);
}

// False before Setup, and also when the controller has no game manager.
bool Building::IsInitialised() const {
    return buildingsController && buildingsController->GetGameManager();
}

Engine::Handle<Template::IdleTemplateGameManager> Building::GetGameManager() const {
    return buildingsController ? buildingsController->GetGameManager() : nullptr;
}

Engine::Handle<Quorbit::SaveGameManager> Building::GetSaveGameManager() const {
    const auto gameManager = GetGameManager();
    // Throws instead of returning null, so the methods that read or write saved values can use the
    // result of this lookup without testing for a building that was not set up.
    if (!gameManager) throw Base::InvalidOperationError("Building {} has not been set up", Base::NameOf(areaId));
    return gameManager->GetSaveGameManager();
}

// Unlocking and visual levels

void Building::RefreshMetadata() {
    const auto gameManager = GetGameManager();
    if (!gameManager) return;
    // Three cases follow: a locked area shows its locked tree, a built one its unlocked tree, and
    // one that is unlocked but not yet built goes to FinishBuilding, which comes back here for the
    // second case.
    if (!gameManager->GetAreaUnlocked(areaId)) {
        buildState = BuildingState::Locked;
        if (unlockedParent) unlockedParent->SetActive(false);
        if (lockedParent) lockedParent->SetActive(true);
        return;
    }
    // Once finished, the building stays built even when the save does not keep the flag, so that finishing ends.
    if (buildState == BuildingState::Built || IsBuilt()) {
        buildState = BuildingState::Built;
        SetBuilt(true);
        if (unlockedParent) unlockedParent->SetActive(true);
        if (lockedParent) lockedParent->SetActive(false);
        for (const auto& queue : queues) {
            // Queues get their configured size only in the built case, and again on each refresh.
            if (queue) queue->SetSize(overrideQueueSize);
        }
        return;
    }
    FinishBuilding();
}

// The state is set before RefreshMetadata is called, which therefore takes its built branch
// instead of calling back here. The controller is told last, when the unlocked tree already shows
// and the queues have their size.
void Building::FinishBuilding() {
    SetBuilt(true);
    buildState = BuildingState::Built;
    RefreshMetadata();
    buildingsController->OnAreaBuilt(Base::NameOf(areaId));
}

// Each object ends as switching every level off from the last and then on up to the current one would leave it, but
// only those whose state that changes are switched: what shows already, such as a machine at work, goes on
// undisturbed, since a component that is switched off and on again starts afresh.
void Building::RefreshVisualLevels() {
    const int count = upgrade.GetLevelCount();
    if (count == 0) return;
    // Gathers the final state of each object. Nothing is switched until Apply, so an object noted
    // off and then on does not flicker in between.
    ObjectStates states;
    std::optional<int> missing;
    const auto note = [&](int index, bool on) {
        if (!upgrade.upgradeLevels[static_cast<std::size_t>(index)].Note(on, states)) missing = index;
    };
    for (int index = count - 1; index >= 0 && !missing; --index) note(index, false);
    // With four levels and the saved level at 1, shown is 2: levels 3 to 0 are noted off, then 0
    // and 1 on, which leaves 2 and 3 off.
    const int shown = GetLevelOfUpgrade() + 1;
    for (int index = 0; index < shown && !missing; ++index) note(index, true);
    // What was noted before a missing connection is still applied, and only then is the error
    // thrown.
    UpgradeLevel::Apply(states);
    if (missing) {
        throw Base::InvalidOperationError("Building {} is missing a connection at index {}", Base::NameOf(areaId),
                                          *missing);
    }
}

// Acts on the objects at once, unlike the noting in RefreshVisualLevels. The index is not checked
// and must lie within the upgrade's levels.
void Building::SwitchLevel(int index, bool on) const {
    const UpgradeLevel& level = upgrade.upgradeLevels[static_cast<std::size_t>(index)];
    if (!(on ? level.Activate() : level.Deactivate())) {
        throw Base::InvalidOperationError("Building {} is missing a connection at index {}", Base::NameOf(areaId),
                                          index);
    }
}

// Buying

void Building::Tap() {
    // Ignored before Setup and while a building menu is in view. Past this line, a missing popup
    // or an upgrade without levels counts as a set-up mistake and throws.
    if (!buildingsController || buildingsController->IsViewingBuildingMenu()) return;
    // By the tree that shows, not by the saved flag, which an edited save may hold for a locked area.
    if (buildState == BuildingState::Built) {
        if (upgrade.upgradeLevels.empty()) {
            throw Base::InvalidOperationError("No upgrade found in building {}", Base::NameOf(areaId));
        }
        if (!upgrade.upgradeMenu) {
            throw Base::InvalidOperationError(
                "no upgrade menu.....make sure there is a popup as a child of the unlocked object");
        }
        upgrade.upgradeMenu->ToggleOpen(true);
        return;
    }
    if (!unlockMenu) {
        throw Base::InvalidOperationError(
            "No unlock menu.....make sure there is a popup as a child of the locked object");
    }
    unlockMenu->ToggleOpen(true);
}

// Follows the same branches as BuyPressed, and the two must change together or the price reported
// will differ from the one tested there.
std::optional<double> Building::GetNextPrice() const {
    if (!IsInitialised()) return std::nullopt;
    // Any state other than Built is priced as an unlock.
    if (buildState != BuildingState::Built) return overrideUnlockCost;
    const int level = GetLevelOfUpgrade();
    // Level 0 is the first, so with three levels there are prices at 0 and 1 and none at 2. With
    // no levels at all the limit is -1 and there is no price either.
    if (level >= upgrade.GetLevelCount() - 1) return std::nullopt;
    return upgrade.GetCost(level);
}

void Building::BuyPressed() {
    const auto gameManager = GetGameManager();
    if (!gameManager) return;
    const std::string area = Base::NameOf(areaId);
    if (buildState == BuildingState::Built) {
        const int level = GetLevelOfUpgrade();
        if (level >= upgrade.GetLevelCount() - 1) return;
        const double cost = upgrade.GetCost(level);
        if (!Base::CanPay(gameManager->GetCurrency(), cost)) return;
        // Paid before the level goes up. `cost` belongs to the level being left, so it has to be
        // read before SetLevelOfUpgrade changes the saved level.
        gameManager->ChangeSoftCurrency(-cost, "upgrade", area, Template::CurrencyAwardEffect::None);
        SetLevelOfUpgrade(level + 1);
        if (upgrade.upgradeMenu) upgrade.upgradeMenu->UpdateCost(Base::TruncateToInt(upgrade.GetCost(level + 1)));
        // Comes after the level is saved, because it reads the current level back from the save.
        RefreshVisualLevels();
        return;
    }
    if (!Base::CanPay(gameManager->GetCurrency(), overrideUnlockCost)) return;
    // The controller hears of the unlock, and this building is built before the call returns.
    gameManager->UnlockArea(area);
    if (unlockMenu) unlockMenu->Close();
}

void Building::UnlockCameraDone() {
    const auto gameManager = GetGameManager();
    if (!gameManager) return;
    if (const auto camera = gameManager->GetCameraController()) {
        camera->PanToTarget(*this, 0, DragCameraController::keepZoom);
    }
    // The close-up is switched off after the main camera has been sent to this building, so the
    // view does not fall back to wherever that camera was before.
    if (uiCamera) uiCamera->GetGameObject().SetActive(false);
    // Outside both tests above, so input comes back even without a camera controller or a
    // close-up.
    gameManager->SetInputEnabled(true);
}

// Saved values

std::string Building::GetWorldKey(std::string_view id) const {
    // Area_Null in world 2 with the id "built" gives "Area_Null_world2_built". The game manager is
    // not tested, but the methods here that build a key fetch the save first, which throws if
    // there is none.
    return fmt::format("{}_world{}_{}", Base::NameOf(areaId), GetGameManager()->GetWorld(), id);
}

int Building::GetLevelOfUpgrade() const {
    // A level beyond the last, which only an edited save holds, counts as the last; one below the first as the first.
    const int stored = GetSaveGameManager()->GetInt("levelOfUpgrade_" + Base::NameOf(areaId));
    // With three levels, a stored 7 reads as 2 and a stored -1 as 0. The inner max keeps the upper
    // bound at 0 when there are no levels, since std::clamp is undefined if the upper bound is
    // below the lower.
    return std::clamp(stored, 0, std::max(upgrade.GetLevelCount() - 1, 0));
}

// Stores the value as given, as the range is applied on reading. The visuals do not follow by
// themselves: BuyPressed calls RefreshVisualLevels afterwards.
void Building::SetLevelOfUpgrade(int value) {
    GetSaveGameManager()->SetInt("levelOfUpgrade_" + Base::NameOf(areaId), value);
}

bool Building::IsBuilt() const {
    return GetSaveGameManager()->GetBoolean(GetWorldKey("built"));
}

void Building::SetBuilt(bool value) {
    GetSaveGameManager()->SetBoolean(GetWorldKey("built"), value);
}

void Building::SetStartBuildTime(std::int64_t value) {
    const auto save = GetSaveGameManager();
    // Zero and below remove the key, which the next Setup reads as 0. A positive time is written
    // out at once with Save.
    if (value <= 0) {
        save->DeleteKey(GetWorldKey("time"));
    } else {
        save->SetString(GetWorldKey("time"), std::to_string(value));
        save->Save();
    }
}

// What the balance sheet says

std::string Building::GetAreaIdForLoc() const {
    std::string name = Base::NameOf(areaId);
    for (int number = 1; number <= highestAreaNumber; ++number) {
        // The number is padded to two digits, so 7 gives "_07" and "Area_07" becomes "Area".
        // Numbers above 18, such as "_19", stay in the name.
        const std::string suffix = fmt::format("_{:02}", number);
        for (auto found = name.find(suffix); found != std::string::npos; found = name.find(suffix)) {
            name.erase(found, suffix.size());
        }
    }
    return name;
}

std::string Building::GetLocalisedName() const {
    if (!IsInitialised()) return {};
    return GetGameManager()->Localise(GetAreaIdForLoc(), "buildings");
}

// This and the balance getters after it use the game manager without a test, so unlike
// GetLocalisedName they may be called only after Setup.
double Building::GetProcessingCapacity() const {
    return GetGameManager()->GetAreaCapacity(areaId);
}

double Building::GetProcessingRate() const {
    return GetGameManager()->GetAreaProcessingRate(areaId);
}

double Building::GetInitialFrequency() const {
    return GetGameManager()->GetAreaInitialFrequency(areaId);
}

double Building::GetProductValueNoRV() const {
    return GetGameManager()->GetAreaProductValue(areaId, false);
}

float Building::GetPercentageOfCompletedUpgrades() const {
    return GetGameManager()->GetAreaUpgradeCompletionPercentage(areaId);
}

// Visitors

void Building::JoinBuilding(Character& joiningCharacter) {
    joiningCharacter.InterruptActions(joinActivityGraph, *this, nullptr);
}

std::vector<Engine::Handle<Queue>> Building::GetActiveQueues() const {
    std::vector<Engine::Handle<Queue>> active;
    for (const auto& queue : queues) {
        if (queue && queue->GetGameObject().IsActiveInHierarchy()) active.push_back(queue);
    }
    return active;
}

Engine::Handle<Queue> Building::GetRoomiestQueue() const {
    Engine::Handle<Queue> roomiest;
    for (const auto& queue : queues) {
        if (!queue || !queue->GetGameObject().IsActiveInHierarchy()) continue;
        // A strict comparison, so the earlier queue wins a tie: with room for 2, 3 and 3 the
        // second is returned. A queue with no room is not considered, even when it is the only
        // one.
        if (queue->GetPotentialSpaces() > 0 &&
            (!roomiest || queue->GetPotentialSpaces() > roomiest->GetPotentialSpaces())) {
            roomiest = queue;
        }
    }
    return roomiest;
}

Engine::Handle<Queue> Building::GetAvaliableQueue() const {
    if (const auto roomiest = GetRoomiestQueue()) return roomiest;
    // Only a queue that is switched on now can take the character. They are counted rather than gathered, as this is
    // asked every frame.
    const auto isActive = [](const Engine::Handle<Queue>& queue) {
        return queue && queue->GetGameObject().IsActiveInHierarchy();
    };
    const auto active = std::ranges::count_if(queues, isActive);
    if (active == 0) return nullptr;
    // A position among the active queues only, from 0 up to one less than their count, not an
    // index into `queues`.
    auto chosen = TovikExtensions::GetGenerator().Range(0, static_cast<int>(active));
    for (const auto& queue : queues) {
        // The && leaves `chosen` alone for inactive queues. With the second of three switched off
        // and `chosen` at 1, the first lowers it to 0, the second is skipped and the third is
        // returned.
        if (isActive(queue) && chosen-- == 0) return queue;
    }
    return nullptr;
}

// Prefers the activity linked to the queue. If that is busy, it picks at random among other free
// ones that nobody queues for; if there is no active link, among all free ones. Null means the
// character has to wait.
Engine::Handle<Activity> Building::GetNextAvailableActivity(const Character& character,
                                                            Engine::Handle<Queue> sourceQueue) {
    // A member list reused between calls, so its contents mean nothing once the call is over.
    availableActivities.clear();
    const auto isOpen = [](const Engine::Handle<Activity>& activity) {
        return activity && activity->GetGameObject().IsActiveInHierarchy() && !activity->IsBusy();
    };
    const auto linked = sourceQueue ? sourceQueue->GetLinkedActivity() : nullptr;
    if (linked && linked->GetGameObject().IsActiveInHierarchy()) {
        // The linked activity is returned without asking GetCanEngageIn; only the alternatives are
        // put to that test.
        if (!linked->IsBusy()) return linked;
        for (const auto& activity : activities) {
            if (!isOpen(activity) || !character.GetCanEngageIn(*activity) || activity == linked) continue;
            const auto queue = GetLinkedQueue(*activity);
            // An activity whose own queue has people waiting is left to them, so that nobody from
            // another line gets in ahead.
            if (!queue || queue->IsEmpty()) availableActivities.push_back(activity);
        }
    } else {
        for (const auto& activity : activities) {
            if (isOpen(activity) && character.GetCanEngageIn(*activity)) availableActivities.push_back(activity);
        }
    }
    return availableActivities.empty() ? nullptr : TovikExtensions::GetGenerator().Pick(availableActivities);
}

Engine::Handle<Queue> Building::GetLinkedQueue(const Activity& activity) const {
    for (const auto& queue : queues) {
        // Queues that are switched off do not count, so an activity linked only to such a queue is
        // treated as having none.
        if (queue && queue->GetGameObject().IsActiveInHierarchy() && queue->GetLinkedActivity() == &activity) {
            return queue;
        }
    }
    return nullptr;
}

// Adds the check beside the one from SetupParts. Inactive queues get it too, so it is in place
// when they are switched on later. Before Setup the list is empty and nothing is added.
void Building::AddWaitDoneDelegate(const std::function<bool(Queue&, Engine::Handle<Character>&)>& check) const {
    for (const auto& queue : queues) {
        if (queue) queue->AddWaitDone(check);
    }
}

bool Building::Queue_OnWaitDone(Queue& queue, Character& character) {
    const auto owner = queue.GetBuilding();
    // With no activity switched on there is nothing to wait for, so the head of the line is let
    // through.
    if (owner && owner->GetTotalActivities() == 0) return true;
    // Only a yes or no: the activity found is not reserved, and a later call may pick another.
    return static_cast<bool>(GetNextAvailableActivity(character, &queue));
}

NavigationTarget Building::GetStandingSpot(int index) const {
    // A negative index, one past the end and an empty slot all lead to the entrance.
    if (index >= 0 && index < static_cast<int>(standingSpots.size())) {
        if (const auto& spot = standingSpots[static_cast<std::size_t>(index)]) return NavigationTarget(*spot);
    }
    return entranceTarget;
}

CustomNavigationTarget Building::GetCustomNavigationTarget(const std::string& customLocation,
                                                           const Actions::ActionContext&) const {
    return customLocations.Find(customLocation);
}

Engine::Handle<AnimationLeader> Building::GetLeader(const std::string& id) const {
    // Of two leaders with one name, the later counts.
    for (auto leader = leaders.rbegin(); leader != leaders.rend(); ++leader) {
        if (*leader && (*leader)->GetName() == id) return *leader;
    }
    return nullptr;
}

// Activities

int Building::GetTotalActivities() const {
    // Counted afresh on each call from what is switched on, whereas activeActivities is a running
    // tally kept by ActivityStarted and ActivityEnded.
    return static_cast<int>(std::ranges::count_if(
        activities, [](const auto& activity) { return activity && activity->GetGameObject().IsActiveInHierarchy(); }));
}

int Building::GetAvailableActivities() const {
    return static_cast<int>(std::ranges::count_if(activities, [](const auto& activity) {
        return activity && activity->GetGameObject().IsActiveInHierarchy() && !activity->IsBusy();
    }));
}

void Building::SetActiveActivities(int value) {
    // An end without a matching start cannot push the tally below zero. After one start and two
    // ends it is 0, so the next start makes it 1 and turns the animator's "on" true again.
    activeActivities = std::max(value, 0);
    if (controller) controller->SetBool("on", activeActivities > 0);
}

void Building::SetActivityDurationOverride(float duration) {
    // -1 or less clears the override. Zero is a real override, which is why the member is an
    // optional and not a number with a special value.
    if (duration > -1) {
        overrideDuration = duration;
    } else {
        overrideDuration.reset();
    }
}

void Building::RefreshActivitiesSpeedMultiplier() const {
    for (const auto& activity : activities) {
        if (activity && activity->GetGameObject().IsActiveInHierarchy()) activity->RefreshSpeedMultiplier();
    }
}

void Building::ResetQueuesAndActivities() const {
    // Searches the children again instead of using the lists from FindParts, so parts added since
    // Setup are reset too, and inactive ones with them.
    for (const auto& queue : GetComponentsInChildren<Queue>(Engine::Inactive::Include)) queue->Reset();
    for (const auto& activity : GetComponentsInChildren<Activity>(Engine::Inactive::Include)) activity->Reset();
}

}  // namespace Game
