#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "framework/data/json/boxed_value.h"
#include "framework/runtime/managers/manager.h"
#include "framework/utilities/values/version_number.h"

namespace Quorbit {

/// Typed values by key, which last from run to run. Here each is a preference of its own; a store that overrides the
/// virtual operations keeps them elsewhere, and all the other operations follow.
///
/// Read a value with the getter that matches its setter. Collections are copied in and out, so set one again after
/// changing it. A dictionary of mixed values is `GetDictionary<BoxedValue>`.
class SaveGameManager : public Manager {
public:
    template <class Value>
    using Dictionary = BoxedValue::MapOf<Value>;

    virtual bool HasKey(std::string_view key) const;
    // These two work even when saving is disabled.
    virtual void DeleteKey(std::string_view key);
    virtual void DeleteAll();
    /// Writes to disk now.
    virtual void Save();

    /// From now on the setters do nothing. There is no way back.
    void DisableSaving() { savingEnabled = false; }

    virtual void SetBoolean(std::string_view key, bool value);
    virtual void SetString(std::string_view key, std::string_view value);
    virtual void SetInt(std::string_view key, int value);
    virtual void SetFloat(std::string_view key, float value);
    virtual void SetDouble(std::string_view key, double value);
    virtual void SetLong(std::string_view key, std::int64_t value);

    virtual bool GetBoolean(std::string_view key, bool defaultValue = false) const;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const;
    virtual double GetDouble(std::string_view key, double defaultValue = 0) const;
    virtual std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const;

    template <class Value>
    void SetDictionary(std::string_view key, Dictionary<Value> value) {
        SetCollection(key, std::move(value));
    }
    template <class T>
    void SetHashSet(std::string_view key, Base::OrderedSet<T> value) {
        SetCollection(key, std::move(value));
    }
    template <class T>
    void SetList(std::string_view key, std::vector<T> value) {
        SetCollection(key, std::move(value));
    }

    template <class Value>
    Dictionary<Value> GetDictionary(std::string_view key, Dictionary<Value> defaultValue = {}) const {
        return GetCollectionOf(key, std::move(defaultValue));
    }
    template <class T>
    Base::OrderedSet<T> GetHashSet(std::string_view key, Base::OrderedSet<T> defaultValue = {}) const {
        return GetCollectionOf(key, std::move(defaultValue));
    }
    template <class T>
    std::vector<T> GetList(std::string_view key, std::vector<T> defaultValue = {}) const {
        return GetCollectionOf(key, std::move(defaultValue));
    }

    // None stands for a missing key: setting it deletes the key.

    void SetNullableBoolean(std::string_view key, std::optional<bool> value);
    void SetNullableInt(std::string_view key, std::optional<int> value);
    void SetNullableFloat(std::string_view key, std::optional<float> value);
    void SetNullableDouble(std::string_view key, std::optional<double> value);
    void SetNullableLong(std::string_view key, std::optional<std::int64_t> value);

    std::optional<bool> GetNullableBoolean(std::string_view key) const;
    std::optional<int> GetNullableInt(std::string_view key) const;
    std::optional<float> GetNullableFloat(std::string_view key) const;
    std::optional<double> GetNullableDouble(std::string_view key) const;
    std::optional<std::int64_t> GetNullableLong(std::string_view key) const;

    // The saved value. When the key is missing, `value` is saved first.

    bool GetOrSetBoolen(std::string_view key, bool value);
    std::string GetOrSetString(std::string_view key, std::string_view value);
    int GetOrSetInt(std::string_view key, int value);
    float GetOrSetFloat(std::string_view key, float value);
    double GetOrSetDouble(std::string_view key, double value);
    std::int64_t GetOrSetLong(std::string_view key, std::int64_t value);

    template <class Value>
    Dictionary<Value> GetOrSetDictionary(std::string_view key, Dictionary<Value> value) {
        return GetOrSetCollection(key, std::move(value));
    }
    template <class T>
    Base::OrderedSet<T> GetOrSetHashSet(std::string_view key, Base::OrderedSet<T> value) {
        return GetOrSetCollection(key, std::move(value));
    }
    template <class T>
    std::vector<T> GetOrSetList(std::string_view key, std::vector<T> value) {
        return GetOrSetCollection(key, std::move(value));
    }

    // An enumeration is saved as the name of its value.

    template <Base::NamedEnum T>
    void SetEnumeration(std::string_view key, T value) {
        SetString(key, Base::NameOf(value));
    }
    template <Base::NamedEnum T>
    T GetEnumeration(std::string_view key, T defaultValue) const {
        return GetNullableEnumeration<T>(key).value_or(defaultValue);
    }
    template <Base::NamedEnum T>
    void SetNullableEnumeration(std::string_view key, std::optional<T> value) {
        SetNullable(key, value, &SaveGameManager::SetEnumeration<T>);
    }
    template <Base::NamedEnum T>
    std::optional<T> GetNullableEnumeration(std::string_view key) const {
        return Base::ParseEnum<T>(GetString(key));
    }
    template <Base::NamedEnum T>
    T GetOrSetEnumeration(std::string_view key, T value) {
        if (!HasKey(key)) SetEnumeration(key, value);
        return GetEnumeration(key, value);
    }

    void SetVersionNumber(std::string_view key, const VersionNumber& value);
    VersionNumber GetVersionNumber(std::string_view key, const VersionNumber& defaultValue = {}) const;

    // For a value whose key has been renamed: the new key wins.
    int GetIntLegacy(std::string_view key, std::string_view legacyKey, int defaultValue = 0) const;
    std::string GetStringLegacy(std::string_view key, std::string_view legacyKey,
                                std::string_view defaultValue = {}) const;

    // Raised around the exchange of the whole save for another.
    Base::Event<> SaveGameWillBeReplaced;
    Base::Event<> SaveGameHasBeenReplaced;

protected:
    virtual void SetCollection(std::string_view key, BoxedValue collection);
    /// The answer holds the same type as the default.
    virtual BoxedValue GetCollection(std::string_view key, BoxedValue defaultValue) const;

    bool IsSavingEnabled() const { return savingEnabled; }
    void WillReplaceSaveGame() { SaveGameWillBeReplaced.Raise(); }
    void HasReplacedSaveGame() { SaveGameHasBeenReplaced.Raise(); }

private:
    template <class Collection>
    Collection GetCollectionOf(std::string_view key, Collection defaultValue) const {
        BoxedValue found = GetCollection(key, std::move(defaultValue));
        return std::move(*found.Find<Collection>());
    }

    template <class Collection>
    Collection GetOrSetCollection(std::string_view key, Collection value) {
        if (!HasKey(key)) SetCollection(key, value);
        return GetCollectionOf(key, std::move(value));
    }

    template <class T>
    void SetNullable(std::string_view key, std::optional<T> value, void (SaveGameManager::*set)(std::string_view, T)) {
        if (!savingEnabled) return;
        value ? (this->*set)(key, *value) : DeleteKey(key);
    }

    bool savingEnabled = true;
};

}  // namespace Quorbit
