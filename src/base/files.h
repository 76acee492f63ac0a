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

/// All or nothing, even across a power cut: writes "<file>.tmp" beside the file that `path` names, syncs it and
/// renames it onto that file, so that a link stays a link. Makes missing folders. Throws IoError. Only one writer may
/// work on a file at a time.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace Base
