#pragma once

#include <string>

#include "platform/encoding/bytes.h"

namespace Quorbit {

/// Text that stands for bytes. It is checked only when it is decoded.
class Base64String {
public:
    explicit Base64String(std::string encoded) : text(std::move(encoded)) {}
    explicit Base64String(Platform::ByteView bytes) : text(Platform::ToBase64(bytes)) {}

    static Base64String FromString(std::string encoded) { return Base64String(std::move(encoded)); }
    static Base64String FromBytes(Platform::ByteView bytes) { return Base64String(bytes); }

    const std::string& ToString() const { return text; }
    /// Throws FormatError.
    Platform::Bytes ToBytes() const { return Platform::FromBase64(text); }

private:
    std::string text;
};

}  // namespace Quorbit
