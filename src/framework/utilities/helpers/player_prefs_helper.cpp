/*
 * Keeps typed values in a store of integers and texts. Booleans become integers; doubles, longs,
 * enumeration names and collections become text, which is parsed again on reading. The store is
 * looked up on each call and no value is cached here.
 */
#include "framework/utilities/helpers/player_prefs_helper.h"

#include <cmath>

#include "base/number_format.h"
#include "base/text.h"
#include "engine/core/machine/preferences.h"
#include "engine/core/services.h"

namespace Quorbit::Helper::PlayerPrefsHelper {
namespace {

Engine::Preferences& GetStore() {
    return Engine::Service<Engine::Preferences>();
}

}  // namespace

void Detail::SetText(std::string_view key, std::string_view text) {
    GetStore().SetString(key, text);
}

std::optional<std::string> Detail::FindText(std::string_view key) {
    // Tells a missing key from a stored empty text: for a collection, the first gives the caller's
    // default and the second goes to the parser.
    if (!GetStore().HasKey(key)) return std::nullopt;
    return GetStore().GetString(key);
}

std::optional<std::int64_t> Detail::FindEnumeration(std::string_view key, const Base::EnumInfo& names) {
    const std::string text = Base::Trim(GetStore().GetString(key));
    const std::optional<std::int64_t> named = names.Find(text);
    // A name takes precedence; a text that is no known name may still be the value written as a
    // number.
    return named ? named : Base::ParseLong(text);
}

void SetBoolean(std::string_view key, bool value) {
    GetStore().SetInt(key, value ? 1 : 0);
}

bool GetBoolean(std::string_view key, bool defaultValue) {
    // Any stored integer other than 0 reads as true.
    return GetStore().GetInt(key, defaultValue ? 1 : 0) != 0;
}

void SetDouble(std::string_view key, double value) {
    // Seventeen significant digits are enough to bring back the same finite double.
    GetStore().SetString(key, Base::FormatNumber(value, "G17"));
}

double GetDouble(std::string_view key, double defaultValue) {
    const std::optional<double> value =
        Base::ParseDouble(GetStore().GetString(key, Base::FormatNumber(defaultValue, "G17")));
    if (!value) return defaultValue;
    return std::isfinite(*value) ? *value : 0;
}

void SetLong(std::string_view key, std::int64_t value) {
    GetStore().SetString(key, Base::FormatNumber(value));
}

std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) {
    return Base::ParseLong(GetStore().GetString(key)).value_or(defaultValue);
}

int GetIntLegacy(std::string_view key, std::string_view legacyKey, int defaultValue) {
    // The old key's value serves as the default for the new key. Nothing is written back, so the
    // old entry stays as it was.
    return GetStore().GetInt(key, GetStore().GetInt(legacyKey, defaultValue));
}

std::string GetStringLegacy(std::string_view key, std::string_view legacyKey, std::string_view defaultValue) {
    return GetStore().GetString(key, GetStore().GetString(legacyKey, defaultValue));
}

}  // namespace Quorbit::Helper::PlayerPrefsHelper
