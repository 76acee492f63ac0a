#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/encoding/url.h"

// Queries are written and read as they stand: escaping is the caller's business.
namespace Quorbit {

namespace UriBuilderExtensions {
void AppendQuery(Platform::Url& builder, std::string_view query);
void AppendQuery(Platform::Url& builder, std::string_view prefix, std::string_view value);
}  // namespace UriBuilderExtensions

namespace UriExtensions {
/// The value of the first parameter of that name.
std::optional<std::string> GetQuery(const Platform::Url& uri, std::string_view prefix);
}  // namespace UriExtensions

}  // namespace Quorbit
