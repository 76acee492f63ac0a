/*
 * Carries out the steps that send or place a character and link it to queues, activities and
 * exits. Moving and teleporting share the helpers that turn an authored location into a place, and
 * custom names are resolved by asking the exit, building, activity and character in turn. Walking
 * steps set a destination in Begin and watch for arrival in Update. The queue step has no Update:
 * it subscribes to the queue's events and must drop them in End.
 */
#include "game/world/actions/movement_nodes.h"

#include <algorithm>

#include "base/errors.h"
#include "engine/core/transform.h"
#include "game/world/activities/activity.h"
#include "game/world/activities/queue.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/vehicles/world_exit_controller.h"

namespace Game::Actions {
namespace {

// The comparison is strict: at 0.49 the character has arrived, at exactly 0.5 it has not.
constexpr float arrivalDistance = 0.5f;

// Needs an activity in the context, and a start point on it, since both are dereferenced.
Engine::Transform& StartPoint(const ActionContext& context) {
    return *context.activity->GetStartPoint();
}

Engine::Transform& MountPoint(const ActionContext& context) {
    return *context.activity->GetMountPoint();
}

// The character's index in the activity selects the building's spot, so the context must hold
// both: index 2 asks for standing spot 2.
NavigationTarget StandingSpot(const ActionContext& context) {
    return context.building->GetStandingSpot(context.activity->GetCharacterIndex(*context.character));
}

}  // namespace

// The first to give a target wins, and those after it are not asked. Callbacks are gathered on the
// way even from those without a target: if the building gives only a callback and the activity a
// callback and a target, the result has the activity's target and both callbacks, the building's
// first. On return the target is set; otherwise this throws.
ResolvedLocation ResolveCustomLocation(const std::string& customLocation, const ActionContext& context) {
    ResolvedLocation resolved;
    const auto ask = [&](const CustomNavigationTarget& answer) {
        if (answer.onArrived) resolved.onArrived.push_back(answer.onArrived);
        if (answer.target) resolved.target = answer.target;
        return answer.target.has_value();
    };
    const Character& character = *context.character;
    // An exit controller is asked first, if the character has one, and so takes precedence over
    // the building and activity for the same name.
    if (const auto exit = character.GetCurrentExitController();
        exit && ask(exit->GetCustomNavigationTarget(customLocation, context))) {
        return resolved;
    }
    if (context.building && ask(context.building->GetCustomNavigationTarget(customLocation, context))) return resolved;
    if (context.activity && ask(context.activity->GetCustomNavigationTarget(customLocation, context))) return resolved;
    if (ask(character.GetCustomNavigationTarget(customLocation, context))) return resolved;
    throw Base::ArgumentError("Nothing is handling custo location '" + customLocation + "'");
}

void RuntimeActionMoveToPoint::Begin() {
    RuntimeAction::Begin();
    switch (settings.moveToLocation) {
        case Locations::Start: destination = NavigationTarget(StartPoint(context)); break;
        case Locations::Activity: destination = NavigationTarget(context.activity->GetTransform()); break;
        case Locations::Mount: destination = NavigationTarget(MountPoint(context)); break;
        case Locations::StandingPoint: destination = StandingSpot(context); break;
        case Locations::Custom: {
            ResolvedLocation resolved = ResolveCustomLocation(settings.customLocation, context);
            destination = resolved.target;
            // Appended to the member list, which End empties. Without that, a second run would
            // call the callbacks of the first again.
            std::ranges::move(resolved.onArrived, std::back_inserter(onArrivedCallback));
            break;
        }
        // Drops a destination left from an earlier run, so that the check below sends the
        // character nowhere and Update falls back to the start point.
        default: destination.reset(); break;
    }
    if (destination) context.character->SetDestination(*destination);
}

void RuntimeActionMoveToPoint::Update() {
    // Only gives the distance check something to measure against; the character is not sent there.
    if (!destination) destination = NavigationTarget(StartPoint(context));
    // Arrival is handled once: later updates while the character is still near must not run the
    // callbacks again.
    if (IsComplete()) return;
    if (Base::Distance(context.character->GetTransform().GetPosition(), destination->GetPosition()) < arrivalDistance) {
        Complete();
        // Loops over a copy, because a callback that leads to End would clear the member list in
        // the middle of the loop.
        for (const auto& arrived : std::vector(onArrivedCallback)) arrived(context);
    }
}

void RuntimeActionMoveToPoint::End() {
    RuntimeAction::End();
    onArrivedCallback.clear();
}

void RuntimeActionTeleport::Act() {
    std::optional<std::pair<Base::Vec3, Base::Quat>> pose;
    switch (settings.teleportLocation) {
        case Locations::Start:
            pose.emplace(StartPoint(context).GetPosition(), StartPoint(context).GetRotation());
            break;
        case Locations::Activity:
            pose.emplace(context.activity->GetTransform().GetPosition(),
                         context.activity->GetTransform().GetRotation());
            break;
        case Locations::Mount:
            pose.emplace(MountPoint(context).GetPosition(), MountPoint(context).GetRotation());
            break;
        case Locations::StandingPoint:
            // The spot gives the place and the activity's start point the facing, so this case
            // needs the start point as well.
            pose.emplace(StandingSpot(context).GetPosition(), StartPoint(context).GetRotation());
            break;
        case Locations::Custom: {
            // The target can be dereferenced below because ResolveCustomLocation throws when it
            // finds none. The arrival callbacks are not run by a teleport.
            const auto target = ResolveCustomLocation(settings.customLocation, context).target;
            pose.emplace(target->GetPosition(), target->GetRotation());
            break;
        }
        default: break;
    }
    if (pose) context.character->ResetAgentPosition(pose->first, pose->second);
}

// The destination is drawn at construction, so the building and its controller must be there by
// then, and Begin only sends the character to the spot already chosen.
RuntimeActionReachRandomDestination::RuntimeActionReachRandomDestination(const Settings&, const ActionContext& context)
    : RuntimeAction(context), navigationTarget(context.building->GetBuildingsController()->GetRandomDestination()) {}

void RuntimeActionReachRandomDestination::Begin() {
    RuntimeAction::Begin();
    context.character->SetDestination(navigationTarget);
}

void RuntimeActionReachRandomDestination::Update() {
    if (context.character->IsInPosition()) Complete();
}

void RuntimeActionMount::Act() {
    Engine::Transform& mount = MountPoint(context);
    // Placed before it is parented: keeping the world pose then preserves exactly this position,
    // and the character moves with the mount from there on.
    context.character->ResetAgentPosition(mount.GetPosition(), mount.GetRotation());
    context.character->GetGameObject().SetParent(&mount.GetGameObject(), Engine::Keep::WorldPose);
}

void RuntimeActionJoinQueue::Begin() {
    RuntimeAction::Begin();
    queue = context.building->GetAvaliableQueue();
    joined = false;
    // With no queue the step completes at once, and joined, just reset, sends it out by "False".
    if (!queue) {
        Complete();
        return;
    }
    // Subscribed before Enqueue, so that an answer raised during that call is not missed.
    queue->QueueJoined.Add(this, &RuntimeActionJoinQueue::OnQueueJoined);
    queue->QueueNotJoined.Add(this, &RuntimeActionJoinQueue::OnQueueNotJoined);
    queue->FinishedWaiting.Add(this, &RuntimeActionJoinQueue::OnFinishedWaiting);
    queue->Enqueue(*context.character);
}

void RuntimeActionJoinQueue::End() {
    RuntimeAction::End();
    // The subscriptions point at this action, so they must go when it ends, even while the
    // character is still in line.
    Unsubscribe();
}

void RuntimeActionJoinQueue::Unsubscribe() {
    if (!queue) return;
    queue->QueueJoined.Remove(this, &RuntimeActionJoinQueue::OnQueueJoined);
    queue->QueueNotJoined.Remove(this, &RuntimeActionJoinQueue::OnQueueNotJoined);
    queue->FinishedWaiting.Remove(this, &RuntimeActionJoinQueue::OnFinishedWaiting);
}

// A queue raises its events for whoever is in it, so each handler first checks by address that
// both the queue and the character are its own. The handles are tested before they are
// dereferenced.
bool RuntimeActionJoinQueue::IsMine(const Queue& from, const Character& who) const {
    return queue && &from == &*queue && context.character && &who == &*context.character;
}

void RuntimeActionJoinQueue::OnQueueJoined(Queue& from, Character& who) {
    if (!IsMine(from, who)) return;
    // In a building without activities, joining the line counts as the visit. The action goes on
    // either way, until the wait is over.
    if (context.building->GetTotalActivities() <= 0)
        context.character->AddToAreasVisited(context.building->GetAreaId());
}

void RuntimeActionJoinQueue::OnQueueNotJoined(Queue& from, Character& who) {
    if (!IsMine(from, who)) return;
    joined = false;
    Complete();
}

// Sets joined before completing, so that ChoosePort gives "True" once the step is left.
void RuntimeActionJoinQueue::OnFinishedWaiting(Building&, Queue& from, Character& who) {
    if (!IsMine(from, who)) return;
    joined = true;
    Complete();
}

void RuntimeActionEngageInActivity::Begin() {
    RuntimeAction::Begin();
    Character& character = *context.character;
    entrance = context.building->GetEntrance();
    // The character heads for the entrance whether or not it gets a place, as Update waits for its
    // arrival there.
    character.SetDestination(entrance);
    if (context.building->GetAvailableActivities() >= 1) {
        if (const auto activity = context.building->GetNextAvailableActivity(character, {})) {
            const auto& taking = activity->GetCurrentCharacters();
            // A character already in the activity is not engaged a second time. Its
            // activityDestination then stays empty, and Update sends it no further than the
            // entrance.
            if (std::ranges::find(taking, context.character) == taking.end()) {
                activityDestination = activity->CharacterEngaged(character);
            }
            return;
        }
    }
    // Reached when no activity is free, and also when one was counted but none was offered to this
    // character.
    character.FailedToJoinActivity(*context.building);
}

void RuntimeActionEngageInActivity::Update() {
    Character& character = *context.character;
    // The agent has stopped short of the entrance, so it is sent there again; without this the
    // step could wait forever.
    if (!entranceReached && !character.IsInPosition() && character.GetAgentHasStopped()) {
        character.SetDestination(entrance);
        return;
    }
    if (character.IsInPosition() && !entranceReached) {
        Complete();
        // Makes arrival count once. The character is next in position at its activity place, which
        // must not complete the step again.
        entranceReached = true;
        if (activityDestination) character.SetDestination(*activityDestination);
    }
}

void RuntimeActionAddBuildingToAreasVisited::Act() {
    // Recorded before the search, so that the choice of the next building can already take this
    // visit into account.
    context.character->AddToAreasVisited(context.building->GetAreaId());
    context.character->SearchNextBuilding();
}

void RuntimeActionStartActivityTimer::Act() {
    context.activity->StartActivityTimer();
}

void RuntimeActionEndActivity::Act() {
    context.activity->EndActivity({}, true);
}

void RuntimeActionEnableActivity::Act() {
    context.activity->EnableActivityExternal();
}

void RuntimeActionEnableGameObject::Act() {
    // The id must name an object of the activity, as the result is dereferenced directly.
    context.activity->GetGameObjectById(settings.id)->SetActive(settings.enable);
}

void RuntimeActionExitWorld::Act() {
    Character& character = *context.character;
    // Ends the character's own current activity, which need not be the one in the context, before
    // an exit is chosen.
    if (const auto activity = character.GetCurrentActivity()) activity->EndActivity({}, false);
    switch (settings.selectionCriteria) {
        case Criteria::HighestPriorityClosest: character.ExitWorld(); break;
        case Criteria::Id: character.ExitWorld(settings.id); break;
        // The flag tells the two priority choices apart: false picks at random among exits of that
        // priority, true picks the closest.
        case Criteria::SpecificPriorityRandom: character.ExitWorld(settings.priority, false); break;
        case Criteria::SpecificPriorityClosest: character.ExitWorld(settings.priority, true); break;
    }
}

}  // namespace Game::Actions
