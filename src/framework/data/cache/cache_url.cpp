/*
 * Works out the file for a URL and turns a finished partial download into that file. The
 * constructor checks and stores the parts, GetPath joins them, and the other methods ask the disk
 * afresh through the paths built from them. Nothing found on disk is remembered, so an answer can
 * change between two calls.
 */
#include "framework/data/cache/cache_url.h"

#include "framework/data/cache/cache_manager.h"
#include "framework/data/files/file_system.h"

namespace Quorbit::Cache {
namespace {

bool IsAlphaNumeric(std::string_view text) {
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

template <class Step>
bool Succeeds(Step step) {
    // Only Base::Error becomes false; an exception of another type still reaches the caller.
    try {
        step();
        return true;
    } catch (const Base::Error&) {
        return false;
    }
}

}  // namespace

CacheUrl::CacheUrl(std::string_view url, std::string urlCategory, std::string urlId) {
    if (url.empty()) return;
    // Both become parts of the path in GetPath, so a separator, a dot or an empty text is refused
    // here.
    if (!IsAlphaNumeric(urlCategory) || !IsAlphaNumeric(urlId)) {
        throw Base::ArgumentError("Parameters 'category' and 'id' must be alpha-numeric strings");
    }
    uri = Platform::Url::Parse(url);
    category = std::move(urlCategory);
    id = std::move(urlId);
}

std::string CacheUrl::GetId(std::string_view url) {
    return CacheManager::GetFilename(url);
}

std::string CacheUrl::GetExtension() const {
    if (!uri) return "";
    // Taken from the last name alone, whichever separator ends the one before: it can never lead out of the folder.
    const std::string local = uri->GetLocalPath();
    // With no separator, npos + 1 wraps to 0 and the whole text is the name. For /a/b.tar.gz the
    // name is b.tar.gz and the extension .gz; a name ending in a dot has none.
    const std::string name = local.substr(local.find_last_of("/\\") + 1);
    const std::size_t dot = name.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
    // A zero byte can be in no file's name.
    return extension.empty() || extension.find('\0') != std::string::npos ? "" : "." + extension;
}

Io::SystemPath CacheUrl::GetPath() const {
    return Io::SystemPath::GetPersistentDataPath("Quorbit")
        .AppendRelativePath("CacheUrl")
        .AppendRelativePath(category)
        .AppendRelativePath(id + GetExtension());
}

bool CacheUrl::IsComplete() const {
    return Io::File::Exists(GetPath());
}

bool CacheUrl::IsIncomplete() const {
    return Io::File::Exists(GetDownloadPath());
}

bool CacheUrl::MarkComplete() const {
    // With no partial file the step does nothing and so succeeds; true does not show that the
    // final file exists.
    return Succeeds([this] {
        if (IsIncomplete()) Io::File::Move(GetDownloadPath(), GetPath());
    });
}

bool CacheUrl::ClearIncomplete() const {
    return Succeeds([this] { Io::File::Delete(GetDownloadPath()); });
}

}  // namespace Quorbit::Cache
