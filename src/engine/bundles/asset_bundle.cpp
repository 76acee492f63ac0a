/*
 * Parses and packs bundles of content files, answers dependency questions from a manifest, and
 * downloads bundles into a disk cache. A download derives its cache file from the URL and version,
 * fetches it only if it is absent, and passes the bytes through the CRC check to
 * AssetBundle::Open. Open adds the files to the shared content files, and later loads reach them
 * there as resources by path. A cached file that fails the CRC check or the parsing is deleted, so
 * that the next download fetches it again.
 */
#include "engine/bundles/asset_bundle.h"

#include <algorithm>
#include <charconv>
#include <set>

#include <zlib.h>

#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/core/content_files.h"
#include "engine/core/machine/application.h"
#include "engine/core/resources.h"
#include "engine/net/web_request.h"

namespace Engine {
namespace {

constexpr std::string_view Magic = "BUNDLE 1\n";
constexpr std::string_view Folder = "AssetBundles/";

// Takes the line and its line feed off the front of the caller's view. The result points into the
// same bytes and lives no longer than they do.
std::string_view ReadLine(std::string_view& bytes) {
    const std::size_t end = bytes.find('\n');
    if (end == std::string_view::npos) throw Base::FormatError("The bundle ends in the middle of an entry");
    const std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end + 1);
    return line;
}

std::string WithoutExtension(std::string_view fileName) {
    const std::size_t slash = fileName.rfind('/');
    const std::size_t dot = fileName.rfind('.');
    // A dot counts only within the last part of the path, and after a slash not as its first
    // character: "ui/icon.png" gives "ui/icon", while "a.b/c" and "ui/.hidden" stay whole.
    const bool hasExtension = dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1);
    return std::string(hasExtension ? fileName.substr(0, dot) : fileName);
}

/// A stable name for a URL in the cache: FNV-1a in hexadecimal.
std::string NameForUrl(std::string_view url) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : url) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return fmt::format("{:016x}", hash);
}

// Run puts the accepted hash into a file name, so separators and dots must not get through. An
// empty text is refused as well.
bool IsPlainToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

