#pragma once

#include "base/enum_names.h"

namespace Template {

/// How a gain reaches its counter: at once, or as coins that fly to it. The balance itself always changes at once.
enum class CurrencyAwardEffect { None, Burst };
DESCRIBE_ENUM(CurrencyAwardEffect, None, Burst)

}  // namespace Template
