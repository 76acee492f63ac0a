#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/json.h"
#include "engine/core/services.h"

namespace Engine {

struct ContentFile {
    /// As it is spelt on disk, without the extension: "Stations/rifle_lane".
    std::string path;
    /// In lower case, with its dot.
    std::string extension;

    std::string GetName() const { return path.substr(path.rfind('/') + 1); }
    std::string GetFileName() const { return path + extension; }
    std::string ReadBytes() const;

    std::filesystem::path location;
    std::optional<std::string> heldBytes;
};

/// Every content file by resource path: no extension, any case. Only files found here can ever be loaded.
class ContentFiles {
public:
    static constexpr std::string_view jsonExtension = ".jsonc";

    /// Files added later hide earlier ones of the same path and extension.
    void AddFolder(const std::filesystem::path& folder);
    /// A file that exists only in memory, such as "scenes/Test.jsonc".
    void AddFile(const std::filesystem::path& fileName, std::string bytes);

    const ContentFile* Find(std::string_view path, std::string_view extension = jsonExtension) const;
    /// The files of every extension at that path.
    std::vector<const ContentFile*> FindAll(std::string_view path) const;
    /// The resource paths in a folder and below it, sorted. An empty folder name lists everything.
    std::vector<std::string> List(std::string_view folder) const;

    /// The file's JSON, with every "from" and "overrides" in it worked in. Throws ContentError.
    const Base::Json& GetJson(const ContentFile& file);
    /// The file that a value under a key in some file's JSON was written in: the file itself, or the template that
    /// the value was taken from. None for a value that is not in such JSON.
    const ContentFile* FindOrigin(const Base::Json& value) const;

private:
    friend struct ContentExpansion;

    ContentFile& Add(const std::filesystem::path& fileName);

    std::map<std::string, std::map<std::string, ContentFile, std::less<>>, std::less<>> files;
    /// Holds none while a file is being expanded, which is how a circle of "from" is noticed.
    std::map<const ContentFile*, std::optional<Base::Json>> expanded;
    /// By the address of every value under a key in the expanded JSON, which stays put while the JSON is kept.
    std::unordered_map<const Base::Json*, const ContentFile*> origins;
    /// The file whose JSON is being worked out.
    const ContentFile* expanding = nullptr;
};

inline ContentFiles& GetContentFiles() {
    return Service<ContentFiles>();
}

}  // namespace Engine
