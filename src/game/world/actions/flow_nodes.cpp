/*
 * Runs the graph steps that wait, branch on chance, counters or timers, and change counters,
 * timers or the character. The wait and the two animation steps override Begin; the others fill in
 * the Act or Test hook of their base class. Counter steps share ChooseCounters, so a check and a
 * change with the same type and context work on the same store.
 */
#include "game/world/actions/flow_nodes.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "engine/core/services.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/world/activities/activity.h"
#include "game/world/buildings/building.h"

namespace Game::Actions {

void RuntimeActionWait::Begin() {
    RuntimeAction::Begin();
    // A second run counts from zero again instead of ending on the time left from the first.
    currentTime = 0;
}

void RuntimeActionWait::Update() {
    currentTime += Engine::Time::GetDeltaTime();
    // A wait of 0 s ends once any time has passed; a negative one never does.
    progress = std::clamp(currentTime / seconds, 0.0f, 1.0f);
    // A frame of zero time makes a wait of 0 s compute 0 / 0. Clamp lets that NaN through, so it
    // is turned into no progress here.
    if (std::isnan(progress)) progress = 0;
}

bool RuntimeActionRandom::Test() {
    return Engine::Service<Base::Random>().Range(0.0f, 100.0f) <= percentage;
}

// The owner that the type names must be set in the context, as it is dereferenced here. The result
// is a reference, so a change lands in the owner's own counters.
Counters& ChooseCounters(const ActionContext& context, CounterType type) {
    switch (type) {
        case CounterType::Building: return context.building->GetLocalCounters();
        case CounterType::Activity: return context.activity->GetLocalCounters();
        case CounterType::Character: return context.character->GetLocalCounters();
        case CounterType::Global: break;
    }
    return RuntimeActionGraph::GetGlobalCounters();
}

bool RuntimeActionCheckCounter::Test() {
    return RuntimeActionGraph::CheckCounter(settings.id, settings.check, settings.value,
                                            ChooseCounters(context, settings.type));
}

void RuntimeActionChangeCounter::Act() {
    Counters& counters = ChooseCounters(context, settings.counterType);
    switch (settings.operation) {
        case CounterOperation::Increment:
            RuntimeActionGraph::IncrementCounter(settings.id, settings.value, counters);
            break;
        case CounterOperation::Decrement:
            RuntimeActionGraph::DecrementCounter(settings.id, settings.value, counters);
            break;
        case CounterOperation::Set: RuntimeActionGraph::SetCounter(settings.id, settings.value, counters); break;
    }
}

bool RuntimeActionCheckTimer::Test() {
    return context.character->CheckLocalTimer(settings.id, settings.check, settings.value);
}

void RuntimeActionChangeTimer::Act() {
    switch (settings.operation) {
        case Operation::Start: context.character->StartLocalTimer(settings.id); break;
        case Operation::Stop: context.character->StopLocalTimer(settings.id); break;
    }
}

void RuntimeActionChangeOutfit::Act() {
    if (outfitType == OutfitType::Default) {
        context.character->SetDefaultOutfit();
    } else {
        context.character->SetOutfit(outfitType);
    }
}

void RuntimeActionPlayAnimation::Begin() {
    RuntimeAction::Begin();
    // An empty name sets nothing, yet the step still completes or holds as waitForAnimation says.
    // A Boolean is set to true, and this class does not turn it back.
    if (!settings.parameterName.empty()) {
        switch (settings.parameterType) {
            case Type::Trigger: context.character->SetTrigger(settings.parameterName); break;
            case Type::Boolean: context.character->SetBool(settings.parameterName, true); break;
        }
    }
    if (!settings.waitForAnimation) Complete();
}

void RuntimeActionPlayAnimationSyncedToLeader::Begin() {
    RuntimeAction::Begin();
    if (!settings.leaderId.empty()) context.character->FollowLeader(context.building->GetLeader(settings.leaderId));
    if (!settings.waitForAnimation) Complete();
}

void RuntimeActionNavigation::Act() {
    context.character->SetAgentActive(settings.enable);
    context.character->SetAgentSpeedMultiplier(settings.speedMultiplier);
}

void RuntimeActionResetParent::Act() {
    context.character->GetGameObject().SetParent(Character::GetCharactersRoot(), Engine::Keep::WorldPose);
}

}  // namespace Game::Actions
