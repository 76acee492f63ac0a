/*
 * Encrypts and decrypts texts with AES, in raw bytes or in Base64. The Base64 functions only
 * convert and pass on to the byte versions, so the argument checks and the cipher calls exist in
 * one place.
 */
#include "services/telemetry/cryptography/aes_helper.h"

#include "base/errors.h"
#include "platform/encoding/cryptography.h"

namespace Quorbit::Cryptography::AesHelper {
namespace {

// Works on any type with empty(), so texts and byte views share it. The callers check in argument
// order, so when several are empty the first is the one named.
template <class Value>
void Require(const Value& value, const char* name) {
    if (value.empty()) throw Base::ArgumentError("Value cannot be null or empty. (Parameter '{}')", name);
}

}  // namespace

Platform::Bytes EncryptStringToBytes(const std::string& plainText, Platform::ByteView key,
                                     Platform::ByteView initialisationVector) {
    Require(plainText, "plainText");
    Require(key, "key");
    Require(initialisationVector, "initialisationVector");
    return Platform::EncryptAesCbc(Platform::ToBytes(plainText), key, initialisationVector);
}

std::string DecryptStringFromBytes(Platform::ByteView encryptedBytes, Platform::ByteView key,
                                   Platform::ByteView initialisationVector) {
    Require(encryptedBytes, "encryptedBytes");
    Require(key, "key");
    Require(initialisationVector, "initialisationVector");
    return Platform::ToText(Platform::DecryptAesCbc(encryptedBytes, key, initialisationVector));
}

Base64String EncryptStringToBase64(const std::string& plainText, Platform::ByteView key,
                                   Platform::ByteView initialisationVector) {
    return Base64String::FromBytes(EncryptStringToBytes(plainText, key, initialisationVector));
}

std::string DecryptStringFromBase64(const Base64String& base64String, Platform::ByteView key,
                                    Platform::ByteView initialisationVector) {
    // The decoded bytes last until the end of this expression, long enough for the view passed on.
    return DecryptStringFromBytes(base64String.ToBytes(), key, initialisationVector);
}

}  // namespace Quorbit::Cryptography::AesHelper
