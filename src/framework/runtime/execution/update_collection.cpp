/*
 * Runs one phase's callbacks and drops those that answer Finished, keeping counts for debugging.
 */
#include "framework/runtime/execution/update_collection.h"

#include <algorithm>

namespace Quorbit::Execution {

void UpdateCollection::AddDelegate(const Delegate& callback) {
    delegates.Add(callback);
    // Counts calls, so a callback added twice counts twice.
    ++totalDelegates;
}

void UpdateCollection::Update() {
    for (const Delegate& callback : delegates) {
        if ((*callback)() == UpdateState::Finished) delegates.Remove(callback);
    }
    maxDelegates = std::max(maxDelegates, delegates.GetCount());
}

}  // namespace Quorbit::Execution
