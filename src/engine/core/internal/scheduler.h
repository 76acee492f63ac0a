#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/timed_call.h"

namespace Engine {

struct RoutineState : Base::Tracked {
    RoutineState(Component& component, Routine started);

    bool IsRunning() const;
    bool IsWaitOver() const;
    bool IsKept() const { return !freed; }

    Handle<Component> owner;
    unsigned ownerEpoch;
    Routine routine;
    bool ended = false;
    bool freed = false;

    /// The innermost routine, which is the one that waits.
    Routine::Frame waiter;
    Wait::Kind waitKind = Wait::Kind::RealSeconds;
    std::int64_t waitFrame = 0;
    double waitEnd = 0;
    std::function<bool()> condition;
    RoutineHandle awaited;
};

struct TimedCallState : Base::Tracked {
    void Cancel() { EndLifetime(); }
    bool IsPending() const { return GetLifetime().IsAlive() && owner; }

    Handle<Object> owner;
    double due = 0;
    std::function<void()> call;
};

/// Runs whatever waits for a later moment: routines, timed calls and the work of asynchronous operations.
class Scheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Suspend(Routine::Frame waiter, Wait::Kind kind);
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();

    TimedCall CallAfter(Object& owner, float delay, std::function<void()> call);
    void CancelCallsOf(const Object& owner);
    void RunTimedCalls();

    void Post(std::function<void()> work) { posted.push_back(std::move(work)); }
    void RunPosted();

    /// Between frames, when none of it can be on the stack.
    void FreeEnded();

private:
    static void Resume(RoutineState& state);
    /// Resumes those that were waiting when the pass began and that `isDue` accepts; false when there were none.
    bool ResumeWhere(bool (*isDue)(const RoutineState&));

    std::vector<std::unique_ptr<RoutineState>> routines;
    /// In the order their waits began. Null where a wait has ended.
    std::vector<RoutineState*> waiting;
    std::vector<std::unique_ptr<TimedCallState>> timedCalls;
    std::vector<std::function<void()>> posted;
};

}  // namespace Engine
