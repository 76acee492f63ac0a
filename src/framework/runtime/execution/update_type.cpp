/*
 * Turns a phase into its table index, so FixedUpdate gives 2.
 */
#include "framework/runtime/execution/update_type.h"

#include "base/errors.h"

namespace Quorbit::Execution {

std::size_t IndexOf(UpdateType updateType) {
    const auto index = static_cast<std::size_t>(updateType);
    // The cast makes a negative value huge, so this one comparison rejects it too.
    if (index >= updateTypeCount) throw Base::ArgumentError("Unexpected update-type {}", Base::NameOf(updateType));
    return index;
}

}  // namespace Quorbit::Execution
