#pragma once

#include <cstddef>

#include "base/errors.h"
#include "platform/encoding/bytes.h"

namespace Platform {

/// A key, nonce or tag of an unusable length, or a message that fails its check. Never names a secret.
class CryptographyError : public Base::Error {
public:
    using Error::Error;
    const char* GetKind() const override { return "CryptographyError"; }
};

Bytes SecureRandomBytes(std::size_t count);

/// For naming things, never for protecting them.
Bytes Md5(ByteView bytes);

/// The key has 16, 24 or 32 bytes, the nonce at least one, the tag 4 to 16.
struct GcmParameters {
    ByteView key;
    ByteView nonce;
    /// Authenticated, but neither encrypted nor part of the result.
    ByteView associatedData;
    std::size_t tagLength = 16;
};

/// Gives the ciphertext followed by the tag.
Bytes EncryptAesGcm(ByteView plaintext, const GcmParameters& parameters);
Bytes DecryptAesGcm(ByteView ciphertextAndTag, const GcmParameters& parameters);

/// With PKCS#7 padding. The key has 16, 24 or 32 bytes, the initialisation vector 16.
Bytes EncryptAesCbc(ByteView plaintext, ByteView key, ByteView initialisationVector);
Bytes DecryptAesCbc(ByteView ciphertext, ByteView key, ByteView initialisationVector);

}  // namespace Platform
