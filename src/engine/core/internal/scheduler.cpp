/*
 * Runs routines, timed calls and posted work when their moment comes. A routine runs until it
 * awaits something; the awaiter then calls Suspend, which notes the innermost frame and the kind
 * of wait in the RoutineState and lists it in waiting. ResumeWhere goes through that list and
 * continues those whose wait is over. Ending a routine or a call only marks it, so its state stays
 * in place until FreeEnded, which must run between frames.
 */
#include "engine/core/internal/scheduler.h"

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/errors.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// Sixty frames of a sixtieth make a whole second, whichever way their sum was rounded.
bool HasCome(double moment, double now) {
    constexpr double tolerance = 1e-6;
    // At 0.9999995 a moment of 1.0 has come, as the sum 1.0000005 is no longer below it.
    return !(now + tolerance < moment);
}

/// Destroys what has ended only once the list is whole again: a closure's destructor may reach the scheduler.
template <class State>
void FreeUnless(std::vector<std::unique_ptr<State>>& states, bool (State::*isNeeded)() const) {
    for (std::size_t i = 0; i < states.size(); ++i) {
        // The slot is null before the destructor runs, so a destructor that calls CancelCallsOf
        // meets null there and passes over it.
        if (states[i] && !(*states[i].*isNeeded)()) std::exchange(states[i], nullptr).reset();
    }
    std::erase(states, nullptr);
}

}  // namespace

