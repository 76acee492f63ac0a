#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Base {

/// The file's bytes. Throws IoError, which names the file and the reason.
std::string ReadFile(const std::filesystem::path& path);
/// None only if there is no such file; one that exists but cannot be read throws IoError.
std::optional<std::string> ReadFileIfExists(const std::filesystem::path& path);

/// All or nothing, even across a power cut: writes "<path>.tmp", syncs it and renames it into place. Makes missing
/// folders. Throws IoError. Only one writer may work on a path at a time.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace Base
