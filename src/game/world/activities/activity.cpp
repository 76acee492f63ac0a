/*
 * Gathers characters for a timed activity, starts it once they stand in position, and ends it when
 * its time is up. CharacterEngaged appends to currentCharacters and enables the component; Update
 * then drives the start, the clock and the end. A character's index in that list picks both its
 * graph and its standing spot. Time counts only after StartActivityTimer, which comes separately
 * from the start. Setup must have supplied the building first, because Update neither starts nor
 * ends anything without one.
 */
#include "game/world/activities/activity.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/data/json/boxed_value.h"
#include "game/world/actions/action_data_graph.h"
#include "game/world/activities/queue.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game {

namespace {

/// An activity that has ended takes newcomers again after this long.
constexpr float CoolDownSeconds = 3;

}  // namespace

void Activity::GameObjectReference::Describe(Base::TypeBuilder<GameObjectReference>& type) {
    type.Field("id", &GameObjectReference::id).Field("gameObject", &GameObjectReference::gameObject);
}

// The names are independent of the members: "RequiresAllCharacters" maps to requiresAllCharacters.
// Renaming a member need not change its string.
void Activity::Describe(Base::TypeBuilder<Activity>& type) {
    type.Extends<Engine::Component>()
        .Field("endless", &Activity::endless)
        .Field("startPoint", &Activity::startPoint)
        .Field("mountPoint", &Activity::mountPoint)
        .Field("actionGraphs", &Activity::actionGraphs)
        .Field("showProgressRing", &Activity::showProgressRing)
        .Field("overrideController", &Activity::overrideController)
        .Field("activityAnimator", &Activity::activityAnimator)
        .Field("waypoints", &Activity::waypoints)
        .Field("gameObjects", &Activity::gameObjects)
        .Field("activityDuration", &Activity::activityDuration)
        .Field("RequiresAllCharacters", &Activity::requiresAllCharacters)
        .Method("EnableActivityExternal", &Activity::EnableActivityExternal);
}

void Activity::Setup(Building& owner) {
    SetEnabled(false);
    building = &owner;
    currentDuration = activityDuration;
    activityNavigationTarget = startPoint ? NavigationTarget(*startPoint) : NavigationTarget();
    localCounters.Clear();
    customLocations = CustomLocations(waypoints);
}

void Activity::Reset() {
    SetEnabled(false);
    currentCharacters.clear();
    currentTime = 0;
    activityStarted = false;
    busy = false;
    // Inactive characters are included, so hidden ones go too. Participants that are not below
    // this object are merely forgotten by the clear above.
    for (const auto& character : GetComponentsInChildren<Character>(Engine::Inactive::Include)) {
        Engine::Destroy(&character->GetGameObject());
    }
}

// Taking part

NavigationTarget Activity::CharacterEngaged(Character& character) {
    if (activityAnimator) activityAnimator->SetFloat("speed_multiplier", GetSpeedMultiplier());
    SetEnabled(true);
    activityStarted = false;
    currentTime = 0;
    currentCharacters.push_back(&character);

    // Stays true without a building. A solo activity skips the queues, since its first character
    // fills it anyway.
    bool nobodyComing = true;
    if (!IsSolo() && building) {
        for (const auto& queue : building->GetQueues()) {
            if (queue && !queue->NobodyInRange()) nobodyComing = false;
        }
    }
    const int required = GetNumberOfCharactersRequired();
    // Closes when full, when there are no graphs, or when a partial group is allowed and no queue
    // has anyone in range. With 3 graphs and 2 characters engaged, it closes only if nobody is in
    // range and requiresAllCharacters is false.
    busy = static_cast<int>(currentCharacters.size()) == required || (nobodyComing && !requiresAllCharacters) ||
           required < 1;

    if (showProgressRing) ShowRingOver(character);
    // The newcomer was just appended, so size minus one is its own index: the second to arrive
    // gets spot 1. Solo activities use the start point instead.
    if (required >= 2 && building) return building->GetStandingSpot(static_cast<int>(currentCharacters.size()) - 1);
    return activityNavigationTarget;
}

void Activity::ShowRingOver(const Character& character) {
    const auto controller = building ? building->GetBuildingsController() : nullptr;
    if (controller) rings.Show(controller->GetProgressMeterPrefab(), character);
}

Engine::Handle<Actions::ActionDataGraph> Activity::GetActions(const Character& character) const {
    const int index = GetCharacterIndex(character);
    // One who takes no part (-1), one beyond the last graph and one whose graph slot is empty all
    // end at the throw below.
    if (index >= 0 && index < GetNumberOfCharactersRequired()) {
        if (const auto& graph = actionGraphs[static_cast<std::size_t>(index)]) return graph;
    }
    throw Base::InvalidOperationError("No Action Graph for activity {}, at building {}", GetParentName(),
                                      building ? Base::NameOf(building->GetAreaId()) : std::string());
}

