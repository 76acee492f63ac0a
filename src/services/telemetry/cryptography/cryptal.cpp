/*
 * Holds a key, a message and an optional nonce, and encrypts or decrypts the message in place with
 * AES-GCM. Texts in hex or Base64 are converted to bytes on the way in, and keys pass the length
 * check in SetKey. Key and message must both be set before Encrypt or Decrypt, which check for
 * them first. Associated data stays readable at the front of the encrypted message.
 */
#include "services/telemetry/cryptography/cryptal.h"

#include "base/errors.h"
#include "platform/encoding/cryptography.h"

namespace Quorbit {
namespace {

Platform::ByteView Front(Platform::ByteView bytes, std::size_t length, const char* part) {
    if (bytes.size() < length) throw Platform::CryptographyError("The message is too short for its {}", part);
    return bytes.first(length);
}

}  // namespace

Cryptal::Cryptal(int keyBitSize, int macBitSize, int nonceBitSize)
    : keySize(keyBitSize), macSize(macBitSize), nonceSize(nonceBitSize) {}

void Cryptal::SetKey(std::optional<Bytes> value) {
    if (!value) throw Base::ArgumentError("Key cannot be null");
    // The braces belong to the message.
    const std::size_t bits = value->size() * 8;
    // A key size of 256 bits needs 32 bytes. The key is replaced only after both checks, so a
    // rejected one leaves the former key in place.
    if (bits != static_cast<std::size_t>(keySize))
        throw Base::ArgumentError("Key needs to be {{{}}} bits: Length: {}", keySize, bits);
    key = std::move(value);
}

std::string Cryptal::GetHexKey() const {
    return key ? EncodeHex(*key) : "";
}

void Cryptal::SetHexKey(std::string_view text) {
    SetKey(DecodeHex(text));
}

std::string Cryptal::GetBase64Key() const {
    return key ? Platform::ToBase64(*key) : "";
}

void Cryptal::SetBase64Key(std::string_view text) {
    SetKey(Platform::FromBase64(text));
}

void Cryptal::SetRandomKey() {
    SetKey(Platform::SecureRandomBytes(static_cast<std::size_t>(keySize / 8)));
}

std::string Cryptal::GetTextMessage() const {
    return message ? Platform::ToText(*message) : "";
}

void Cryptal::SetTextMessage(std::string_view text) {
    message = Platform::ToBytes(text);
}

std::string Cryptal::GetHexMessage() const {
    return message ? EncodeHex(*message) : "";
}

void Cryptal::SetHexMessage(std::string_view text) {
    message = DecodeHex(text);
}

std::string Cryptal::GetBase64Message() const {
    return message ? Platform::ToBase64(*message) : "";
}

void Cryptal::SetBase64Message(std::string_view text) {
    message = Platform::FromBase64(text);
}

void Cryptal::SetNonce(std::optional<Bytes> value) {
    nonce = std::move(value);
    // Marks the nonce as the caller's, so that Encrypt uses it instead of drawing a new one.
    nonceGenerated = false;
}

std::string Cryptal::GetHexNonce() const {
    return nonce ? EncodeHex(*nonce) : "";
}

void Cryptal::SetHexNonce(std::string_view text) {
    SetNonce(DecodeHex(text));
}

std::string Cryptal::GetBase64Nonce() const {
    return nonce ? Platform::ToBase64(*nonce) : "";
}

void Cryptal::SetBase64Nonce(std::string_view text) {
    SetNonce(Platform::FromBase64(text));
}

void Cryptal::Encrypt(const std::optional<Bytes>& nonSecretPayload) {
    Check();
    // GCM loses its protection when a nonce repeats under the same key, so one drawn by an earlier
    // call is replaced. A nonce given through SetNonce is kept, which leaves it to the caller to
    // give a new one for each message.
    if (!nonce || nonceGenerated) {
        nonce = Platform::SecureRandomBytes(static_cast<std::size_t>(nonceSize / 8));
        nonceGenerated = true;
    }
    const Bytes payload = nonSecretPayload.value_or(Bytes());
    const Bytes output = Platform::EncryptAesGcm(
        *message, {.key = *key, .nonce = *nonce, .associatedData = payload, .tagLength = std::size_t(macSize / 8)});

    // The order is associated data, nonce, then the cipher output. Associated data is
    // authenticated but not encrypted, and Decrypt finds its end only by nonSecretPayloadLength.
    Bytes encrypted = payload;
    encrypted.insert(encrypted.end(), nonce->begin(), nonce->end());
    encrypted.insert(encrypted.end(), output.begin(), output.end());
    message = std::move(encrypted);
}

void Cryptal::Decrypt() {
    Check();
    // rest and payload look into message, so it must stay unchanged until DecryptAesGcm has
    // returned; if that throws, message still holds the encrypted bytes.
    Platform::ByteView rest = *message;
    const Platform::ByteView payload = Front(rest, static_cast<std::size_t>(nonSecretPayloadLength), "associated data");
    rest = rest.subspan(payload.size());

    Platform::ByteView usedNonce;
    if (nonce) {
        usedNonce = *nonce;
    } else {
        usedNonce = Front(rest, static_cast<std::size_t>(nonceSize / 8), "nonce");
        rest = rest.subspan(usedNonce.size());
    }
    message = Platform::DecryptAesGcm(
        rest, {.key = *key, .nonce = usedNonce, .associatedData = payload, .tagLength = std::size_t(macSize / 8)});
}

void Cryptal::Check() const {
    if (!key || key->empty()) throw Base::InvalidOperationError("No key set");
    if (!message || message->empty()) throw Base::InvalidOperationError("No message set");
}

std::string Cryptal::EncodeHex(Platform::ByteView bytes) {
    return Platform::ToHex(bytes);
}

Platform::Bytes Cryptal::DecodeHex(std::string_view text) {
    // An even length also guarantees that text[i + 1] exists in the loop, where "1f" becomes 1 *
    // 16 + 15 = 31.
    if (text.size() % 2 != 0) throw Base::FormatError("Hex string cannot have an odd number of digits");
    Bytes bytes;
    bytes.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(DecodeHexDigit(text[i]) << 4 | DecodeHexDigit(text[i + 1])));
    return bytes;
}

int Cryptal::DecodeHexDigit(char hexCharacter) {
    // Each range relies on its characters being consecutive, as they are in ASCII: 'c' - 'a' + 10
    // is 12.
    if (hexCharacter >= '0' && hexCharacter <= '9') return hexCharacter - '0';
    if (hexCharacter >= 'a' && hexCharacter <= 'f') return hexCharacter - 'a' + 10;
    if (hexCharacter >= 'A' && hexCharacter <= 'F') return hexCharacter - 'A' + 10;
    throw Base::ArgumentError("Invalid hex character '{}'", hexCharacter);
}

}  // namespace Quorbit
