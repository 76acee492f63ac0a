/*
 * Holds a save as named, typed values that are read from JSON text and written back to it. The
 * constructors that take contents differ in how they get the name, and all end in the one that
 * parses. A parse failure is stored in the object and not thrown, so a SaveGame exists even for
 * unreadable contents. The lookups return nothing for an absent key or a value of the wrong type,
 * and leave the default to the caller.
 */
#include "framework/data/save/save_game.h"

#include "base/numbers.h"
#include "engine/core/machine/clock.h"
#include "engine/core/services.h"
#include "framework/data/json/jsonic_helper.h"

namespace Template {
namespace {

using Quorbit::BoxedValue;
using Quorbit::Json::JsonTypeHandling;
namespace JsonicHelper = Quorbit::Json::JsonicHelper;

const Engine::Clock& GetClock() {
    return Engine::Service<Engine::Clock>();
}

std::string GetDateName(Base::DateTime localTime) {
    return localTime.Format("f");
}

}  // namespace

SaveGame::SaveGame() : name(GetDateName(GetClock().GetLocalNow())) {}

SaveGame::SaveGame(std::string_view contents) : SaveGame(contents, GetClock().GetLocalNow()) {}

SaveGame::SaveGame(std::string_view contents, Base::DateTime localTime) : SaveGame(contents, GetDateName(localTime)) {}

// Seconds since the epoch are converted to local time first, because the name is made from local
// time.
SaveGame::SaveGame(std::string_view contents, double epochSeconds)
    : SaveGame(contents, GetClock().ToLocal(Base::DateTime::FromEpochSeconds(epochSeconds))) {}

SaveGame::SaveGame(std::string_view contents, std::string gameName) : name(std::move(gameName)) {
    try {
        // The last argument lets a failure reach the catch below, where it can be recorded.
        auto read = JsonicHelper::DeserialiseObject<Values>(contents, /*includePrivateVariables=*/true,
                                                            JsonTypeHandling::Auto, /*rethrowException=*/true);
        // Replaced only after a complete read, so the values stay empty when parsing throws or
        // yields nothing.
        if (read) database = std::move(*read);
    } catch (const std::exception&) {
        // Keeps the exception with its own type, so that it can be rethrown later.
        deserialiseException = std::current_exception();
    }
}

SaveGame SaveGame::ForDebug(Values values, std::string gameName) {
    // Shares the setup of the other overload; the given values then replace the database.
    SaveGame game = ForDebug(std::string_view(), std::move(gameName));
    game.database = std::move(values);
    return game;
}

SaveGame SaveGame::ForDebug(std::string_view contents, std::string gameName) {
    SaveGame game(contents, std::move(gameName));
    game.debug = true;
    return game;
}

std::string SaveGame::GetContents() const {
    // Uses the same private-variable and type settings as the parsing constructor, so the text can
    // be read back.
    return JsonicHelper::SerialiseObject(database, /*includePrivateVariables=*/true, JsonTypeHandling::Auto);
}

void SaveGame::Set(std::string_view key, BoxedValue value) {
    database.Set(key, std::move(value));
}

void SaveGame::Remove(std::string_view key) {
    database.Remove(key);
}

void SaveGame::Clear() {
    database.Clear();
}

// A null is a value of no type, so it never matches one: a hand-edited or damaged save reads as the default there.
const BoxedValue* SaveGame::Find(std::string_view key, std::string_view typeName) const {
    const BoxedValue* value = database.Find(key);
    return value && value->GetTypeName() == typeName ? value : nullptr;
}

std::optional<int> SaveGame::GetInt(std::string_view key) const {
    const BoxedValue* value = database.Find(key);
    if (!value || !value->IsIntegerNumber()) return std::nullopt;
    // Integers of other widths are accepted, and one that does not fit is held at the limit:
    // 3000000000 reads as 2147483647.
    return Base::SaturatingCast<int>(value->ToLong());
}

std::optional<float> SaveGame::GetFloat(std::string_view key) const {
    const BoxedValue* value = database.Find(key);
    if (!value || !value->IsRealNumber()) return std::nullopt;
    // Narrowing rounds to the nearest float, so 16777217.0 comes back as 16777216.
    return static_cast<float>(value->ToDouble());
}

}  // namespace Template
