#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

inline std::string ToText(ByteView bytes) {
    return {bytes.begin(), bytes.end()};
}

/// Two lower-case digits for each byte.
std::string ToHex(ByteView bytes);

/// Standard Base64, padded, on one line.
std::string ToBase64(ByteView bytes);
/// Skips white space; throws FormatError for anything else that is not padded Base64.
Bytes FromBase64(std::string_view text);

}  // namespace Platform
