#pragma once

#include <string_view>

#include "framework/data/json/boxed_value.h"

// How a type name is written into JSON. Saves hold this form.
namespace Quorbit::Json {

inline constexpr std::string_view TypeKey = "$type";
inline constexpr std::string_view ValuesKey = "$values";

/// A collection that has a type name.
template <class T>
concept TaggedCollection = BoxedValue::CanHold<T> && !std::is_scalar_v<T> && !std::same_as<T, std::string>;

/// Wraps a collection together with its type name.
Base::Json Tag(Base::Json values, std::string_view typeName);
/// The collection inside such a wrapper. Throws FormatError when it names another type or has another shape.
const Base::Json& Untag(const Base::Json& tagged, std::string_view typeName);

}  // namespace Quorbit::Json
