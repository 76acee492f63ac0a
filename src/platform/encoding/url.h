#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// Percent-encodes all but letters, digits and "-._~". A space becomes "%20".
std::string EscapeUrlText(std::string_view text);
/// Decodes percent escapes. A "+" and a malformed escape stay as they are.
std::string UnescapeUrlText(std::string_view text);

/// An absolute URL of any scheme. Its parts are kept as written, except that the scheme and the host are in lower
/// case, and spaces, control characters and non-ASCII bytes are escaped.
class Url {
public:
    static std::optional<Url> TryParse(std::string_view text);
    /// Throws FormatError.
    static Url Parse(std::string_view text);
    static Url FromFile(const std::filesystem::path& path);

    const std::string& GetScheme() const { return scheme; }
    const std::string& GetHost() const { return host; }
    const std::string& GetPath() const { return path; }
    /// The path, unescaped.
    std::string GetLocalPath() const { return UnescapeUrlText(path); }
    /// With its leading "?"; empty when there is none.
    std::string GetQuery() const { return query.empty() ? query : "?" + query; }
    /// Takes the text without its "?". Separators in it are not escaped.
    void SetQuery(std::string_view text);

    std::string ToString() const;

    bool operator==(const Url&) const = default;

private:
    Url() = default;

    std::string scheme;
    std::string host;
    /// "//user@host:port"; empty for the likes of "mailto:".
    std::string authority;
    std::string path;
    std::string query;
    std::string fragment;
};

}  // namespace Platform
