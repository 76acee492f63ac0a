#pragma once

#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quorbit::Io {
namespace Path {

class RelativePath;

/// What every kind of path shares. Paths compare without regard to case, and only with their own kind: comparing two
/// kinds throws ArgumentError.
class BasePath {
public:
    static constexpr char linuxDirectorySeparator = '/';
    static constexpr char windowsDirectorySeparator = '\\';
    static constexpr char directorySeparator = linuxDirectorySeparator;

    const std::string& GetAsString() const { return pathString; }
    /// "[SystemPath: /a/b]"
    std::string ToString() const;

    std::string GetFilename() const;
    std::string GetFilenameMinusExtension() const;
    /// Without its dot.
    std::string GetExtension() const;
    bool IsHidden() const;

    std::vector<std::string> Split() const;
    static std::string CombineDirectories(char separator, std::span<const std::string> names);

    bool IsSubPath(const BasePath& parent) const;
    /// The way from here to a path below. Throws InvalidOperationError for any other.
    RelativePath GetRelativePath(const BasePath& subPath) const;

    bool operator==(const BasePath& other) const;
    int CompareTo(const BasePath& other) const;
    std::size_t GetHash() const;

protected:
    /// Throws ArgumentError for a text that no file system would take.
    BasePath(std::string_view kindName, std::string_view text);

    std::string CombinePathStrings(const RelativePath& other) const;
    std::string GetDirectoryString() const;
    std::string MakeTemporaryString() const;

private:
    std::string GetComparable() const;

    std::string_view kind;
    std::string pathString;
};

/// The operations that give another path of the same kind.
template <class Kind>
class BasePathOf : public BasePath {
public:
    /// Joins the two texts, so the result lies below this path even when the other one begins with a separator.
    Kind Append(const RelativePath& other) const { return Kind(CombinePathStrings(other)); }
    Kind AppendRelativePath(std::string_view text) const;
    Kind GetDirectory() const { return Kind(GetDirectoryString()); }
    /// A sibling whose name ends in a random number.
    Kind CreateTemporary() const { return Kind(MakeTemporaryString()); }

protected:
    using BasePath::BasePath;
};

class RelativePath : public BasePathOf<RelativePath> {
public:
    explicit RelativePath(std::string_view text) : BasePathOf("RelativePath", text) {}
};

template <class Kind>
Kind BasePathOf<Kind>::AppendRelativePath(std::string_view text) const {
    return Append(RelativePath(text));
}

/// A path inside the project's assets.
class VantlePath : public BasePathOf<VantlePath> {
public:
    explicit VantlePath(std::string_view text) : BasePathOf("VantlePath", text) {}
};

/// The path of an asset below a folder named "Resources".
class ResourcesPath : public BasePathOf<ResourcesPath> {
public:
    explicit ResourcesPath(std::string_view text) : BasePathOf("ResourcesPath", text) {}

    /// What follows the last such folder, without the extension. Throws InvalidOperationError when there is none.
    std::string GetResourcesString() const;
};

/// An absolute path in the file system.
class SystemPath : public BasePathOf<SystemPath> {
public:
    /// A relative text is taken from the current folder; an empty one throws ArgumentError.
    explicit SystemPath(std::string_view text);
    static SystemPath CreateFullPath(const RelativePath& path) { return SystemPath(path.GetAsString()); }

    static SystemPath GetCurrentPath();
    static SystemPath GetDataPath();
    static SystemPath GetProjectPath();
    static SystemPath GetStreamingAssetsPath();
    static SystemPath GetTemporaryCachePath();

    /// A folder in the player's data folder, which need not exist.
    static SystemPath GetPersistentDataPath(std::string_view category);
    /// Its folder "Data", made if need be.
    static SystemPath GetPersistentDataPath();
    /// Its folder "Logs", made if need be.
    static SystemPath GetLogPath();
};

}  // namespace Path

using Path::RelativePath;
using Path::SystemPath;

}  // namespace Quorbit::Io

template <class Kind>
requires std::derived_from<Kind, Quorbit::Io::Path::BasePath>
struct std::hash<Kind> {
    std::size_t operator()(const Kind& path) const { return path.GetHash(); }
};
