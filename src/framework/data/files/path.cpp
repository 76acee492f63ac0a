#include "framework/data/files/path.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <random>

#include "base/errors.h"
#include "base/text.h"
#include "engine/core/machine/application.h"
#include "engine/core/services.h"
#include "framework/data/files/file_system.h"

namespace Quorbit::Io::Path {
namespace {

std::string ValidateAndFixupPathString(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) {
        // Written out, as the message would otherwise end at it.
        throw Base::ArgumentError("Path '{}' has invalid path-characters.",
                                  Base::Replace(text, std::string_view("\0", 1), "\\x00"));
    }
    std::string fixed(text);
    std::ranges::replace(fixed, BasePath::windowsDirectorySeparator, BasePath::directorySeparator);
    return fixed;
}

std::string MakeAbsolute(std::string_view text) {
    if (text.empty()) throw Base::ArgumentError("Cannot specify empty strings when using path-type SystemPath");
    std::string full = std::filesystem::absolute(ValidateAndFixupPathString(text)).lexically_normal().string();
    if (full.size() > 1 && full.ends_with(BasePath::directorySeparator)) full.pop_back();
    return full;
}

const Engine::Application& GetApplication() {
    return Engine::Service<Engine::Application>();
}

SystemPath Ensured(SystemPath folder) {
    Directory::EnsureExists(folder);
    return folder;
}

}  // namespace

BasePath::BasePath(std::string_view kindName, std::string_view text)
    : kind(kindName), pathString(ValidateAndFixupPathString(text)) {}

std::string BasePath::ToString() const {
    return fmt::format("[{}: {}]", kind, pathString);
}

std::string BasePath::GetFilename() const {
    return pathString.substr(pathString.rfind(directorySeparator) + 1);
}

std::string BasePath::GetFilenameMinusExtension() const {
    const std::string name = GetFilename();
    return name.substr(0, name.rfind('.'));
}

std::string BasePath::GetExtension() const {
    const std::string name = GetFilename();
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos ? name.substr(dot + 1) : "";
}

bool BasePath::IsHidden() const {
    const std::string name = GetFilename();
    if (name.empty()) throw Base::InvalidOperationError("File name is empty");
    return name.starts_with('.');
}

std::vector<std::string> BasePath::Split() const {
    return Base::Split(pathString.substr(pathString.starts_with(directorySeparator) ? 1 : 0), directorySeparator);
}

std::string BasePath::CombineDirectories(char separator, std::span<const std::string> names) {
    return Base::Join(names, std::string_view(&separator, 1));
}

bool BasePath::IsSubPath(const BasePath& parent) const {
    const std::vector<std::string> own = Split();
    const std::vector<std::string> above = parent.Split();
    return above.size() < own.size() && std::equal(above.begin(), above.end(), own.begin(), Base::EqualsIgnoringCase);
}

RelativePath BasePath::GetRelativePath(const BasePath& subPath) const {
    if (!subPath.IsSubPath(*this)) {
        throw Base::InvalidOperationError("SubPath: {}: is not a sub-path of: {}", subPath.pathString, pathString);
    }
    const std::vector<std::string> names = subPath.Split();
    return RelativePath(CombineDirectories(directorySeparator, std::span(names).subspan(Split().size())));
}

bool BasePath::operator==(const BasePath& other) const {
    if (kind != other.kind) {
        throw Base::ArgumentError("Cannot test whether paths are equal because they're of different types.");
    }
    return GetComparable() == other.GetComparable();
}

int BasePath::CompareTo(const BasePath& other) const {
    if (kind != other.kind) {
        throw Base::ArgumentError("Cannot compare path of type: {}: with path of type: {}", kind, other.kind);
    }
    return GetComparable().compare(other.GetComparable());
}

std::size_t BasePath::GetHash() const {
    return std::hash<std::string>()(GetComparable());
}

std::string BasePath::GetComparable() const {
    return Base::ToLower(pathString);
}

std::string BasePath::CombinePathStrings(const RelativePath& other) const {
    const auto isHere = [](const std::string& text) { return text.empty() || text == "."; };
    if (isHere(pathString)) return other.pathString;
    return isHere(other.pathString) ? pathString : pathString + directorySeparator + other.pathString;
}

std::string BasePath::GetDirectoryString() const {
    const std::size_t last = pathString.rfind(directorySeparator);
    return last != std::string::npos ? pathString.substr(0, last) : "";
}

std::string BasePath::MakeTemporaryString() const {
    // Not the game's random source: workers call this, and it must not disturb a seeded run.
    return fmt::format("{}.{}", pathString, std::random_device()() & std::numeric_limits<int>::max());
}

std::string ResourcesPath::GetResourcesString() const {
    std::vector<std::string> names = Split();
    const auto isResources = [](const std::string& name) { return Base::EqualsIgnoringCase(name, "resources"); };
    const auto folder = names.empty() ? names.rend() : std::find_if(names.rbegin() + 1, names.rend(), isResources);
    if (folder == names.rend()) {
        throw Base::InvalidOperationError("Specified path does not contain a 'Resources' folder - {}", GetAsString());
    }
    names.back() = GetFilenameMinusExtension();
    return CombineDirectories(directorySeparator, {folder.base(), names.end()});
}

SystemPath::SystemPath(std::string_view text) : BasePathOf("SystemPath", MakeAbsolute(text)) {}

SystemPath SystemPath::GetCurrentPath() {
    return SystemPath(".");
}

SystemPath SystemPath::GetDataPath() {
    return SystemPath(GetApplication().GetContentFolder().string());
}

SystemPath SystemPath::GetProjectPath() {
    return GetDataPath().AppendRelativePath("..");
}

SystemPath SystemPath::GetStreamingAssetsPath() {
    return GetDataPath().AppendRelativePath("StreamingAssets");
}

SystemPath SystemPath::GetTemporaryCachePath() {
    return SystemPath(GetApplication().GetCacheFolder().string());
}

SystemPath SystemPath::GetPersistentDataPath(std::string_view category) {
    return SystemPath(GetApplication().GetDataFolder().string()).AppendRelativePath(category);
}

SystemPath SystemPath::GetPersistentDataPath() {
    return Ensured(GetPersistentDataPath("Data"));
}

SystemPath SystemPath::GetLogPath() {
    return Ensured(GetPersistentDataPath("Logs"));
}

}  // namespace Quorbit::Io::Path
