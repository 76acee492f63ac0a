#pragma once

#include <memory>

#include "framework/runtime/collections/deferred_hash_set.h"
#include "framework/runtime/execution/update_type.h"

namespace Quorbit::Execution {

/// The per-frame callbacks of one phase.
class UpdateCollection {
public:
    using Delegate = std::shared_ptr<const UpdateDelegate>;

    struct DebugInfo {
        int maxDelegates = 0;
        int totalDelegates = 0;
        std::vector<Delegate> delegates;
    };

    void AddDelegate(const Delegate& callback);
    void RemoveDelegate(const Delegate& callback) { delegates.Remove(callback); }
    /// One pass. Callbacks added during it wait for the next; an exception ends it and passes on.
    void Update();

    DebugInfo GetDebugInfo() const { return {maxDelegates, totalDelegates, delegates.ToVector()}; }

private:
    Collections::Generic::DeferredHashSet<Delegate> delegates;
    int maxDelegates = 0;
    int totalDelegates = 0;
};

}  // namespace Quorbit::Execution
