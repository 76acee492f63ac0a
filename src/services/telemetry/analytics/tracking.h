#pragma once

#include "base/enum_names.h"

namespace Quorbit::Analytics {

/// The player's consent to advertising tracking.
enum class Tracking { Unknown, Enabled, Disabled };
DESCRIBE_ENUM(Tracking, Unknown, Enabled, Disabled)

}  // namespace Quorbit::Analytics
