#pragma once

#include "base/enum_names.h"

namespace Engine {

/// Which characters an input field takes. Passwords and pins are shown as dots.
enum class InputContentType {
    Standard,
    Autocorrected,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    Name,
    EmailAddress,
    Password,
    Pin,
    Custom,
};
DESCRIBE_ENUM(InputContentType, Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress,
              Password, Pin, Custom)

}  // namespace Engine
