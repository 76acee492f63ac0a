#pragma once

#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/routine.h"

namespace Quorbit::Execution {

/// Work that is advanced by hand, one step at a time.
class IEnumerator {
public:
    /// A plain pause, something to wait for, or nested work to run first.
    using Step = std::variant<std::monostate, Engine::Wait, std::shared_ptr<IEnumerator>>;

    virtual ~IEnumerator() = default;

    /// None once the work has ended.
    virtual std::optional<Step> MoveNext() = 0;
};

/// Walks nested enumerators without the engine.
class CoroutineWrapper {
public:
    explicit CoroutineWrapper(std::shared_ptr<IEnumerator> first) : currentEnumerators{std::move(first)} {}

    /// Advances to the next pause or the end, and answers what there is to wait for.
    std::optional<Engine::Wait> Update();
    bool IsFinished() const { return currentEnumerators.empty(); }
    bool IsUpdating() const { return !IsFinished(); }
    void Dispose() { currentEnumerators.clear(); }

private:
    std::vector<std::shared_ptr<IEnumerator>> currentEnumerators;
};

}  // namespace Quorbit::Execution
