#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "framework/data/json/boxed_value.h"

namespace Template {

/// The values of one save. A text that cannot be read gives an empty game that remembers the exception.
class SaveGame {
public:
    using Values = Quorbit::BoxedValue::Map;

    // Unless it is given a name, a game is named by a local date and time: by default, now.

    SaveGame();
    explicit SaveGame(std::string_view contents);
    SaveGame(std::string_view contents, std::string gameName);
    SaveGame(std::string_view contents, Base::DateTime localTime);
    SaveGame(std::string_view contents, double epochSeconds);

    // The save platform is not told when one of these is taken or refused.
    static SaveGame ForDebug(Values values, std::string gameName);
    static SaveGame ForDebug(std::string_view contents, std::string gameName);
    /// No debug game comes with this build.
    static std::optional<SaveGame> LoadDebugGame() { return std::nullopt; }

    const std::string& GetName() const { return name; }
    const Values& GetDatabase() const { return database; }
    const std::exception_ptr& GetDeserialiseException() const { return deserialiseException; }
    bool IsDebug() const { return debug; }
    /// The JSON text that is stored.
    std::string GetContents() const;

    bool Contains(std::string_view key) const { return database.Contains(key); }
    void Set(std::string_view key, Quorbit::BoxedValue value);
    void Remove(std::string_view key);
    void Clear();

    /// Null unless the key holds exactly that type; a JSON null holds none.
    const Quorbit::BoxedValue* Find(std::string_view key, std::string_view typeName) const;
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const Quorbit::BoxedValue* value = Find(key, Quorbit::BoxedValue::TypeNameOf<T>());
        return value ? std::optional(*value->Find<T>()) : std::nullopt;
    }
    // Integers read back as 64 bits and reals as doubles, so these two take any width.
    std::optional<int> GetInt(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;

private:
    std::string name;
    Values database;
    std::exception_ptr deserialiseException;
    bool debug = false;
};

}  // namespace Template
