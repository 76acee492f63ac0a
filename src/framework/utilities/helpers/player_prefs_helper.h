#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/json/jsonic_helper.h"

/// Typed access to the stored preferences. Later versions read what this one stores, so the forms never change.
/// Nothing here flushes.
namespace Quorbit::Helper::PlayerPrefsHelper {

namespace Detail {
void SetText(std::string_view key, std::string_view text);
std::optional<std::string> FindText(std::string_view key);
std::optional<std::int64_t> FindEnumeration(std::string_view key, const Base::EnumInfo& names);

template <class Collection>
void SetCollection(std::string_view key, const Collection& value) {
    SetText(key, Json::JsonicHelper::SerialiseObject(value, false, Json::JsonTypeHandling::Auto));
}

template <class Collection>
Collection GetCollection(std::string_view key, Collection defaultValue) {
    const std::optional<std::string> text = FindText(key);
    if (!text) return defaultValue;
    return Json::JsonicHelper::DeserialiseObject<Collection>(*text, false, Json::JsonTypeHandling::Auto, false)
        .value_or(Collection());
}
}  // namespace Detail

/// As the integer 0 or 1.
void SetBoolean(std::string_view key, bool value);
bool GetBoolean(std::string_view key, bool defaultValue = false);

/// As text. NaN and infinity read as 0, and a text that is no number as the default.
void SetDouble(std::string_view key, double value);
double GetDouble(std::string_view key, double defaultValue = 0);

/// As text.
void SetLong(std::string_view key, std::int64_t value);
std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0);

/// As the value's name.
template <Base::NamedEnum T>
void SetEnumeration(std::string_view key, T value) {
    Detail::SetText(key, Base::NameOf(value));
}
template <Base::NamedEnum T>
T GetEnumeration(std::string_view key, T defaultValue) {
    const std::optional<std::int64_t> value = Detail::FindEnumeration(key, Base::EnumInfoOf<T>());
    return value && std::in_range<std::underlying_type_t<T>>(*value) ? static_cast<T>(*value) : defaultValue;
}

// Collections are stored as JSON. One that cannot be read is logged, and comes back empty.

template <class Key, class Value>
void SetDictionary(std::string_view key, const Base::OrderedMap<Key, Value>& value) {
    Detail::SetCollection(key, value);
}
template <class Key, class Value>
Base::OrderedMap<Key, Value> GetDictionary(std::string_view key, Base::OrderedMap<Key, Value> defaultValue = {}) {
    return Detail::GetCollection(key, std::move(defaultValue));
}

template <class T>
void SetList(std::string_view key, const std::vector<T>& value) {
    Detail::SetCollection(key, value);
}
template <class T>
std::vector<T> GetList(std::string_view key, std::vector<T> defaultValue = {}) {
    return Detail::GetCollection(key, std::move(defaultValue));
}

template <class T>
void SetHashSet(std::string_view key, const Base::OrderedSet<T>& value) {
    Detail::SetCollection(key, value);
}
template <class T>
Base::OrderedSet<T> GetHashSet(std::string_view key, Base::OrderedSet<T> defaultValue = {}) {
    return Detail::GetCollection(key, std::move(defaultValue));
}

/// For a value whose key has been renamed: the new key wins.
int GetIntLegacy(std::string_view key, std::string_view legacyKey, int defaultValue = 0);
std::string GetStringLegacy(std::string_view key, std::string_view legacyKey, std::string_view defaultValue = {});

}  // namespace Quorbit::Helper::PlayerPrefsHelper
