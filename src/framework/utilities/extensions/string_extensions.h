#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Quorbit::StringExtensions {

/// "maxSpeedValue" gives "Max Speed Value".
std::string ConvertCamelCaseToHumanReadable(std::string_view text);
std::string Replace(std::string_view input, const std::function<bool(char32_t)>& predicate, char32_t newChar);
std::string Replace(std::string_view input, const std::function<char32_t(char32_t)>& function);

}  // namespace Quorbit::StringExtensions
