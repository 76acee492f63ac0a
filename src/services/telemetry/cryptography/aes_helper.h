#pragma once

#include <string>

#include "framework/utilities/values/base64_string.h"
#include "platform/encoding/bytes.h"

/// Texts under AES in CBC mode with PKCS#7 padding, the key's length choosing the key size. Each argument must be
/// given and not empty (ArgumentError names it); a key or vector of the wrong length, or bad padding, throws
/// CryptographyError.
namespace Quorbit::Cryptography::AesHelper {

Platform::Bytes EncryptStringToBytes(const std::string& plainText, Platform::ByteView key,
                                     Platform::ByteView initialisationVector);
std::string DecryptStringFromBytes(Platform::ByteView encryptedBytes, Platform::ByteView key,
                                   Platform::ByteView initialisationVector);

Base64String EncryptStringToBase64(const std::string& plainText, Platform::ByteView key,
                                   Platform::ByteView initialisationVector);
std::string DecryptStringFromBase64(const Base64String& base64String, Platform::ByteView key,
                                    Platform::ByteView initialisationVector);

}  // namespace Quorbit::Cryptography::AesHelper
