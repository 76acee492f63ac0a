/*
 * Appends parameters to a URL's query and looks them up by name, working on the raw text without
 * decoding it.
 */
#include "framework/utilities/extensions/uri_extensions.h"

#include <fmt/core.h>

#include "base/text.h"

namespace Quorbit {
namespace {

std::string GetBareQuery(const Platform::Url& url) {
    return Base::Substring(url.GetQuery(), 1);
}

}  // namespace

void UriBuilderExtensions::AppendQuery(Platform::Url& builder, std::string_view query) {
    const std::string existing = GetBareQuery(builder);
    // Only a second or later parameter needs the separator: `b=2` added to `a=1` gives `a=1&b=2`.
    builder.SetQuery(existing.empty() ? std::string(query) : fmt::format("{}&{}", existing, query));
}

void UriBuilderExtensions::AppendQuery(Platform::Url& builder, std::string_view prefix, std::string_view value) {
    AppendQuery(builder, fmt::format("{}={}", prefix, value));
}

std::optional<std::string> UriExtensions::GetQuery(const Platform::Url& uri, std::string_view prefix) {
    // With the equals sign in the prefix, `id` does not match `idx=3`, and `id=` yields an empty
    // string rather than nullopt.
    const std::string start = fmt::format("{}=", prefix);
    for (const std::string& parameter : Base::Split(GetBareQuery(uri), '&')) {
        if (parameter.starts_with(start)) return parameter.substr(start.size());
    }
    return std::nullopt;
}

}  // namespace Quorbit
