#pragma once

#include <initializer_list>
#include <string_view>

#include "base/errors.h"
#include "base/json.h"

/// Strict reading of the hand-written animation formats. Everything here throws FormatError.
namespace Engine::JsonReading {

/// Refuses anything but an object whose keys are all among `known`.
void CheckKeys(const Base::Json& object, std::initializer_list<std::string_view> known);
const Base::Json& Require(const Base::Json& object, std::string_view key);

/// A finite number.
float ReadFloat(const Base::Json& json);
float ReadNonNegative(const Base::Json& json);

}  // namespace Engine::JsonReading
