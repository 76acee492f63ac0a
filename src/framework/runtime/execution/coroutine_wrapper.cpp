/*
 * Walks nested enumerators depth first on a stack, advancing the one at the back and popping it
 * when it ends.
 */
#include "framework/runtime/execution/coroutine_wrapper.h"

namespace Quorbit::Execution {

std::optional<Engine::Wait> CoroutineWrapper::Update() {
    while (IsUpdating()) {
        // The copy keeps the enumerator alive if its own step calls Dispose, which clears the
        // stack.
        const std::shared_ptr<IEnumerator> current = currentEnumerators.back();
        const std::optional<IEnumerator::Step> step = current ? current->MoveNext() : std::nullopt;
        if (IsFinished()) break;  // The step disposed it.

        // A null enumerator also lands here and counts as ended.
        if (!step) {
            currentEnumerators.pop_back();
        } else if (const auto* nested = std::get_if<std::shared_ptr<IEnumerator>>(&*step)) {
            currentEnumerators.push_back(*nested);
        } else if (const auto* wait = std::get_if<Engine::Wait>(&*step)) {
            return *wait;
        } else {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace Quorbit::Execution
