#pragma once

#include <type_traits>
#include <variant>

namespace Quorbit::ObjectExtensions {

/// Integers of any width or sign and floating-point numbers. Flags and characters are not numbers.
template <class T>
inline constexpr bool IsNumberKind =
    std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

/// Whether the value holds a number; false when there is no value.
template <class... Kinds>
bool IsNumber(const std::variant<Kinds...>* value) {
    return value && std::visit([](const auto& held) { return IsNumberKind<std::decay_t<decltype(held)>>; }, *value);
}

}  // namespace Quorbit::ObjectExtensions
