/*
 * Splits absolute URLs into parts with libcurl and joins them again. TryParse does the main work:
 * it escapes what may not stand in a URL, lends a host to a URL without one, has libcurl split the
 * text, and leaves the lent pieces out of the result. Parse and FromFile both go through it, and
 * throw where it returns nothing. ToString can simply join the parts because the authority and the
 * fragment are stored with their separators and GetQuery adds the "?".
 */
#include "platform/encoding/url.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <curl/curl.h>

#include "base/errors.h"
#include "base/text.h"

namespace Platform {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

// Leaves "%" alone, so text that is already escaped is not escaped twice: "a b%20c" becomes
// "a%20b%20c".
std::string EscapeUnprintable(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isPrintable = c > ' ' && c <= '~';
        escaped += isPrintable ? std::string(1, c) : EscapeUrlText({&c, 1});
    }
    return escaped;
}

/// The part with `before` in front of it; empty when the URL has no such part.
std::string GetPart(CURLU* url, CURLUPart part, std::string_view before = {}) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    // Owns libcurl's buffer from here on, so it is freed even if formatting throws.
    const CurlText owner(text, curl_free);
    return text ? fmt::format("{}{}", before, text) : std::string();
}

}  // namespace

std::string EscapeUrlText(std::string_view text) {
    if (text.empty()) return {};
    const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    if (!escaped) throw Base::ArgumentError("The text is too long for a URL");
    return escaped.get();
}

std::string UnescapeUrlText(std::string_view text) {
    if (text.empty()) return {};
    int length = 0;
    const CurlText plain(curl_easy_unescape(nullptr, std::string(text).c_str(), static_cast<int>(text.size()), &length),
                         curl_free);
    if (!plain) throw Base::ArgumentError("The text is too long for a URL");
    // The length is passed on because a decoded "%00" would otherwise cut the text short.
    return {plain.get(), static_cast<std::size_t>(length)};
}

std::optional<Url> Url::TryParse(std::string_view text) {
    std::string escaped = EscapeUnprintable(Base::Trim(text));
    const std::size_t colon = escaped.find(':');
    // A separator before the colon means that the colon belongs to a relative reference, as in
    // "a/b:c".
    if (colon == std::string::npos || escaped.find_first_of("/?#") < colon || !std::isalpha(escaped.front()))
        return std::nullopt;

    // libcurl reads only URLs with a host, so the likes of "mailto:a@b" and "game:///a" are lent one.
    const bool hasAuthority = escaped.compare(colon + 1, 2, "//") == 0;
    const bool hasHost = hasAuthority && std::min(escaped.find_first_of("/?#", colon + 3), escaped.size()) > colon + 3;
    if (!hasHost) escaped.replace(colon + 1, hasAuthority ? 2 : 0, hasAuthority ? "//localhost" : "//localhost/");

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (curl_url_set(parsed.get(), CURLUPART_URL, escaped.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;

    Url url;
    url.scheme = GetPart(parsed.get(), CURLUPART_SCHEME);
    if (hasHost) url.host = Base::ToLower(GetPart(parsed.get(), CURLUPART_HOST));
    if (url.host.empty() && (url.scheme == "http" || url.scheme == "https")) return std::nullopt;

    url.path = GetPart(parsed.get(), CURLUPART_PATH);
    url.query = GetPart(parsed.get(), CURLUPART_QUERY);
    url.fragment = GetPart(parsed.get(), CURLUPART_FRAGMENT, "#");
    if (hasAuthority) {
        const std::string login =
            GetPart(parsed.get(), CURLUPART_USER) + GetPart(parsed.get(), CURLUPART_PASSWORD, ":");
        url.authority = fmt::format("//{}{}{}{}", login, login.empty() ? "" : "@", url.host,
                                    GetPart(parsed.get(), CURLUPART_PORT, ":"));
    } else {
        // Drops the slash that was lent with the host: "/a@b" is "a@b" again.
        url.path.erase(0, 1);
    }
    return url;
}

Url Url::Parse(std::string_view text) {
    std::optional<Url> url = TryParse(text);
    if (!url) throw Base::FormatError("The text is not an absolute URL");
    return std::move(*url);
}

Url Url::FromFile(const std::filesystem::path& path) {
    std::string text = "file://";
    for (const auto& component : std::filesystem::absolute(path).relative_path())
        text += "/" + EscapeUrlText(component.string());
    return Parse(text);
}

void Url::SetQuery(std::string_view text) {
    query = EscapeUnprintable(text);
}

std::string Url::ToString() const {
    return fmt::format("{}:{}{}{}{}", scheme, authority, path, GetQuery(), fragment);
}

}  // namespace Platform
