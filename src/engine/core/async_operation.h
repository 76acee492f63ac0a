#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>

#include "base/event.h"
#include "engine/core/routine.h"

namespace Engine {

/// Work that ends in a later step of the main loop, never inside the call that started it. A routine can await a
/// shared_ptr to one.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    /// Runs `work` in the next Completions phase, then completes `operation`. An error is reported, and kept on it.
    static void Schedule(std::shared_ptr<AsyncOperation> operation, std::function<void()> work);

    bool IsDone() const { return done; }
    std::exception_ptr GetError() const { return error; }

    /// For whoever does the work, on the main thread. Only the first call counts.
    void Complete(std::exception_ptr failure = nullptr);

    Base::Event<> Completed;

private:
    bool done = false;
    std::exception_ptr error;
};

struct OperationWait : Wait {
    explicit OperationWait(std::shared_ptr<const AsyncOperation> operation);
};

template <std::derived_from<AsyncOperation> Operation>
OperationWait operator co_await(const std::shared_ptr<Operation>& operation) {
    return OperationWait(operation);
}

}  // namespace Engine
