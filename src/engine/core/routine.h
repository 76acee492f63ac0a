#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/fwd.h"

namespace Engine {

struct RoutineState;

/// A coroutine that a component runs over several frames. Nothing happens until it is given to StartRoutine, or
/// awaited by another routine, which then runs it to its end as part of itself.
///
/// Take parameters by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// Hands control back to the routine that awaited this one.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame finished) noexcept { return finished.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Scheduler;

    explicit Routine(Frame started) : frame(started) {}

    Frame frame;
};

/// A started routine. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle<RoutineState> started) : state(started) {}

    bool IsRunning() const;
    /// Harmless when the routine has ended. Its local variables are destroyed between frames.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    Handle<RoutineState> state;
};

/// What a routine awaits. Equal waits end in the order they began.
class Wait {
public:
    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Frame waiter);
    void await_resume() const {}

    enum class Kind { Seconds, RealSeconds, EndOfFrame, Condition, OtherRoutine };

protected:
    Wait(Kind waitKind, double duration) : kind(waitKind), seconds(duration) {}
    explicit Wait(std::function<bool()> isOver) : kind(Kind::Condition), condition(std::move(isOver)) {}

private:
    Kind kind;
    double seconds = 0;
    std::function<bool()> condition;
};

/// Until after the next frame's updates.
struct NextFrame : Wait {
    NextFrame() : Wait(Kind::RealSeconds, 0) {}
};

/// Until this frame has been drawn.
struct EndOfFrame : Wait {
    EndOfFrame() : Wait(Kind::EndOfFrame, 0) {}
};

/// Scaled time, and at least until the next frame.
struct Seconds : Wait {
    explicit Seconds(double duration) : Wait(Kind::Seconds, duration) {}
};

/// Unscaled time, and at least until the next frame.
struct RealSeconds : Wait {
    explicit RealSeconds(double duration) : Wait(Kind::RealSeconds, duration) {}
};

}  // namespace Engine
