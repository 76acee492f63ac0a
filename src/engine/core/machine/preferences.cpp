/*
 * Keeps integers, reals and texts by key in memory, and stores them as one JSON object. Given a
 * folder, the constructor locks it and reads the file; setters and deletions only mark the values
 * as changed, and Flush writes them out. Without a folder there is no file, and the values last as
 * long as the object.
 */
#include "engine/core/machine/preferences.h"

#include "base/errors.h"
#include "base/files.h"
#include "base/json.h"
#include "base/numbers.h"
#include "engine/core/errors.h"
#include "engine/core/machine/folder_lock.h"

namespace Engine {

namespace fs = std::filesystem;

Preferences::Preferences() = default;

Preferences::Preferences(const fs::path& folder) : file(folder / FileName) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) throw Base::IoError("Cannot make the folder '{}': {}", folder.string(), error.message());

    // The folder has to exist by now, since the lock is a file inside it. Locking before reading
    // keeps another copy of the game from changing the values between this read and a later Flush.
    lock = std::make_unique<FolderLock>(folder);
    Read();
}

Preferences::~Preferences() = default;

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto entry = values.find(key);
    // A key that holds another type counts as missing: GetFloat on a stored integer gives the
    // default, as it looks only for a double.
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

int Preferences::GetInt(std::string_view key, int defaultValue) const {
    const auto* value = Find<std::int64_t>(key);
    // The file may hold integers wider than an int. They are narrowed only here, so a later Flush
    // still writes the full value.
    return value ? Base::SaturatingCast<int>(*value) : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) const {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, std::int64_t{value});
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, double{value});
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    // Setting an equal value again causes no write. The type counts too: an integer 1 replaced by
    // a real 1.0 is a change.
    if (entry != values.end() && entry->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed = true;
}

void Preferences::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed = true;
}

void Preferences::DeleteAll() {
    // Has to be asked before the clearing, after which the map is always empty.
    if (!values.empty()) changed = true;
    values.clear();
}

bool Preferences::Flush() {
    try {
        if (changed && !file.empty()) Write();
    } catch (const Base::IoError&) {
        // A failed write is reported and leaves the changed mark set, so the next Flush tries
        // again. Errors other than IoError pass through to the caller.
        ReportError(std::current_exception());
        return false;
    }
    changed = false;
    return true;
}

void Preferences::Read() {
    // Only a name that is not there at all means a first start: a link to a missing file does not.
    std::error_code error;
    // Any other failure to look at the file gives a different type and goes on to the read, so
    // that it is not taken for a first start.
    if (fs::symlink_status(file, error).type() == fs::file_type::not_found) return;

    // Thrown out of the constructor, so no Preferences comes to exist that could write over the
    // damaged file.
    const auto damaged = [this](const Base::Error& damage) {
        return Base::FormatError("'{}' is damaged, and has been left as it is: {}", file.string(), damage.what());
    };
    try {
        const Base::Json stored = Base::Json::Parse(Base::ReadFile(file, MaximumFileSize));
        for (const auto& [key, value] : stored.AsObject()) {
            // Integers and reals are kept apart, as the getters tell them apart. One value of
            // another kind, such as a list, fails the whole read.
            if (value.IsInteger()) {
                values.emplace(key, value.AsInteger());
            } else if (value.IsReal()) {
                values.emplace(key, value.AsReal());
            } else if (value.IsString()) {
                values.emplace(key, value.AsString());
            } else {
                throw Base::FormatError("\"{}\" holds {}, not a number or text", key, value.DescribeKind());
            }
        }
    } catch (const Base::FormatError& damage) {
        throw damaged(damage);
    } catch (const Base::InvalidFileError& damage) {
        throw damaged(damage);
    }
}

void Preferences::Write() const {
    Base::Json::Object stored;
    for (const auto& [key, value] : values) {
        stored.Add(key, std::visit([](const auto& held) { return Base::Json(held); }, value));
    }
    // The file is replaced as a whole, with unchanged values included.
    Base::WriteFileAtomically(file, Base::Json(std::move(stored)).Dump(/*indented=*/true) + '\n');
}

}  // namespace Engine
