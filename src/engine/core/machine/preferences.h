#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class FolderLock;

/// The player's stored values: integers, floats and texts by key, held in memory until they are flushed. A service.
/// A getter answers its default when the key is missing or holds another kind of value.
class Preferences {
public:
    static constexpr std::string_view FileName = "preferences.json";
    /// Far more than the game ever stores, and little enough to read whole: a larger file is damaged.
    static constexpr std::size_t MaximumFileSize = std::size_t{64} << 20;

    /// Preferences that are kept nowhere.
    Preferences();
    /// The preferences of a data folder, which is made if need be and locked for as long as this lives. Throws when
    /// another copy of the game has the folder, or its file cannot be read; that file is then left as it is. What
    /// is not a regular file once links are followed, or is larger than MaximumFileSize, is reported as damaged.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences();

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes what has changed, all or nothing. A failure is reported as an engine error and answered with false; the
    /// old file is then whole, and the next flush tries again. The game also flushes after a pause and at quit.
    bool Flush();
    bool HasUnflushedChanges() const { return changed; }

private:
    /// Wider than the getters, so that a value this version cannot hold is written back as it was read.
    using Value = std::variant<std::int64_t, double, std::string>;

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    void Read();
    void Write() const;

    std::map<std::string, Value, std::less<>> values;
    std::filesystem::path file;
    std::unique_ptr<FolderLock> lock;
    bool changed = false;
};

}  // namespace Engine
