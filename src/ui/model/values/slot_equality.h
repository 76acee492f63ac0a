#pragma once

#include <cmath>
#include <string>
#include <type_traits>

#include "ui/model/values/value_structs.h"

/// When a write to a slot counts as no change.
namespace Quorbit::Ui::SlotEquality {

/// Values of these types are not compared. Every write brings a new one: lists, URLs, insets.
template <class T>
bool Same(const T&, const T&) {
    return false;
}

template <class T>
requires std::is_scalar_v<T>
bool Same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) return a == b || (std::isnan(a) && std::isnan(b));
    return a == b;
}

template <class T>
bool Same(const Base::Handle<T>& a, const Base::Handle<T>& b) {
    return a == b;
}

template <class T>
bool Same(const StringPair<T>& a, const StringPair<T>& b) {
    return a.key == b.key && Same(a.value, b.value);
}

inline bool Same(const std::string& a, const std::string& b) {
    return a == b;
}

inline bool Same(const RectTransformChild& a, const RectTransformChild& b) {
    return a == b;
}

/// Unlike the others, a vector with a NaN in it never equals anything.
inline bool Same(const Base::Vec3& a, const Base::Vec3& b) {
    return a == b;
}

inline bool Same(const Base::Color& a, const Base::Color& b) {
    return Same(a.r, b.r) && Same(a.g, b.g) && Same(a.b, b.b) && Same(a.a, b.a);
}

inline bool Same(const Base::Rect& a, const Base::Rect& b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.width, b.width) && Same(a.height, b.height);
}

/// Whether holding the empty value differs from holding none, as the empty text differs from no text.
template <class T>
inline constexpr bool emptyDiffersFromNone = std::is_same_v<T, std::string>;

}  // namespace Quorbit::Ui::SlotEquality
