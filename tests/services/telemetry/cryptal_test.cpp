/*
 * Checks an AES-GCM object that holds a key, a nonce and a message, and a helper that encrypts
 * text with AES under a given key and initialisation vector. Encrypt and Decrypt replace the held
 * message with their result, so the message must be set again before encrypting the same text
 * twice. The encrypted message is laid out as associated data, nonce, ciphertext and tag. Decrypt
 * takes the nonce from the message unless the caller has set one, and a failed call leaves the
 * message as it was.
 */
#include "services/telemetry/cryptography/cryptal.h"

#include "platform/encoding/cryptography.h"
#include "services/telemetry/cryptography/aes_helper.h"
#include "support/engine/engine_test.h"

namespace Quorbit {
namespace {

using Testing::ThrowsWith;

// Test cases 14 and 16 of the published GCM test vectors: 256-bit keys, 96-bit nonces, 128-bit tags.
constexpr const char* ZeroKey = "0000000000000000000000000000000000000000000000000000000000000000";
constexpr const char* Key = "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308";
constexpr const char* Nonce = "cafebabefacedbaddecaf888";
// 40 digits make 20 bytes, the length that the decrypting side has to be told.
constexpr const char* AssociatedData = "feedfacedeadbeeffeedfacedeadbeefabaddad2";
constexpr const char* Plaintext =
    "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657"
    "ba637b39";
// The last 32 digits are the 16-byte tag. What precedes them is as long as the plaintext, because
// GCM adds no padding.
constexpr const char* CiphertextAndTag =
    "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a"
    "0abcc9f66276fc6ece0f4e1768cddf8853bb2d551b";

// Borrows Cryptal's own parser, so malformed digits throw here as they do in SetHexMessage.
Cryptal::Bytes FromHex(const std::string& digits) {
    Cryptal converter;
    converter.SetHexMessage(digits);
    return *converter.GetMessage();
}

TEST(CryptalTest, AgreesWithPublishedVectors) {
    Cryptal zeros(256, 128, 96);
    zeros.SetHexKey(ZeroKey);
    zeros.SetHexNonce("000000000000000000000000");
    zeros.SetHexMessage("00000000000000000000000000000000");
    zeros.Encrypt();
    // The result holds 12 bytes of nonce, 16 of ciphertext and 16 of tag: 44 bytes, or 88 digits.
    EXPECT_EQ(zeros.GetHexMessage(),
              "000000000000000000000000cea7403d4d606b6e074ec5d3baf39d18d0d1c8a799996bf0265b98b5d48ab919");

    Cryptal encrypting(256, 128, 96);
    encrypting.SetHexKey(Key);
    encrypting.SetHexNonce(Nonce);
    encrypting.SetHexMessage(Plaintext);
    // The associated data is authenticated but not encrypted, and it is put in front of the nonce
    // in the result.
    encrypting.Encrypt(FromHex(AssociatedData));
    EXPECT_EQ(encrypting.GetHexMessage(), std::string(AssociatedData) + Nonce + CiphertextAndTag);

    Cryptal decrypting;
    decrypting.SetHexKey(Key);
    decrypting.SetHexMessage(std::string(AssociatedData) + Nonce + CiphertextAndTag);
    // Counted in bytes, whereas the nonce size on the next line is in bits. Decrypt skips 20
    // bytes, reads 12 as the nonce and treats the rest as ciphertext and tag.
    decrypting.SetNonSecretPayloadLength(20);
    decrypting.SetNonceSize(96);
    decrypting.Decrypt();
    EXPECT_EQ(decrypting.GetHexMessage(), Plaintext);
}

TEST(CryptalTest, DecryptsWithANonceGivenApart) {
    // As the install referrer does: the message is ciphertext and tag alone.
    Cryptal cryptal;
    cryptal.SetHexKey(Key);
    // With a nonce set, Decrypt takes the whole message as ciphertext and tag.
    cryptal.SetHexNonce(Nonce);
    // Made with associated data that this message lacks, so the tag fails.
    cryptal.SetHexMessage(CiphertextAndTag);
    const std::string damaged = cryptal.GetHexMessage();
    EXPECT_THROW(cryptal.Decrypt(), Platform::CryptographyError);
    EXPECT_EQ(cryptal.GetHexMessage(), damaged);

    Cryptal plain;
    plain.SetHexKey(Key);
    plain.SetHexNonce(Nonce);
    plain.SetTextMessage("{\"ad_id\":\"7\"}");
    plain.Encrypt();
    const std::string sent = plain.GetBase64Message();
    // The nonce set above would otherwise stay in force, and Decrypt would take the copy at the
    // front of the message for ciphertext.
    plain.SetNonce(std::nullopt);
    plain.SetBase64Message(sent);
    plain.SetNonSecretPayloadLength(0);
    // Needed because a default object expects 128 bits, while this message begins with a 96-bit
    // nonce.
    plain.SetNonceSize(96);
    plain.Decrypt();
    EXPECT_EQ(plain.GetTextMessage(), "{\"ad_id\":\"7\"}");
}

TEST(CryptalTest, EachEncryptionMakesItsOwnNonceUnlessOneWasGiven) {
    Cryptal cryptal;
    cryptal.SetRandomKey();
    cryptal.SetTextMessage("same");
    cryptal.Encrypt();
    const std::string first = cryptal.GetHexNonce();
    // 32 digits are 16 bytes, the default nonce size.
    EXPECT_EQ(first.size(), 32U);
    EXPECT_EQ(cryptal.GetHexMessage().substr(0, 32), first);

    cryptal.SetTextMessage("same");
    // A nonce that Encrypt made itself does not count as given, so the second call makes a new
    // one.
    cryptal.Encrypt();
    EXPECT_NE(cryptal.GetHexNonce(), first);
    EXPECT_EQ(cryptal.GetHexMessage().substr(0, 32), cryptal.GetHexNonce());

    // A nonce of the caller's own is kept, and so is the rule that Decrypt then reads none from the message.
    cryptal.SetHexNonce(first);
    // Two rounds show that the given nonce survives its first use.
    for (int i = 0; i < 2; ++i) {
        cryptal.SetTextMessage("same");
        cryptal.Encrypt();
        EXPECT_EQ(cryptal.GetHexNonce(), first);
    }
    // The message starts with its nonce, but Decrypt reads it as ciphertext because one is set, so
    // the tag does not match. The message stays intact, which is why clearing the nonce is enough
    // for the next attempt.
    EXPECT_THROW(cryptal.Decrypt(), Platform::CryptographyError);
    cryptal.SetNonce(std::nullopt);
    cryptal.Decrypt();
    EXPECT_EQ(cryptal.GetTextMessage(), "same");
}

TEST(CryptalTest, TextFormsOfKeysNoncesAndMessages) {
    Cryptal cryptal;
    cryptal.SetHexMessage("00AB0f");
    EXPECT_EQ(*cryptal.GetMessage(), (Cryptal::Bytes{0x00, 0xAB, 0x0F}));
    EXPECT_EQ(cryptal.GetHexMessage(), "00ab0f");
    EXPECT_EQ(cryptal.GetBase64Message(), "AKsP");
    // Three bytes are accepted as a nonce here: the setter does not compare the length with the
    // nonce size.
    cryptal.SetBase64Nonce("AKsP");
    EXPECT_EQ(cryptal.GetHexNonce(), "00ab0f");
    EXPECT_EQ(cryptal.GetBase64Nonce(), "AKsP");

    cryptal.SetKey(Cryptal::Bytes(32, 7));
    // 32 bytes fill 11 groups of three, the last one padded, and each group becomes four
    // characters: 44.
    EXPECT_EQ(cryptal.GetBase64Key().size(), 44U);
    EXPECT_THAT([&] { cryptal.SetHexMessage("abc"); },
                ThrowsWith<Base::FormatError>("Hex string cannot have an odd number of digits"));
    // The length is even, so the bad character is what gets reported. Parsing fails before
    // anything is stored, and the earlier nonce remains.
    EXPECT_THAT([&] { cryptal.SetHexNonce("0g"); }, ThrowsWith<Base::ArgumentError>("Invalid hex character 'g'"));
    EXPECT_EQ(cryptal.GetHexNonce(), "00ab0f");
}

TEST(CryptalTest, RefusesUnusableKeysAndEmptyInput) {
    Cryptal cryptal;
    EXPECT_THAT([&] { cryptal.SetKey(Cryptal::Bytes(16)); },
                ThrowsWith<Base::ArgumentError>("Key needs to be {256} bits: Length: 128"));
    // 62 digits are 31 bytes, or 248 bits. The message gives the length in bits, not digits.
    EXPECT_THAT([&] { cryptal.SetHexKey(std::string(62, 'a')); }, ThrowsWith<Base::ArgumentError>("Length: 248"));
    EXPECT_THAT([&] { cryptal.SetKey(std::nullopt); }, ThrowsWith<Base::ArgumentError>("Key cannot be null"));
    EXPECT_EQ(Cryptal(128).GetKeySize(), 128);

    // Neither key nor message is set at this point; the key is checked first.
    EXPECT_THAT([&] { cryptal.Encrypt(); }, ThrowsWith<Base::InvalidOperationError>("No key set"));
    cryptal.SetRandomKey();
    EXPECT_THAT([&] { cryptal.Decrypt(); }, ThrowsWith<Base::InvalidOperationError>("No message set"));
    cryptal.SetTextMessage("");
    // An empty message counts as none.
    EXPECT_THAT([&] { cryptal.Encrypt(); }, ThrowsWith<Base::InvalidOperationError>("No message set"));

    cryptal.SetHexMessage("0102");
    // Two bytes are too short to hold a nonce and a tag. This fails as a cryptography error,
    // unlike a message that was never set.
    EXPECT_THROW(cryptal.Decrypt(), Platform::CryptographyError);
    EXPECT_EQ(cryptal.GetHexMessage(), "0102");
}

TEST(AesHelperTest, RoundTripsTextAndNamesMissingArguments) {
    const Cryptal::Bytes key(16, 1);
    const Cryptal::Bytes vector(16, 2);
    const Base64String encrypted = Cryptography::AesHelper::EncryptStringToBase64("Grüße", key, vector);
    // The text takes 7 bytes in UTF-8, since ü and ß need two each, and is padded to one 16-byte
    // block.
    EXPECT_EQ(Platform::FromBase64(encrypted.ToString()).size(), 16U);
    EXPECT_EQ(Cryptography::AesHelper::DecryptStringFromBase64(encrypted, key, vector), "Grüße");

    using Cryptography::AesHelper::EncryptStringToBytes;
    EXPECT_THAT([&] { EncryptStringToBytes("", key, vector); }, ThrowsWith<Base::ArgumentError>("'plainText'"));
    EXPECT_THAT([&] { EncryptStringToBytes("a", {}, vector); }, ThrowsWith<Base::ArgumentError>("'key'"));
    EXPECT_THAT([&] { EncryptStringToBytes("a", key, {}); }, ThrowsWith<Base::ArgumentError>("'initialisationVector'"));
    // Only empty arguments are caught by name. A key of the wrong length gets past that check and
    // fails in the cryptography layer.
    EXPECT_THROW(EncryptStringToBytes("a", Cryptal::Bytes(5), vector), Platform::CryptographyError);
    EXPECT_THAT([&] { Cryptography::AesHelper::DecryptStringFromBytes({}, key, vector); },
                ThrowsWith<Base::ArgumentError>("'encryptedBytes'"));
}

}  // namespace
}  // namespace Quorbit