std::uint32_t Crc(std::string_view bytes) {
    uLong value = crc32(0L, Z_NULL, 0);
    for (std::size_t done = 0; done < bytes.size();) {
        // zlib takes the length as a uInt, which a size_t may exceed, so long input goes in pieces
        // of at most 1 GiB, with the running value carried from one to the next.
        const auto length = static_cast<uInt>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        value = crc32(value, reinterpret_cast<const Bytef*>(bytes.data() + done), length);
        done += length;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

// Bundles.

bool AssetBundle::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    for (const std::string& part : Base::Split(name, "/")) {
        if (part.empty() || part == "." || part == "..") return false;
        // The split knows only "/", but on Windows a backslash also separates folders and a colon
        // marks a drive.
        if (std::ranges::any_of(part,
                                [](char c) { return c == '\\' || c == ':' || static_cast<unsigned char>(c) < 32; }))
            return false;
    }
    return true;
}

std::shared_ptr<AssetBundle> AssetBundle::Open(std::string name, std::string_view bytes) {
    if (!IsSafeName(name)) throw Base::FormatError("'{}' is not a name for a bundle", name);
    if (!bytes.starts_with(Magic)) throw Base::FormatError("'{}' is not an asset bundle", name);
    bytes.remove_prefix(Magic.size());

    auto bundle = std::make_shared<AssetBundle>();
    bundle->name = std::move(name);
    // These views point into the caller's bytes; the content is copied only when it is added
    // below.
    std::vector<std::pair<std::string, std::string_view>> files;
    std::set<std::string> seen;
    while (!bytes.empty()) {
        std::string fileName(ReadLine(bytes));
        const std::string_view lengthText = ReadLine(bytes);
        std::size_t length = 0;
        const auto [end, error] = std::from_chars(lengthText.data(), lengthText.data() + lengthText.size(), length);
        // The number must fill its line, so "12x" and an empty line fail, as does a value too
        // large for size_t. The length is held against the bytes left after both lines, which
        // keeps the cut below in range.
        if (error != std::errc() || end != lengthText.data() + lengthText.size() || length > bytes.size())
            throw Base::FormatError("The bundle '{}' has a bad length for '{}'", bundle->name, fileName);
        // The two are equal when there was no extension to strip: "readme" is refused and
        // "readme.txt" passes.
        if (!IsSafeName(fileName) || WithoutExtension(fileName) == fileName)
            throw Base::FormatError("The bundle '{}' holds a file that may not be named '{}'", bundle->name, fileName);
        // Lookups ignore case, so "Icon.png" and "icon.png" count as the same file.
        if (!seen.insert(Base::ToLower(fileName)).second)
            throw Base::FormatError("The bundle '{}' holds '{}' twice", bundle->name, fileName);
        files.emplace_back(std::move(fileName), bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    // Only a whole bundle reaches the content.
    for (const auto& [fileName, content] : files) {
        GetContentFiles().AddFile(std::string(Folder) + bundle->name + "/" + fileName, std::string(content));
        bundle->fileNames.push_back(fileName);
    }
    return bundle;
}

std::string AssetBundle::Pack(const std::map<std::string, std::string>& files) {
    std::string bytes(Magic);
    // Nothing separates one file's content from the next name; the length alone tells where it
    // ends. A file "a.txt" holding "hi" becomes "a.txt\n2\nhi".
    for (const auto& [fileName, content] : files) bytes += fmt::format("{}\n{}\n{}", fileName, content.size(), content);
    return bytes;
}

// The first match in the bundle's order wins, and the path keeps the bundle's own spelling without
// the extension. In a bundle "props" that holds "ui/icon.png", asking for "UI/Icon" gives
// "AssetBundles/props/ui/icon". No match gives an empty path.
std::string AssetBundle::ResourcePath(std::string_view assetName) const {
    for (const std::string& fileName : fileNames) {
        if (Base::EqualsIgnoringCase(fileName, assetName) ||
            Base::EqualsIgnoringCase(WithoutExtension(fileName), assetName))
            return std::string(Folder) + name + "/" + WithoutExtension(fileName);
    }
    return {};
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return !unloaded && !ResourcePath(assetName).empty();
}

std::shared_ptr<ResourceRequest> AssetBundle::LoadAssetAsync(std::string_view assetName,
                                                             const Base::TypeInfo& type) const {
    // An unloaded bundle asks with the same empty path as an unknown name, so callers get a
    // request either way.
    return GetResources().LoadAsync(unloaded ? std::string() : ResourcePath(assetName), type);
}

// The manifest.

void AssetBundleManifest::Describe(Base::TypeBuilder<AssetBundleManifest>& type) {
    type.Extends<Asset>().Mark(ImportedFrom({".manifest"}));
}

void AssetBundleManifest::Import(std::string_view, const std::string& bytes) {
    const Base::Json json = Base::Json::Parse(bytes);
    const Base::Json* listed = json.Find("bundles");
    if (!listed || !listed->IsObject()) throw Base::FormatError("A manifest lists its bundles under 'bundles'");
    for (const auto& [bundleName, description] : listed->AsObject()) {
        if (!AssetBundle::IsSafeName(bundleName))
            throw Base::FormatError("'{}' is not a name for a bundle", bundleName);
        Entry entry;
        // Both the hash and the dependencies may be absent, and then stay empty.
        if (const Base::Json* hash = description.Find("hash")) entry.hash = hash->AsString();
        if (const Base::Json* needs = description.Find("dependencies")) {
            for (const Base::Json& dependency : needs->AsArray()) entry.dependencies.push_back(dependency.AsString());
        }
        bundles.emplace(bundleName, std::move(entry));
    }
}

std::string AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
    const auto found = bundles.find(bundleName);
    return found == bundles.end() ? std::string() : found->second.hash;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundleName) const {
    const auto found = bundles.find(bundleName);
    return found == bundles.end() ? std::vector<std::string>() : found->second.dependencies;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundleName) const {
    std::vector<std::string> all;
    std::vector<std::string> next = GetDirectDependencies(bundleName);
    // The list grows while it is walked, which gives breadth-first order. If a needs b and c, b
    // needs d, and c needs d and a, the walk sees b, c, d, d, a and returns b, c, d.
    for (std::size_t index = 0; index < next.size(); ++index) {
        // A copy, because the push_back below may move the strings of the list.
        const std::string dependency = next[index];
        // Skipping the bundle itself and names already taken is what ends the walk when
        // dependencies form a circle.
        if (dependency == bundleName || std::ranges::find(all, dependency) != all.end()) continue;
        all.push_back(dependency);
        for (std::string& further : GetDirectDependencies(dependency)) next.push_back(std::move(further));
    }
    return all;
}

// Downloads.

std::shared_ptr<AssetBundleDownload> AssetBundleDownload::Start(std::string url, std::string bundleName,
                                                                const std::string& hash) {
    // The constructor is private, out of reach of make_shared. A shared_ptr must own the object
    // before Run, which calls shared_from_this.
    std::shared_ptr<AssetBundleDownload> download(new AssetBundleDownload(std::move(url), std::move(bundleName)));
    // A hash that is no plain token becomes an empty version, which Run turns into a failure.
    download->Run(IsPlainToken(hash) ? hash : std::string(), 0);
    return download;
}

std::shared_ptr<AssetBundleDownload> AssetBundleDownload::Start(std::string url, std::string bundleName,
                                                                std::uint32_t version, std::uint32_t crc) {
    std::shared_ptr<AssetBundleDownload> download(new AssetBundleDownload(std::move(url), std::move(bundleName)));
    download->Run(fmt::format("v{}", version), crc);
    return download;
}

void AssetBundleDownload::Run(const std::string& version, std::uint32_t crc) {
    const auto self = shared_from_this();
    if (version.empty() || !AssetBundle::IsSafeName(name)) {
        Schedule(self,
                 [self] { self->Fail(fmt::format("Cannot download the bundle '{}' from {}", self->name, self->url)); });
        return;
    }
    // The bundle name is not part of the file name, so one URL and version share a cached file
    // whatever name they are opened under.
    file = Service<Application>().GetCacheFolder() / "AssetBundles" / (NameForUrl(url) + "_" + version);
    if (std::filesystem::exists(file)) {
        Schedule(self, [self, crc] {
            try {
                self->Finish(Base::ReadFile(self->file), crc);
            } catch (const std::exception& error) {
                self->Fail(error.what());
            }
        });
        return;
    }

    // The presence of the final file is what marks a version as cached. The download therefore
    // goes to a ".dl" file and is renamed once it has succeeded, so that a broken one is not taken
    // for a cached bundle.
    std::filesystem::path partial = file;
    partial += ".dl";
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    request = WebRequest::Download(url, partial);
    request->Completed
        .Connect([self, partial, crc](WebRequest& ended) {
            // The handler holds this download, which holds the request; letting go here breaks
            // that circle. Abort then finds nothing to stop.
            self->request.reset();
            std::error_code failure;
            if (ended.HasSucceeded()) std::filesystem::rename(partial, self->file, failure);
            if (!ended.HasSucceeded() || failure) {
                std::filesystem::remove(partial, failure);
                self->Fail(ended.HasSucceeded() ? failure.message() : ended.GetError());
            } else {
                try {
                    self->Finish(Base::ReadFile(self->file), crc);
                } catch (const std::exception& error) {
                    self->Fail(error.what());
                }
            }
            self->Complete();
        })
        .Detach();
}

// A CRC mismatch ends in Fail, while errors from Open are thrown on to the caller, which records
// their text through Fail.
void AssetBundleDownload::Finish(const std::string& bytes, std::uint32_t crc) {
    if (crc != 0 && Crc(bytes) != crc) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return Fail(fmt::format("The bundle '{}' does not match its CRC", name));
    }
    try {
        bundle = AssetBundle::Open(name, bytes);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw;
    }
}

void AssetBundleDownload::Fail(std::string message) {
    bundle.reset();
    // An empty message is replaced, since callers tell failure by a text that is not empty.
    errorText = message.empty() ? "The download failed" : std::move(message);
}

void AssetBundleDownload::Abort() {
    // The local copy keeps the request alive during the call, even if its ending clears the
    // member.
    if (const auto running = request) running->Abort();
}

}  // namespace Engine
