#pragma once

#include <cstddef>
#include <functional>

#include "base/enum_names.h"

namespace Quorbit {
namespace Execution {

enum class UpdateType { Update, LateUpdate, FixedUpdate };
DESCRIBE_ENUM(UpdateType, Update, LateUpdate, FixedUpdate)

/// What a per-frame callback answers: whether it wants to be called again.
enum class UpdateState { Updating, Finished };
DESCRIBE_ENUM(UpdateState, Updating, Finished)

using UpdateDelegate = std::function<UpdateState()>;

inline constexpr std::size_t updateTypeCount = 3;

/// The phase's place in a table. Throws ArgumentError for a value that is no phase.
std::size_t IndexOf(UpdateType updateType);

}  // namespace Execution

using Execution::UpdateState;
using Execution::UpdateType;

}  // namespace Quorbit
