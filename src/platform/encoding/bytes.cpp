/*
 * Writes bytes as hexadecimal or Base64 and reads Base64 back; OpenSSL converts the Base64 digits,
 * while this code sets the lengths and checks the padding.
 */
#include "platform/encoding/bytes.h"

#include <algorithm>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "base/errors.h"

namespace Platform {

std::string ToHex(ByteView bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string ToBase64(ByteView bytes) {
    // Four digits for each group of three bytes, even a partial one, and one place for OpenSSL's
    // closing NUL: 4 bytes need 9. The resize then drops the NUL.
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return ToText(text);
}

Bytes FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL reads padding as zero bits wherever it stands, and counts it in the length.
    const std::size_t paddingStart = std::min(digits.find('='), digits.size());
    const std::size_t padding = digits.size() - paddingStart;
    const bool wellPadded = padding <= 2 && digits.find_first_not_of('=', paddingStart) == std::string::npos;

    Bytes bytes(digits.size() / 4 * 3 + 1);
    const int length = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(digits.c_str()),
                                       static_cast<int>(digits.size()));
    if (!wellPadded || digits.size() % 4 != 0 || length != static_cast<int>(digits.size() / 4 * 3))
        throw Base::FormatError("The text is not valid Base64");
    // "TQ==" decodes to three bytes with a padding of 2, which leaves the single byte "M".
    bytes.resize(length - padding);
    return bytes;
}

}  // namespace Platform
