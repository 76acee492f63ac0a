#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/encoding/bytes.h"

namespace Quorbit {

/// AES-GCM over one message at a time. Set a key and a message, then Encrypt or Decrypt, and read the message back.
///
/// An encrypted message is the associated data, the nonce, and the ciphertext with its tag last, with no lengths
/// between them. Decrypt takes `NonSecretPayloadLength` bytes as associated data, and reads a nonce from the message
/// only when none is set.
class Cryptal {
public:
    using Bytes = Platform::Bytes;

    static constexpr int DefaultKeyBitSize = 256;
    static constexpr int DefaultMacBitSize = 128;
    static constexpr int DefaultNonceBitSize = 128;

    explicit Cryptal(int keyBitSize = DefaultKeyBitSize, int macBitSize = DefaultMacBitSize,
                     int nonceBitSize = DefaultNonceBitSize);

    int GetKeySize() const { return keySize; }
    int GetMacSize() const { return macSize; }
    /// In bits: that of a generated nonce, and of one read from a message.
    int GetNonceSize() const { return nonceSize; }
    void SetNonceSize(int bits) { nonceSize = bits; }

    const std::optional<Bytes>& GetKey() const { return key; }
    /// Throws ArgumentError for none, or for a key that is not `KeySize` bits long.
    void SetKey(std::optional<Bytes> value);
    std::string GetHexKey() const;
    void SetHexKey(std::string_view text);
    std::string GetBase64Key() const;
    void SetBase64Key(std::string_view text);
    void SetRandomKey();

    const std::optional<Bytes>& GetMessage() const { return message; }
    void SetMessage(std::optional<Bytes> value) { message = std::move(value); }
    /// As UTF-8.
    std::string GetTextMessage() const;
    void SetTextMessage(std::string_view text);
    std::string GetHexMessage() const;
    void SetHexMessage(std::string_view text);
    std::string GetBase64Message() const;
    void SetBase64Message(std::string_view text);

    const std::optional<Bytes>& GetNonce() const { return nonce; }
    void SetNonce(std::optional<Bytes> value);
    std::string GetHexNonce() const;
    void SetHexNonce(std::string_view text);
    std::string GetBase64Nonce() const;
    void SetBase64Nonce(std::string_view text);

    int GetNonSecretPayloadLength() const { return nonSecretPayloadLength; }
    void SetNonSecretPayloadLength(int length) { nonSecretPayloadLength = length; }

    /// Replaces the message by its encrypted form, with `nonSecretPayload` in front as associated data. Uses the nonce
    /// that the caller set, or else a new random one for each call, which stays readable afterwards.
    void Encrypt(const std::optional<Bytes>& nonSecretPayload = std::nullopt);
    /// Replaces the message by its plaintext. A message that fails its check, or is too short, keeps its encrypted
    /// form and throws CryptographyError.
    void Decrypt();

private:
    static std::string EncodeHex(Platform::ByteView bytes);
    /// Throws FormatError for an odd number of digits, and ArgumentError for a character that is no digit.
    static Bytes DecodeHex(std::string_view text);
    static int DecodeHexDigit(char hexCharacter);

    void Check() const;

    int keySize;
    int macSize;
    int nonceSize;
    std::optional<Bytes> key;
    std::optional<Bytes> message;
    std::optional<Bytes> nonce;
    /// A generated nonce serves one message only: the next Encrypt makes another, as GCM needs under the same key.
    bool nonceGenerated = false;
    int nonSecretPayloadLength = 0;
};

}  // namespace Quorbit
