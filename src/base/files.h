#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

inline constexpr std::size_t AnySize = std::numeric_limits<std::size_t>::max();

/// The file's bytes. Throws IoError, which names the file and the reason, and InvalidFileError for what is not a
/// regular file once links are followed, or is larger than `maximumSize` bytes. Never waits for a pipe's writer.
std::string ReadFile(const std::filesystem::path& path, std::size_t maximumSize = AnySize);
/// None only if there is no such file; one that exists but cannot be read throws as ReadFile does.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path, std::size_t maximumSize = AnySize);

/// What becomes of a link where a file is written.
enum class Links {
    /// The link stays, and the file that it names is replaced.
    Keep,
    /// The link itself is replaced by the new file, and the file that it named is left alone.
    Replace,
};

/// All or nothing, even across a power cut: writes a new file beside the file, under a name that nothing held, syncs
/// it and renames it onto that file; on any failure the new file is removed. That name is "." + the file's name +
/// "~bootcamp-new~" + six letters or digits, or where that would be too long for a name, "." + "~bootcamp-new~" +
/// sixteen hexadecimal digits that stand for the file's name + six letters or digits. With Links::Keep, the file is
/// the one that `path` names once its links are followed. What a writer stopped midway left beside the file under
/// either kind of name is removed first, and never followed; no file of another name is ever removed. Makes missing
/// folders. Throws IoError, at once for a path that names no file but a folder, as one that ends in "/". Only one
/// writer may work on a file at a time.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents, Links links = Links::Keep);

}  // namespace Base
