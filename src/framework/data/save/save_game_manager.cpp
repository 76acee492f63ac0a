/*
 * Keeps each typed value as a preference of its own and builds the richer operations on a few
 * simple ones. The plain setters test the saving switch, then write strings, ints and floats
 * directly and the other types through the helper; the getters take the same routes back. The
 * nullable, get-or-set, version and legacy operations go through the virtual HasKey, getters and
 * setters, so a derived store that overrides those keeps these working too.
 */
#include "framework/data/save/save_game_manager.h"

#include "engine/core/machine/preferences.h"
#include "engine/core/services.h"
#include "framework/utilities/helpers/player_prefs_helper.h"

namespace Quorbit {
namespace {

namespace PlayerPrefsHelper = Helper::PlayerPrefsHelper;

Engine::Preferences& GetPreferences() {
    return Engine::Service<Engine::Preferences>();
}

}  // namespace

bool SaveGameManager::HasKey(std::string_view key) const {
    return GetPreferences().HasKey(key);
}

void SaveGameManager::DeleteKey(std::string_view key) {
    GetPreferences().DeleteKey(key);
}

void SaveGameManager::DeleteAll() {
    GetPreferences().DeleteAll();
}

// The setters here ask for no flush, so a caller that needs a value on disk by a certain moment
// calls this after setting it.
void SaveGameManager::Save() {
    GetPreferences().Flush();
}

void SaveGameManager::SetBoolean(std::string_view key, bool value) {
    if (savingEnabled) PlayerPrefsHelper::SetBoolean(key, value);
}

void SaveGameManager::SetString(std::string_view key, std::string_view value) {
    if (savingEnabled) GetPreferences().SetString(key, value);
}

void SaveGameManager::SetInt(std::string_view key, int value) {
    if (savingEnabled) GetPreferences().SetInt(key, value);
}

void SaveGameManager::SetFloat(std::string_view key, float value) {
    if (savingEnabled) GetPreferences().SetFloat(key, value);
}

void SaveGameManager::SetDouble(std::string_view key, double value) {
    if (savingEnabled) PlayerPrefsHelper::SetDouble(key, value);
}

void SaveGameManager::SetLong(std::string_view key, std::int64_t value) {
    if (savingEnabled) PlayerPrefsHelper::SetLong(key, value);
}

bool SaveGameManager::GetBoolean(std::string_view key, bool defaultValue) const {
    return PlayerPrefsHelper::GetBoolean(key, defaultValue);
}

std::string SaveGameManager::GetString(std::string_view key, std::string_view defaultValue) const {
    return GetPreferences().GetString(key, defaultValue);
}

int SaveGameManager::GetInt(std::string_view key, int defaultValue) const {
    return GetPreferences().GetInt(key, defaultValue);
}

float SaveGameManager::GetFloat(std::string_view key, float defaultValue) const {
    return GetPreferences().GetFloat(key, defaultValue);
}

double SaveGameManager::GetDouble(std::string_view key, double defaultValue) const {
    return PlayerPrefsHelper::GetDouble(key, defaultValue);
}

std::int64_t SaveGameManager::GetLong(std::string_view key, std::int64_t defaultValue) const {
    return PlayerPrefsHelper::GetLong(key, defaultValue);
}

// Only the kinds that count as tagged collections are written; for another kind the visit ends
// without a write and without an error.
void SaveGameManager::SetCollection(std::string_view key, BoxedValue collection) {
    if (!savingEnabled) return;
    const auto write = [&]<class T>([[maybe_unused]] const T& held) {
        if constexpr (Json::TaggedCollection<T>) PlayerPrefsHelper::Detail::SetCollection(key, held);
    };
    std::visit(write, collection.GetVariant());
}

// The default does two jobs: the type it holds selects which collection is read, and its content
// is the fallback. A default holding a list of ints reads a list of ints, which is what lets
// GetCollectionOf dereference its result without a test.
BoxedValue SaveGameManager::GetCollection(std::string_view key, BoxedValue defaultValue) const {
    // The return type is spelt out because std::visit needs the same one from each alternative.
    const auto read = [&]<class T>(const T& held) -> BoxedValue {
        if constexpr (Json::TaggedCollection<T>) {
            return PlayerPrefsHelper::Detail::GetCollection(key, held);
        } else {
            // Not a collection, so the key is not looked up.
            return held;
        }
    };
    return std::visit(read, defaultValue.GetVariant());
}

// The member pointer names a virtual setter, and a call through it still reaches the override of a
// derived store. With saving disabled none does not delete the key either, although DeleteKey
// alone would.
void SaveGameManager::SetNullableBoolean(std::string_view key, std::optional<bool> value) {
    SetNullable(key, value, &SaveGameManager::SetBoolean);
}

void SaveGameManager::SetNullableInt(std::string_view key, std::optional<int> value) {
    SetNullable(key, value, &SaveGameManager::SetInt);
}

void SaveGameManager::SetNullableFloat(std::string_view key, std::optional<float> value) {
    SetNullable(key, value, &SaveGameManager::SetFloat);
}

void SaveGameManager::SetNullableDouble(std::string_view key, std::optional<double> value) {
    SetNullable(key, value, &SaveGameManager::SetDouble);
}

void SaveGameManager::SetNullableLong(std::string_view key, std::optional<std::int64_t> value) {
    SetNullable(key, value, &SaveGameManager::SetLong);
}

// HasKey is asked first because GetBoolean answers false both for a missing key and for a stored
// false; only the missing key may come back as none.
std::optional<bool> SaveGameManager::GetNullableBoolean(std::string_view key) const {
    return HasKey(key) ? std::optional(GetBoolean(key)) : std::nullopt;
}

std::optional<int> SaveGameManager::GetNullableInt(std::string_view key) const {
    return HasKey(key) ? std::optional(GetInt(key)) : std::nullopt;
}

std::optional<float> SaveGameManager::GetNullableFloat(std::string_view key) const {
    return HasKey(key) ? std::optional(GetFloat(key)) : std::nullopt;
}

std::optional<double> SaveGameManager::GetNullableDouble(std::string_view key) const {
    return HasKey(key) ? std::optional(GetDouble(key)) : std::nullopt;
}

std::optional<std::int64_t> SaveGameManager::GetNullableLong(std::string_view key) const {
    return HasKey(key) ? std::optional(GetLong(key)) : std::nullopt;
}

// While saving is disabled a missing key stays missing, yet the caller still gets the value it
// passed.
bool SaveGameManager::GetOrSetBoolen(std::string_view key, bool value) {
    if (HasKey(key)) return GetBoolean(key, value);
    SetBoolean(key, value);
    return value;
}

std::string SaveGameManager::GetOrSetString(std::string_view key, std::string_view value) {
    if (HasKey(key)) return GetString(key, value);
    SetString(key, value);
    return std::string(value);
}

int SaveGameManager::GetOrSetInt(std::string_view key, int value) {
    if (HasKey(key)) return GetInt(key, value);
    SetInt(key, value);
    return value;
}

float SaveGameManager::GetOrSetFloat(std::string_view key, float value) {
    if (HasKey(key)) return GetFloat(key, value);
    SetFloat(key, value);
    return value;
}

double SaveGameManager::GetOrSetDouble(std::string_view key, double value) {
    if (HasKey(key)) return GetDouble(key, value);
    SetDouble(key, value);
    return value;
}

std::int64_t SaveGameManager::GetOrSetLong(std::string_view key, std::int64_t value) {
    if (HasKey(key)) return GetLong(key, value);
    SetLong(key, value);
    return value;
}

void SaveGameManager::SetVersionNumber(std::string_view key, const VersionNumber& value) {
    SetString(key, value.ToString());
}

VersionNumber SaveGameManager::GetVersionNumber(std::string_view key, const VersionNumber& defaultValue) const {
    return VersionNumber::TryParse(GetString(key)).value_or(defaultValue);
}

// The inner read supplies the default of the outer one. With 7 under the old key and nothing under
// the new, both calls give 7; with 5 under the new key the 7 is dropped. Nothing is copied to the
// new key.
int SaveGameManager::GetIntLegacy(std::string_view key, std::string_view legacyKey, int defaultValue) const {
    return GetInt(key, GetInt(legacyKey, defaultValue));
}

std::string SaveGameManager::GetStringLegacy(std::string_view key, std::string_view legacyKey,
                                             std::string_view defaultValue) const {
    // The inner string is a temporary seen through a view; it lives until the full expression
    // ends, and the result is a string of its own.
    return GetString(key, GetString(legacyKey, defaultValue));
}

}  // namespace Quorbit
