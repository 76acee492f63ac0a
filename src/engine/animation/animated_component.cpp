/*
 * Steps the enabled components through one shared system and raises clip events for the stretch of
 * playback that each has covered. Components join the system in OnEnable and leave it in
 * OnDisable. NoteJump links playback to events: its counter stops a delivery under way, and its
 * flag makes the next one include its starting point.
 */
#include "engine/animation/animated_component.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/core/errors.h"
#include "engine/core/live_list.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// A step that spans more laps of a loop than this raises the events of only the last ones.
constexpr int MaxLapsPerStep = 16;

void Deliver(GameObject& receiver, const AnimationClip& clip, const AnimationClip::Event& event) {
    if (!receiver.CallComponents(event.method, event.argument))
        throw Base::ContentError("{}: no component receives the event \"{}\"", clip.GetPath(), event.method);
}

}  // namespace

class AnimationSystem final : public System {
public:
    AnimationSystem() : System({Phase::Animation, Phase::Camera}) {}

    void Add(AnimatedComponent& component) {
        components.Add(component);
        component.awaitsFirstStep = hasNewcomers = true;
    }
    void Remove(const AnimatedComponent& component) { components.Remove(component); }

    /// The later phase poses what was enabled too late for the first, so that it is never drawn unposed.
    void Step(Phase phase) override {
        const bool isMainStep = phase == Phase::Animation;
        // Cleared before the loop, so that a component enabled by an event during it sets the flag
        // again.
        if (!std::exchange(hasNewcomers, false) && !isMainStep) return;
        const float seconds = isMainStep ? Time::GetDeltaTime() : 0.0f;
        components.ForEach([&](AnimatedComponent& component) {
            // The exchange stands first so that the main step clears the mark too; otherwise the
            // later phase would advance the component again.
            if (std::exchange(component.awaitsFirstStep, false) || isMainStep)
                Guard(&component, [&] { component.Advance(seconds); });
        });
    }

private:
    LiveList<AnimatedComponent> components;
    bool hasNewcomers = false;
};

void AnimatedComponent::OnEnable() {
    Shared<AnimationSystem>().Add(*this);
}

void AnimatedComponent::OnDisable() {
    Shared<AnimationSystem>().Remove(*this);
}

void AnimatedComponent::NoteJump() {
    ++jumpCount;
    hasJumped = true;
}

void AnimatedComponent::RaiseEvents(const AnimationClip& clip, double from, double to) {
    // Taken even when the clip has no events, so that a jump counts for one step only.
    const bool includesStart = std::exchange(hasJumped, false);
    if (clip.GetEvents().empty()) return;

    const unsigned jumpsBefore = jumpCount;
    const double lastLap = clip.IsLooping() ? std::floor(to) : 0.0;
    // Looping from 0.8 to 2.3 gives lastLap 2 and two earlier laps. An event halfway through is
    // tried at 0.5, which is skipped, at 1.5, which is raised, and at 2.5, which ends the search.
    const int earlierLaps = Base::Clamp(Base::FloorToInt(lastLap - std::floor(from)), 0, MaxLapsPerStep);
    for (int lapsAgo = earlierLaps; lapsAgo >= 0; --lapsAgo) {
        for (const AnimationClip::Event& event : clip.GetEvents()) {
            const double time = lastLap - lapsAgo + (event.time > 0.0f ? event.time / clip.GetLength() : 0.0f);
            if (time > to) return;
            if (time < from || (time == from && !includesStart)) continue;
            Guard(this, [&] { Deliver(GetGameObject(), clip, event); });
            // The event's receiver may have changed the state or destroyed this component, which
            // makes the remaining range meaningless.
            if (jumpCount != jumpsBefore || IsBeingDestroyed()) return;
        }
    }
}

}  // namespace Engine