int Activity::GetCharacterIndex(const Character& character) const {
    // By identity: copies of one template share their name.
    const auto found =
        std::ranges::find_if(currentCharacters, [&character](const auto& each) { return each == &character; });
    return found == currentCharacters.end() ? -1 : static_cast<int>(found - currentCharacters.begin());
}

Engine::Handle<Character> Activity::GetFirstCharacter() const {
    return currentCharacters.empty() ? nullptr : currentCharacters.front();
}

Activity::Characters Activity::GetParticipants() const {
    Characters participants;
    for (const auto& character : currentCharacters) {
        if (character) participants.push_back(character);
    }
    return participants;
}

// Running

void Activity::Update() {
    if (building) {
        if (activityStarted) {
            // Tested before paused, so a pause does not hold back a timer that has already run
            // out. The duration is worked out anew on each call, so a changed building multiplier
            // takes effect midway.
            if (!endless && timerStarted && currentTime >= GetActivityDuration()) {
                EndActivity({}, true);
            } else if (!paused) {
                UpdateActivity();
            }
        } else if (busy && !paused) {
            // A vanished character counts as in position, so that it cannot hold up the others.
            const bool inPosition = std::ranges::all_of(
                currentCharacters, [](const auto& character) { return !character || character->IsInPosition(); });
            if (inPosition) StartActivity();
        }
    }
    DropVanishedCharacters();
    // When everyone has gone, the activity reopens at once instead of waiting for the cool-down.
    if (currentCharacters.empty()) BecomeAvailable();
}

void Activity::DropVanishedCharacters() {
    // Walks backwards, so that erasing an entry does not shift those still to be checked.
    for (auto index = static_cast<std::ptrdiff_t>(currentCharacters.size()) - 1; index >= 0; --index) {
        const auto& character = currentCharacters[static_cast<std::size_t>(index)];
        bool gone = !character;
        // Being inactive is not enough to be dropped: a character directly below this activity or
        // the characters root still takes part. Inactive under any other parent, it is gone.
        if (!gone && !character->GetGameObject().IsActiveInHierarchy()) {
            const auto parent = character->GetGameObject().GetParent();
            gone = parent != &GetGameObject() && parent != Character::GetCharactersRoot();
        }
        if (gone) currentCharacters.erase(currentCharacters.begin() + index);
    }
}

void Activity::StartActivity() {
    localCounters.Clear();
    // Set first, so that a graph which starts the timer at once is not undone.
    activityStarted = true;
    timerStarted = false;
    for (const auto& character : GetParticipants()) {
        character->SetAnimationSpeedMultiplier(GetSpeedMultiplier());
        character->SetActivityOverrideAnimator(overrideController);
        character->StartActivity(*this);
    }
    // Raised after the loop, so listeners find every participant already told to start.
    ActivityStarted.Raise(*this);
    if (building) building->ActivityStarted();
}

void Activity::StartActivityTimer() {
    // currentTime is left alone, so a timer started again after CancelTimer goes on from where it
    // stood.
    timerStarted = true;
    // Replaces what Setup or SetDuration stored. GetActivityDuration falls back on this value when
    // the building gives no override.
    if (building) currentDuration = static_cast<float>(building->GetOverrideActivityDuration());
}

void Activity::EnableActivityExternal() {
    ActivityEnabled.Raise(*this);
    if (activityAnimator) activityAnimator->SetBool("on", true);
    StartActivityTimer();
}

void Activity::UpdateActivity() {
    // 5 of 20 seconds shows as 0.25. An endless activity runs past its duration, and the clamp
    // then keeps the ring full.
    if (showProgressRing) rings.SetProgress(std::clamp(currentTime / GetActivityDuration(), 0.0f, 1.0f));
    if (!timerStarted || !building) return;
    float gain = 1;
    // The speedup makes the clock run faster: with a gain of 2, a frame of 0.05 seconds counts as
    // 0.1. A building that overrides the duration keeps plain time.
    if (!building->IsOverridingDuration()) {
        const auto controller = building->GetBuildingsController();
        gain = controller ? controller->GetCombinedSpeedupMultipler() : 1.0f;
    }
    currentTime += Engine::Time::GetDeltaTime() * gain;
}

void Activity::RefreshSpeedMultiplier() {
    for (const auto& character : GetParticipants()) character->SetAnimationSpeedMultiplier(GetSpeedMultiplier());
}