// A routine awaiting another shares its state with it, and returning the inner frame starts it at
// once, within the same Resume.
Routine::Frame Routine::await_suspend(Frame caller) {
    frame.promise().state = caller.promise().state;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

bool RoutineHandle::IsRunning() const {
    return state && state->IsRunning();
}

void RoutineHandle::Stop() const {
    // Only a mark: a routine that stops itself runs on to its next wait and is not resumed from
    // there.
    if (state) state->ended = true;
}

void RoutineHandle::await_suspend(Routine::Frame waiter) const {
    waiter.promise().state->awaited = *this;
    Service<Scheduler>().Suspend(waiter, Wait::Kind::OtherRoutine);
}

void Wait::await_suspend(Routine::Frame waiter) {
    RoutineState& state = *waiter.promise().state;
    state.waitEnd = seconds + (kind == Kind::Seconds ? Time::GetTime() : Time::GetUnscaledTime());
    state.condition = std::move(condition);
    Service<Scheduler>().Suspend(waiter, kind);
}

void TimedCall::Cancel() const {
    if (state) state->Cancel();
}

bool TimedCall::IsPending() const {
    return state && state->IsPending();
}

RoutineState::RoutineState(Component& component, Routine started)
    : owner(&component), ownerEpoch(component.routineEpoch), routine(std::move(started)) {}

bool RoutineState::IsRunning() const {
    // A change of the owner's routineEpoch stops its earlier routines together, with no search
    // through the list.
    return !ended && owner && owner->routineEpoch == ownerEpoch;
}

bool RoutineState::IsWaitOver() const {
    // Keeps a wait of zero seconds from ending in the frame in which it began.
    const bool isLaterFrame = Time::GetFrameCount() > waitFrame;
    switch (waitKind) {
        case Wait::Kind::Seconds: return isLaterFrame && HasCome(waitEnd, Time::GetTime());
        case Wait::Kind::RealSeconds: return isLaterFrame && HasCome(waitEnd, Time::GetUnscaledTime());
        case Wait::Kind::Condition: return condition();
        case Wait::Kind::OtherRoutine: return !awaited.IsRunning();
        case Wait::Kind::EndOfFrame: break;
    }
    return false;
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    RoutineState& state = *routines.emplace_back(std::make_unique<RoutineState>(owner, std::move(routine)));
    state.waiter = state.routine.frame;
    state.waiter.promise().state = &state;
    // Runs the routine up to its first wait before the caller gets the handle.
    Resume(state);
    return RoutineHandle(&state);
}

void Scheduler::Suspend(Routine::Frame waiter, Wait::Kind kind) {
    RoutineState& state = *waiter.promise().state;
    state.waiter = waiter;
    state.waitKind = kind;
    state.waitFrame = Time::GetFrameCount();
    waiting.push_back(&state);
}

void Scheduler::Resume(RoutineState& state) {
    const Component* owner = state.owner.Get();
    state.waiter.resume();
    const Routine::Frame outermost = state.routine.frame;
    if (!outermost.done()) return;
    state.ended = true;
    if (outermost.promise().error) ReportError(outermost.promise().error, owner);
}

bool Scheduler::ResumeWhere(bool (*isDue)(const RoutineState&)) {
    bool resumedAny = false;
    // By index, over those waiting at the start: a routine that resumes can make more wait.
    for (std::size_t i = 0, count = waiting.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        RoutineState* state = waiting[i];
        if (!state || !state->IsRunning()) continue;
        try {
            if (!isDue(*state)) continue;
        } catch (...) {
            // A condition that throws ends its routine, which would otherwise be asked again in
            // the next pass.
            state->ended = true;
            ReportError(std::current_exception(), state->owner.Get());
            continue;
        }
        // Emptied before Resume, since a routine that waits again adds a new entry at the end.
        waiting[i] = nullptr;
        Resume(*state);
        resumedAny = true;
    }
    return resumedAny;
}

void Scheduler::ResumeAfterUpdate() {
    bool resumedAny = ResumeWhere([](const RoutineState& state) { return state.IsWaitOver(); });
    // A routine that waits for another goes on in the frame in which that one ends.
    while (resumedAny) {
        // Let A wait for B and B for C, listed in that order, and each end once resumed: C ends in
        // the first pass, B in the second, A in the third, and the fourth stops the loop.
        resumedAny = ResumeWhere(
            [](const RoutineState& state) { return state.waitKind == Wait::Kind::OtherRoutine && state.IsWaitOver(); });
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    ResumeWhere([](const RoutineState& state) { return state.waitKind == Wait::Kind::EndOfFrame; });
}

TimedCall Scheduler::CallAfter(Object& owner, float delay, std::function<void()> call) {
    TimedCallState& state = *timedCalls.emplace_back(std::make_unique<TimedCallState>());
    state.owner = &owner;
    state.due = Time::GetTime() + delay;
    state.call = std::move(call);
    return TimedCall(&state);
}

void Scheduler::CancelCallsOf(const Object& owner) {
    for (const auto& state : timedCalls) {
        if (state && state->owner == &owner) state->Cancel();
    }
}

void Scheduler::RunTimedCalls() {
    const double now = Time::GetTime();
    // By index, over those due at the start: a call can add more.
    for (std::size_t i = 0, count = timedCalls.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        TimedCallState& state = *timedCalls[i];
        if (!state.IsPending() || !HasCome(state.due, now)) continue;
        // Cancelled before the call, so it runs once even if it throws, and its TimedCall is no
        // longer pending inside it.
        state.Cancel();
        Guard(state.owner.Get(), state.call);
    }
}

void Scheduler::RunPosted() {
    // The list is taken away first, so work posted by this work waits for the next RunPosted.
    for (const auto& work : std::exchange(posted, {})) Guard(nullptr, work);
}

void Scheduler::FreeEnded() {
    // Marked first, so that no destructor below can end a routine that is still listed as waiting.
    for (const auto& state : routines) state->freed = !state->IsRunning();
    std::erase_if(waiting, [](const RoutineState* state) { return !state || state->freed; });
    FreeUnless(routines, &RoutineState::IsKept);
    FreeUnless(timedCalls, &TimedCallState::IsPending);
}

void AsyncOperation::Schedule(std::shared_ptr<AsyncOperation> operation, std::function<void()> work) {
    Service<Scheduler>().Post([operation = std::move(operation), work = std::move(work)] {
        std::exception_ptr failure;
        try {
            if (work) work();
        } catch (...) {
            failure = std::current_exception();
            ReportError(failure);
        }
        // Reached after a failure too, so those waiting for the operation go on.
        operation->Complete(failure);
    });
}

void AsyncOperation::Complete(std::exception_ptr failure) {
    // The first completion wins, and done is already true when the handlers run.
    if (std::exchange(done, true)) return;
    error = std::move(failure);
    // Handlers often hold the operation itself, so they are let go as they run.
    const Base::Event<> handlers = std::exchange(Completed, {});
    Guard(nullptr, [&] { handlers.Raise(); });
}

// A null operation counts as finished, so the wait is over at the next check.
OperationWait::OperationWait(std::shared_ptr<const AsyncOperation> operation)
    : Wait([awaited = std::move(operation)] { return !awaited || awaited->IsDone(); }) {}

}  // namespace Engine
