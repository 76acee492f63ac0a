#pragma once

#include <optional>
#include <string>

#include "base/codec.h"
#include "framework/data/files/path.h"
#include "platform/encoding/url.h"

namespace Quorbit::Cache {

/// Where a downloaded URL lives on disk. A download is written to GetDownloadPath and then marked complete, so that
/// only a whole file ever has the final name.
class CacheUrl {
public:
    CacheUrl() = default;
    explicit CacheUrl(std::string_view url) : CacheUrl(url, "Internal", GetId(url)) {}
    /// An empty URL gives an empty one. Throws unless category and id are alphanumeric and the URL is absolute.
    CacheUrl(std::string_view url, std::string urlCategory, std::string urlId);

    static std::string GetId(std::string_view url);
    static bool Valid(const std::optional<CacheUrl>& cacheUrl) { return cacheUrl && !cacheUrl->IsEmpty(); }

    bool IsEmpty() const { return !uri; }
    std::string GetUrl() const { return uri ? uri->ToString() : ""; }
    const std::string& GetCategory() const { return category; }
    const std::string& GetId() const { return id; }
    /// With its dot; empty when there is none.
    std::string GetExtension() const;

    Io::SystemPath GetPath() const;
    Io::SystemPath GetDownloadPath() const { return Io::SystemPath(GetPath().GetAsString() + ".dl"); }
    std::string GetFileUrl() const { return Platform::Url::FromFile(GetPath().GetAsString()).ToString(); }

    bool IsComplete() const;
    bool IsIncomplete() const;
    // Both answer true when there is no partial file, and false on any error.
    bool MarkComplete() const;
    bool ClearIncomplete() const;

private:
    std::optional<Platform::Url> uri;
    std::string category;
    std::string id;
};

}  // namespace Quorbit::Cache

/// In content it is just the URL.
template <>
struct Base::Codec<Quorbit::Cache::CacheUrl> : ValueCodec<Quorbit::Cache::CacheUrl> {
    using CacheUrl = Quorbit::Cache::CacheUrl;

    static void Read(CacheUrl& url, const Json& json, ReadContext&) { url = CacheUrl(json.AsString()); }
    static Json Write(const CacheUrl& url, WriteContext&) { return url.GetUrl(); }
};
