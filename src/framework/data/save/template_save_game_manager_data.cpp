/*
 * Turns the catalogue's patterns into concrete keys and reads the old preferences of those keys
 * back with their recorded types. Two maps carry this: map holds the patterns as written and is
 * what the editing methods change, while expandedMap is built from it once the asset has been read
 * and is what Recover searches. Edits to map therefore reach Recover only after the next load.
 * Recover does not test the complete flag itself, so a caller has to ask GetValid first.
 */
#include "framework/data/save/template_save_game_manager_data.h"

#include "engine/core/machine/logger.h"
#include "engine/core/machine/preferences.h"
#include "framework/data/save/key_pattern.h"
#include "framework/utilities/helpers/player_prefs_helper.h"

namespace Template {
namespace {

using Quorbit::BoxedValue;
namespace PlayerPrefsHelper = Quorbit::Helper::PlayerPrefsHelper;

bool IsExpandable(std::string_view pattern) {
    return KeyPattern::IsRangeKey(pattern) || KeyPattern::IsSetKey(pattern);
}

bool HasDigit(std::string_view pattern) {
    return pattern.find_first_of("0123456789") != std::string_view::npos;
}

/// A getter answers its default for a preference that it cannot read, so two defaults tell whether it could.
template <class T>
std::optional<BoxedValue> ReadIfReadable(const auto& read, T oneDefault, T anotherDefault) {
    const T value = read(oneDefault);
    // A stored 0 comes back as 0 for both defaults and is kept, while an unreadable Int gives 0
    // and then 1 and yields none. A value other than the first default needs no second read.
    if (value == oneDefault && read(anotherDefault) != value) return std::nullopt;
    return value;
}

}  // namespace

void TemplateSaveGameManagerData::Describe(Base::TypeBuilder<TemplateSaveGameManagerData>& type) {
    using Self = TemplateSaveGameManagerData;
    // expandedMap is not a field of the asset, since OnAfterDeserialise derives it from map.
    type.Extends<Engine::Asset>()
        .Field("ignore", &Self::ignore)
        .Field("complete", &Self::complete)
        .Field("releasedComplete", &Self::releasedComplete)
        .Field("map", &Self::map);
}

void TemplateSaveGameManagerData::OnAfterDeserialise() {
    Asset::OnAfterDeserialise();
    expandedMap.Clear();
    for (const auto& [pattern, valueType] : map) {
        // The pattern Level_[1-3] with type Int adds Level_1, Level_2 and Level_3, each as Int.
        for (const std::string& key : KeyPattern::ExpandKey(pattern)) expandedMap.Add(key, valueType);
    }
}

std::optional<BoxedValue> TemplateSaveGameManagerData::Recover(std::string_view key) const {
    const auto& preferences = Engine::Service<Engine::Preferences>();
    const ValueType* valueType = expandedMap.Find(key);
    // The HasKey test matters most for a dictionary, whose branch below makes no second read to
    // tell a missing text from a stored one.
    if (!valueType || !preferences.HasKey(key)) return std::nullopt;

    switch (*valueType) {
        case ValueType::Int:
            return ReadIfReadable([&](int fallback) { return preferences.GetInt(key, fallback); }, 0, 1);
        case ValueType::Bool:
            return ReadIfReadable([&](bool fallback) { return PlayerPrefsHelper::GetBoolean(key, fallback); }, false,
                                  true);
        case ValueType::String:
            return ReadIfReadable<std::string>(
                [&](std::string_view fallback) { return preferences.GetString(key, fallback); }, "", "?");
        case ValueType::Float:
            return ReadIfReadable([&](float fallback) { return preferences.GetFloat(key, fallback); }, 0.0f, 1.0f);
        case ValueType::Double:
            return ReadIfReadable([&](double fallback) { return PlayerPrefsHelper::GetDouble(key, fallback); }, 0.0,
                                  1.0);
        case ValueType::Dictionary:
            return Quorbit::Json::JsonicHelper::DeserialiseObject<BoxedValue::Map>(
                preferences.GetString(key), /*includePrivateVariables=*/false, Quorbit::Json::JsonTypeHandling::Auto,
                /*rethrowException=*/false);
    }
    return std::nullopt;
}

auto TemplateSaveGameManagerData::ObjectValueType(std::string_view key, const BoxedValue& value) -> ValueType {
    if (value.IsIntegerNumber()) return ValueType::Int;
    if (value.Is<bool>()) return ValueType::Bool;
    if (value.Is<std::string>()) return ValueType::String;
    if (value.Is<float>()) return ValueType::Float;
    if (value.Is<double>()) return ValueType::Double;
    // Compares only the start of the type name, so a longer name that begins with that of
    // BoxedValue::Map counts as a dictionary too.
    if (value.GetTypeName().starts_with(BoxedValue::TypeNameOf<BoxedValue::Map>())) return ValueType::Dictionary;
    throw Base::ArgumentError("Value for key: {}: is not of a supported type ({})", key, value.GetTypeName());
}

// Filters a copy of the keys, so map stays as it is. The parameter is a plain function pointer, so
// a lambda passed here cannot capture.
std::vector<std::string> TemplateSaveGameManagerData::GetPatterns(bool (*accepts)(std::string_view)) const {
    std::vector<std::string> patterns = map.GetKeys();
    std::erase_if(patterns, [&](const std::string& pattern) { return !accepts(pattern); });
    return patterns;
}

std::vector<std::string> TemplateSaveGameManagerData::GetExpandableKeys() const {
    return GetPatterns(IsExpandable);
}

// Level_[1-3] has digits but is expandable, so it is left to GetExpandableKeys. Level_2 is listed
// here and Money by GetOtherKeys, so each pattern falls into exactly one of the three lists.
std::vector<std::string> TemplateSaveGameManagerData::GetNumericKeys() const {
    return GetPatterns([](std::string_view pattern) { return !IsExpandable(pattern) && HasDigit(pattern); });
}

std::vector<std::string> TemplateSaveGameManagerData::GetOtherKeys() const {
    return GetPatterns([](std::string_view pattern) { return !IsExpandable(pattern) && !HasDigit(pattern); });
}

void TemplateSaveGameManagerData::Include(std::string_view key, const BoxedValue& value) {
    if (ignore) return;
    if (key.find_first_of("[]") != std::string_view::npos) {
        throw Base::ArgumentError("The key: {}: contains invalid characters ([, ])", key);
    }

    const ValueType valueType = ObjectValueType(key, value);
    // The search is by literal key. Level_2 under the pattern Level_[1-3] is found only in
    // expandedMap, and is then neither added nor compared by type.
    if (const ValueType* known = map.Find(key)) {
        if (*known == valueType) return;
        // The first type stays in map: storing Money as a double and then as an int logs a
        // warning, clears complete and leaves Double.
        RecordError(fmt::format("The key: {}: has been used to store two different data types. First: {}: Second: {}",
                                key, Base::NameOf(*known), Base::NameOf(valueType)));
    } else if (!expandedMap.Contains(key)) {
        if (complete && !releasedComplete) {
            RecordError(fmt::format("The data is marked as complete, but a new key has been found: {}", key));
        }
        map.Add(key, valueType);
    }
}

void TemplateSaveGameManagerData::RecordError(const std::string& message) {
    // Nothing in this class sets the flag again, so GetValid stays false until the asset is next
    // read.
    complete = false;
    Engine::LogWarning(message);
}

void TemplateSaveGameManagerData::DeleteKey(std::string_view key) {
    map.Remove(key);
}

void TemplateSaveGameManagerData::ReplaceKey(std::string_view key, std::string_view replaceKey) {
    // An existing replaceKey ends the call with key still in place.
    if (map.Contains(replaceKey)) return;
    // The type comes from the entry of key, which must therefore be in map and may only be removed
    // afterwards.
    map.Add(replaceKey, map.At(key));
    map.Remove(key);
    for (const std::string& covered : KeyPattern::ExpandKey(replaceKey)) {
        // Replacing Level_1 by Level_[1-3] also removes a plain Level_2 and Level_3. The
        // comparison keeps the entry just added when replaceKey expands to itself.
        if (covered != replaceKey) map.Remove(covered);
    }
}

}  // namespace Template
