/*
 * Runs a waiting line in two stages: Enqueue puts a character among the arrivals in tmpCharacters
 * and sends it to the last slot, and UpdateArrivals later moves it into characters or turns it
 * away if the line is full. LateUpdate drives everything: the head's wait on each frame, arrivals
 * and stragglers only on a slower secondary pass. When the wait is over and the checks agree, the
 * head is taken out and FinishedWaiting is raised. The component disables itself when both lists
 * are empty and is enabled again by new characters. SetUp has to come first, as it lays out the
 * slots. A variant scatters the slots at random.
 */
#include "game/world/activities/queue.h"

#include <algorithm>

#include "base/field_range.h"
#include "engine/camera/spline_path.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/navigation.h"
#include "framework/data/json/boxed_value.h"
#include "framework/utilities/extensions/tovik_extensions.h"
#include "game/world/activities/activity.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"

namespace Game {
namespace {

/// How far the random spots look for ground.
constexpr float randomSampleDistance = 15;
/// Seconds between secondary passes, drawn anew each time so that queues do not all pass in the same frame.
constexpr float shortestUpdateTime = 0.2f;
constexpr float longestUpdateTime = 0.3f;
/// The shortest wait at the head, in seconds, whatever the scene says.
constexpr float shortestWaitTime = 1.0f;
/// An arrival within this many spacings of the end of the line joins it.
constexpr float joinReachInSpacings = 2;
/// How far the line of a queue that is made a path runs, straight ahead.
constexpr float defaultPathLength = 2.5f;

float DrawUpdateTime() {
    return TovikExtensions::GetGenerator().Range(shortestUpdateTime, longestUpdateTime);
}

void RemoveOne(Queue::Characters& characters, const Character& character) {
    const auto found = std::ranges::find_if(characters, [&](const auto& entry) { return entry.Get() == &character; });
    if (found != characters.end()) characters.erase(found);
}

bool Contains(const Queue::Characters& characters, const Character& character) {
    return std::ranges::any_of(characters, [&](const auto& entry) { return entry.Get() == &character; });
}

}  // namespace

// The walk sees a snapshot, so callbacks may add to or remove from the list without invalidating
// the iteration. What they change shows up in the next walk.
template <class T, class Walk>
void Queue::WalkOver(const std::vector<T>& list, WalkCopy<T>& copy, Walk walk) {
    if (copy.inUse) {
        const std::vector<T> own(list.begin(), list.end());
        walk(own);
        return;
    }
    copy.items.assign(list.begin(), list.end());
    copy.inUse = true;
    // A destructor frees the copy even if the walk throws; otherwise inUse would stay set and
    // later walks would each allocate. Clearing a vector keeps its capacity.
    struct Release {
        WalkCopy<T>& copy;
        ~Release() {
            copy.items.clear();
            copy.inUse = false;
        }
    } release{copy};
    walk(std::as_const(copy.items));
}

void Queue::Describe(Base::TypeBuilder<Queue>& type) {
    type.Extends<Engine::Component>()
        .Field("showProgressRing", &Queue::showProgressRing)
        .Field("waitTime", &Queue::waitTime)
        .Field("numSpaces", &Queue::numSpaces, Base::InRange(0, mostSpaces))
        .Field("spacing", &Queue::spacing)
        .Field("path", &Queue::path)
        .Field("linkedActivity", &Queue::linkedActivity);
}

void Queue::Awake() {
    // A line that wakes late may have been given characters already.
    if (IsDeserted()) SetEnabled(false);
}

// The first building given is kept. The object is moved onto the navigation mesh before the slots
// are laid out, because their places are measured from it.
void Queue::SetUp(Building& myBuilding) {
    if (!building) building = &myBuilding;
    navigationTarget = NavigationTarget(GetTransform());
    if (navigationTarget.IsOnNavmesh()) GetTransform().SetPosition(navigationTarget.GetPosition());
    waitTime = std::max(waitTime, shortestWaitTime);
    PrecachePositions();
}

void Queue::SetSize(int value) {
    numSpaces = value;
    PrecachePositions();
}

// Past the end of the path the line goes straight on in its final direction. On a path 2.5 long
// with a spacing of 1.5, slot 1 is at 1.5 and slot 2, at 3, lies 0.5 beyond the end.
NavigationTarget Queue::PlaceSlot(float distance) const {
    if (path) {
        const float length = path->GetLength();
        const Base::Quat along = path->GetOrientationAtDistance(std::min(distance, length));
        Base::Vec3 position;
        if (distance > length) {
            position = path->GetPositionAtDistance(length) + (along * Base::Forward) * (distance - length);
        } else {
            position = path->GetPositionAtDistance(distance);
        }
        // Turned about, so that those waiting look towards the head.
        return {position, along * Base::AngleAxis(180, Base::Up)};
    }
    const Engine::Transform& transform = GetTransform();
    return {transform.GetPosition() + transform.GetForward() * distance, Base::LookRotation(-transform.GetForward())};
}

void Queue::PrecachePositions() {
    const auto count = static_cast<std::size_t>(std::max(numSpaces, 0));
    // Only a new count causes a rebuild. Moving the object or changing its path later leaves the
    // slots where they were.
    if (slots.size() == count) return;
    slots.clear();
    for (std::size_t i = 0; i < count; ++i) {
        // Slot 0 is kept even off the ground, as there is no earlier place to fall back on.
        NavigationTarget slot = PlaceSlot(spacing * static_cast<float>(i));
        // A line that would run on past the walkable ground ends at its last place there, where the rest then wait:
        // nobody can be sent to a place off the ground.
        if (!slot.IsOnNavmesh() && !slots.empty()) slot = NavigationTarget(slots.back(), slot.GetRotation());
        slots.push_back(slot);
    }
}

const NavigationTarget& Queue::GetSlot(int index) const {
    if (index < 0 || index >= static_cast<int>(slots.size())) {
        throw Base::ArgumentOutOfRangeError("{} has no slot {}, only {}", GetPath(), index, slots.size());
    }
    return slots[static_cast<std::size_t>(index)];
}

// With 5 slots, 3 characters give slot 3, and 5 or more give slot 4. Without slots this throws.
const NavigationTarget& Queue::GetNextSlot() const {
    return GetSlot(std::min(static_cast<int>(characters.size()), static_cast<int>(slots.size()) - 1));
}

Engine::Handle<Character> Queue::Peek() const {
    if (characters.empty()) throw Base::ArgumentOutOfRangeError("{} is empty", GetPath());
    return characters.front();
}

void Queue::SendToEntry(Character& character) const {
    character.SetDestination(GetLastSlot(), Base::LookRotation(-GetTransform().GetForward()));
}

// Space is not checked here but when the character gets near. A repeated call for one that is
// still arriving does nothing.
void Queue::Enqueue(Character& character) {
    if (Contains(tmpCharacters, character)) return;
    tmpCharacters.push_back(&character);
    SendToEntry(character);
    SetEnabled(true);
}

void Queue::EnqueueInternal(Character& character) {
    if (characters.empty()) {
        time = 0;
        ResetUpdateTime();
        SetEnabled(true);
    }
    characters.push_back(&character);
    character.SetDestination(GetSlot(static_cast<int>(characters.size()) - 1));
}

void Queue::ResetUpdateTime() {
    updateTime = 0;
    targetUpdateTime = DrawUpdateTime();
}

// Call this once per frame, as it also advances the clock. With a target of 0.25 and frames of
// 0.1, three calls bring the clock to 0.3 and the fourth answers true.
bool Queue::TakeSecondaryPass() {
    if (updateTime >= targetUpdateTime) {
        ResetUpdateTime();
        return true;
    }
    updateTime += Engine::Time::GetDeltaTime();
    return false;
}

void Queue::LateUpdate() {
    // Characters that have been destroyed leave no gap, and a head that has gone takes its ring with it.
    const bool headGone = !characters.empty() && !characters.front();
    std::erase_if(characters, [](const auto& character) { return !character; });
    if (headGone) {
        rings.HideAll();
        progressRingCreated = false;
        // The next in line becomes the head and waits its full time.
        time = 0;
    }
    std::erase_if(tmpCharacters, [](const auto& character) { return !character; });
    if (IsDeserted()) {
        SetEnabled(false);
        return;
    }
    const bool secondaryPass = TakeSecondaryPass();
    if (!characters.empty()) {
        UpdateHead();
        if (secondaryPass) BringStragglers();
    }
    if (secondaryPass) UpdateArrivals();
}

void Queue::UpdateHead() {
    const Engine::Handle<Character> head = characters.front();
    const bool inPosition = head->IsInPosition();
    if (showProgressRing && inPosition) {
        if (!progressRingCreated && building && building->GetBuildingsController()) {
            rings.Show(building->GetBuildingsController()->GetProgressMeterPrefab(), *head);
            progressRingCreated = true;
        }
    } else {
        progressRingCreated = false;
    }
    if (paused || !inPosition) return;

    // Time counts only while the head is in position and the queue is not paused; an interruption
    // keeps what has been waited so far. The checks are first asked on a frame after the wait has
    // filled.
    if (time < waitTime) {
        time += Engine::Time::GetDeltaTime();
        if (showProgressRing) rings.SetProgress(std::clamp(time / waitTime, 0.0f, 1.0f));
        return;
    }
    Engine::Handle<Character> leaving = head;
    if (!MayLeave(leaving)) return;
    // The group must be complete before anyone goes. If 4 are required and 1 is in the activity, 2
    // in the line are too few and 3 are enough. Arrivals do not count.
    if (linkedActivity && !linkedActivity->IsSolo() && linkedActivity->RequiresAllCharacters()) {
        const auto together = characters.size() + linkedActivity->GetCurrentCharacters().size();
        if (static_cast<int>(together) < linkedActivity->GetNumberOfCharactersRequired()) return;
    }
    // Takes out the front of the line even if a check has named someone else; that only changes
    // who is reported. Handlers of the event find the line already shortened.
    Dequeue();
    time = 0;
    if (building && leaving) FinishedWaiting.Raise(*building, *this, *leaving);
}

bool Queue::MayLeave(Engine::Handle<Character>& head) {
    bool mayLeave = true;
    // Over a copy, as a check may add another.
    WalkOver(invocationList, checksCopy, [&](const std::vector<WaitDoneDelegate>& checks) {
        // The check stands before the && so that every one is called, even after another has
        // refused. With no checks the head may leave.
        for (const WaitDoneDelegate& check : checks) mayLeave = check(*this, head) && mayLeave;
    });
    return mayLeave;
}

void Queue::BringCharacterHere(int idx) const {
    // This also rejects a negative index, which the test below would let through.
    const NavigationTarget& slot = GetSlot(idx);
    if (idx >= static_cast<int>(characters.size())) {
        throw Base::ArgumentOutOfRangeError("{} has nobody at place {}, only {}", GetPath(), idx, characters.size());
    }
    if (const auto& character = characters[static_cast<std::size_t>(idx)]) character->SetDestination(slot);
}

void Queue::BringStragglers() const {
    const Characters present = characters;
    for (std::size_t i = 0; i < present.size() && i < slots.size(); ++i) {
        const auto& character = present[i];
        if (character && !character->IsInPosition() && character->GetAgentHasStopped()) {
            character->SetDestination(slots[i]);
        }
    }
}

void Queue::UpdateArrivals() {
    WalkOver(tmpCharacters, charactersCopy, [&](const Characters& arrivals) { UpdateArrivals(arrivals); });
}

void Queue::UpdateArrivals(const Characters& arrivals) {
    // Squared, to match the squared distances below: a spacing of 1.5 gives 9, a reach of 3 units.
    const float reach = joinReachInSpacings * joinReachInSpacings * spacing * spacing;
    for (auto i = arrivals.size(); i-- > 0;) {
        const Engine::Handle<Character> arrival = arrivals[i];
        // A handler called earlier in this walk may have removed the arrival, which the snapshot
        // would not show.
        if (!arrival || !Contains(tmpCharacters, *arrival)) continue;
        const Base::Vec3 position = arrival->GetTransform().GetPosition();
        const bool isNear = Base::SqrMagnitude(position - GetLastSlot().GetPosition()) <= reach ||
                            Base::SqrMagnitude(position - GetNextSlot().GetPosition()) <= reach;
        if (isNear) {
            if (HasSpace()) {
                EnqueueInternal(*arrival);
                // Still among the arrivals at this point, so an Enqueue of the same character from
                // a handler is ignored.
                QueueJoined.Raise(*this, *arrival);
                RemoveOne(tmpCharacters, *arrival);
            } else {
                // Removed before the event, so that a handler can enqueue the character again.
                RemoveOne(tmpCharacters, *arrival);
                QueueNotJoined.Raise(*this, *arrival);
            }
        } else if (arrival->GetAgentHasStopped()) {
            SendToEntry(*arrival);
        }
    }
}

void Queue::Dequeue() {
    if (characters.empty()) return;
    characters.erase(characters.begin());
    if (IsDeserted()) SetEnabled(false);
    if (showProgressRing) rings.HideAll();
    // With a linked activity that needs more than one character, the rest are not moved up here.
    if (!linkedActivity || linkedActivity->GetNumberOfCharactersRequired() == 1) UpdatePositions();
}

void Queue::UpdatePositions() {
    const Characters present = characters;
    for (std::size_t i = 0; i < present.size() && i < slots.size(); ++i) {
        if (present[i]) present[i]->StepToDestination(slots[i]);
    }
}

void Queue::RemoveCharacterFromQueue(const Character& character) {
    RemoveOne(characters, character);
    RemoveOne(tmpCharacters, character);
    if (IsDeserted()) SetEnabled(false);
}

Queue::Characters Queue::ForceRemove() {
    // Emptying the arrivals first lets the last Dequeue find the queue deserted and disable it.
    // The loop relies on each Dequeue taking one character out, which an override must keep to.
    Characters removed = std::exchange(tmpCharacters, {});
    removed.insert(removed.end(), characters.begin(), characters.end());
    while (!characters.empty()) Dequeue();
    return removed;
}

void Queue::Reset() {
    time = 0;
    SetEnabled(false);
    characters.clear();
    tmpCharacters.clear();
}

bool Queue::NobodyInRange() const {
    // The length of the whole line, 6 for 4 places at 1.5, but measured from each character's own
    // slot. An empty line answers true.
    const float range = spacing * static_cast<float>(GetSize());
    for (std::size_t i = 0; i < characters.size() && i < slots.size(); ++i) {
        const auto& character = characters[i];
        if (character && Base::Distance(character->GetTransform().GetPosition(), slots[i].GetPosition()) <= range) {
            return false;
        }
    }
    return true;
}

void Queue::SetPath() {
    if (path) return;
    path = GetGameObject().AddComponent<Engine::SplinePath>();
    path->SetWaypoints({Base::Vec3(0, 0, 0), Base::Vec3(0, 0, defaultPathLength)}, {Base::Forward, Base::Forward});
}

SaveData Queue::GetSaveData() const {
    SaveData data;
    AddSaveData(data);
    return data;
}

// Arrivals are not saved.
void Queue::AddSaveData(SaveData& data) const {
    SaveCharacters(characters, data);
}

int Queue::PeopleInActivityAtStart(const SaveData& data) {
    return CountSavedCharacters(data);
}

void QueueWithRandomPositions::Describe(Base::TypeBuilder<QueueWithRandomPositions>& type) {
    type.Extends<Queue>().Field("randomRadius", &QueueWithRandomPositions::randomRadius);
}

// Unlike the base version, this draws new spots on every call, even for an unchanged count.
// Drawing the distance evenly crowds the spots towards the centre. Where no ground is found
// nearby, the slot falls back to the object's own position.
void QueueWithRandomPositions::PrecachePositions() {
    Base::Random& random = TovikExtensions::GetGenerator();
    const Engine::Transform& transform = GetTransform();
    slots.clear();
    for (int i = 0; i < GetSize(); ++i) {
        const Base::Vec3 direction = Base::AngleAxis(random.Range(0.0f, 360.0f), Base::Up) * Base::Right;
        const Base::Vec3 point = transform.GetPosition() + direction * random.Range(0.0f, randomRadius);
        const auto sampled = Engine::GetNavigation().SamplePosition(point, randomSampleDistance);
        NavigationTarget slot(GetNavigationTarget(), transform.GetRotation());
        if (sampled) {
            slot.SetPosition(*sampled);
            slot.SetIsOnNavmesh(true);
        } else {
            slot.SetPosition(transform.GetPosition());
        }
        slots.push_back(slot);
    }
}

void QueueWithRandomPositions::Enqueue(Character& character) {
    // Must come before the base call, after which the queue is no longer deserted. Drawing again
    // with others present would move the slots away from under them.
    if (IsDeserted()) PrecachePositions();
    Queue::Enqueue(character);
}

}  // namespace Game
