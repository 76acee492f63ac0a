#pragma once

#include <optional>
#include <string>
#include <type_traits>

#include <fmt/core.h>

#include "base/enum_names.h"
#include "base/maths.h"

namespace Quorbit::Collections::Generic {

/// An item as messages show it. Empty for an absent item and for a type that has no text form.
template <class Item>
std::string GetItemText([[maybe_unused]] const Item& item) {
    if constexpr (Base::NamedEnum<Item>) {
        return Base::NameOf(item);
    } else if constexpr (std::is_same_v<Item, Base::Vec3>) {
        return Base::ToString(item);
    } else if constexpr (std::is_arithmetic_v<Item> || std::is_convertible_v<Item, std::string_view>) {
        return fmt::format("{}", item);
    } else if constexpr (requires { item.ToString(); }) {
        return item.ToString();
    } else {
        return {};
    }
}

template <class Item>
std::string GetItemText(const std::optional<Item>& item) {
    return item ? GetItemText(*item) : std::string();
}

}  // namespace Quorbit::Collections::Generic