void Activity::EndActivity(const std::string& upgradeId, bool processProduct) {
    // Taken before anything calls out, because the calls below may change currentCharacters.
    const Characters participants = GetParticipants();
    if (building && building->IsInitialised() && processProduct) {
        const auto gameManager = building->GetGameManager();
        for (const auto& character : participants) {
            gameManager->ProcessProduct(building->GetAreaId(), 1, character, 0, upgradeId);
        }
    }
    if (activityAnimator) activityAnimator->SetBool("on", false);
    if (showProgressRing) rings.HideAll();
    localCounters.Clear();

    // Both counts matter. If one of two participants has vanished, the list still holds 2 entries
    // and the activity ends instead of repeating; if a lone one has vanished, front is not
    // touched.
    if (currentCharacters.size() == 1 && participants.size() == 1 && participants.front()->GetShouldRepeatActivity()) {
        Repeat(*participants.front());
        return;
    }
    // activityStarted and timerStarted stay set here. The next CharacterEngaged clears the first
    // and the next StartActivity the second.
    SetEnabled(false);
    for (const auto& character : participants) {
        // The snapshot may hold a character that vanished during the calls made since it was
        // taken.
        if (!character) continue;
        if (building) character->FinishedActivity(*building, *this);
        character->SetActivityOverrideAnimator(nullptr);
        character->SetAnimationSpeedMultiplier(1);
    }
    ActivityEnded.Raise(*this);
    if (building) building->ActivityEnded();
    // Until this fires, busy stays set and the participants stay listed, so newcomers are kept out
    // and overrides can still reach those who took part.
    coolDown = CallAfter(CoolDownSeconds, [this] { BecomeAvailable(); });
}

void Activity::Repeat(Character& character) {
    // The participant stays, so that its graph is found again; the timer waits for that graph to start it.
    timerStarted = false;
    // busy and activityStarted stay true, so Update carries on without a new engagement, and
    // StartActivity is not run again.
    currentTime = 0;
    ActivityEnded.Raise(*this);
    if (building) building->ActivityEnded();
    character.RepeatActivity(*this);
}

void Activity::BecomeAvailable() {
    busy = false;
    // Called before the list is cleared, so an override can still see who was listed.
    OnBecomeAvailable();
    currentCharacters.clear();
}

// Durations

float Activity::GetActivityDuration() const {
    if (!building) return currentDuration;
    // An override replaces currentDuration, and the multiplier applies to either: 20 seconds at
    // 0.5 become 10.
    return building->GetDurationMultiplier() * building->GetOverrideDuration().value_or(currentDuration);
}

float Activity::GetSpeedMultiplier() const {
    const auto controller = building ? building->GetBuildingsController() : nullptr;
    // Designed length over actual length, times the speedup: 20 designed, 10 actual and a speedup
    // of 1.5 give 3.
    return activityDuration / GetActivityDuration() * (controller ? controller->GetCombinedSpeedupMultipler() : 1.0f);
}

// Places and names

Engine::Handle<Engine::GameObject> Activity::GetGameObjectById(const std::string& id) const {
    // With duplicate ids the first entry wins.
    for (const auto& reference : gameObjects) {
        if (reference.id == id) return reference.gameObject;
    }
    throw Base::KeyNotFoundError("The activity {} of {} has no reference to the '{}' game object", GetName(),
                                 building ? building->GetName() : std::string(), id);
}

CustomNavigationTarget Activity::GetCustomNavigationTarget(const std::string& customLocation,
                                                           const Actions::ActionContext&) const {
    return customLocations.Find(customLocation);
}

std::string Activity::GetIconName() const {
    std::string name = GetName();
    // Cuts at the first space, then at the first underscore: "Desk_2 (1)" becomes "Desk". When
    // neither occurs, find returns npos and substr keeps the whole name.
    name = name.substr(0, name.find(' '));
    return name.substr(0, name.find('_'));
}

std::string Activity::GetParentName() const {
    const auto parent = GetGameObject().GetParent();
    return parent ? parent->GetName() : std::string();
}

// Saving

SaveData Activity::GetSaveData() const {
    SaveData data;
    AddSaveData(data);
    return data;
}

void Activity::AddSaveData(SaveData& data) const {
    if (static_cast<int>(currentCharacters.size()) != GetNumberOfCharactersRequired()) {
        // An incomplete group is not saved. Removing the key also clears an entry that data
        // already held when it was passed in.
        data.Remove("Characters");
        return;
    }
    SaveCharacters(currentCharacters, data);
}

int Activity::PeopleInActivityAtStart(const SaveData& data) {
    return CountSavedCharacters(data);
}

}  // namespace Game
