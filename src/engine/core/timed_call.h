#pragma once

#include "engine/core/fwd.h"

namespace Engine {

struct TimedCallState;

/// A call that is due later. Dropping this does not cancel it.
class TimedCall {
public:
    TimedCall() = default;
    explicit TimedCall(Handle<TimedCallState> scheduled) : state(scheduled) {}

    bool IsPending() const;
    void Cancel() const;

private:
    Handle<TimedCallState> state;
};

}  // namespace Engine
