/*
 * Holds the encoders and ciphers to published results where there are some, and to a round trip
 * where there are none. Nearly each test also feeds in damaged or malformed input, which must
 * raise an error or give no value instead of a wrong one. The tests share no state beyond one
 * small helper that turns hex digits into bytes.
 */
#include <gtest/gtest.h>

#include "platform/encoding/cryptography.h"
#include "platform/encoding/gzip.h"
#include "platform/encoding/url.h"

namespace Platform {
namespace {

// Reads two digits per byte, so "0a1f" becomes 10 and 31. The text needs an even number of digits:
// a single one left at the end would become a byte of its own.
Bytes Hex(const std::string& digits) {
    Bytes bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) bytes.push_back(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

TEST(CryptographyTest, AesGcmMatchesThePublishedVectorAndNoticesTampering) {
    // Test case 16 of "The Galois/Counter Mode of Operation".
    const Bytes key = Hex("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
    const Bytes nonce = Hex("cafebabefacedbaddecaf888");
    const Bytes associated = Hex("feedfacedeadbeeffeedfacedeadbeefabaddad2");
    const Bytes plain =
        Hex("d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
            "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b39");
    // The sealed text is the ciphertext followed by a tag of 16 bytes, so 60 bytes of plain text
    // give 76. The last line of the expected value is the tag.
    Bytes sealed = EncryptAesGcm(plain, {key, nonce, associated});
    EXPECT_EQ(ToHex(sealed),
              "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
              "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662"
              "76fc6ece0f4e1768cddf8853bb2d551b");
    EXPECT_EQ(DecryptAesGcm(sealed, {key, nonce, associated}), plain);

    // A random nonce has no published result, so this checks the round trip alone, with a nonce of
    // 16 bytes in place of the 12 above.
    const Bytes longNonce = SecureRandomBytes(16);
    EXPECT_EQ(DecryptAesGcm(EncryptAesGcm(plain, {key, longNonce, {}, 12}), {key, longNonce, {}, 12}), plain);

    // In turn: the associated data is left out, the input of 12 bytes is shorter than a tag, the
    // key of 12 bytes is no AES key size, and the nonce is empty.
    EXPECT_THROW(DecryptAesGcm(sealed, {key, nonce}), CryptographyError);
    EXPECT_THROW(DecryptAesGcm(nonce, {key, nonce}), CryptographyError);
    EXPECT_THROW(EncryptAesGcm(plain, {nonce, nonce}), CryptographyError);
    EXPECT_THROW(EncryptAesGcm(plain, {key, {}}), CryptographyError);
    // One flipped bit, f0 to f1, is enough: the tag no longer fits and no plain text comes back.
    sealed[3] ^= 1;
    EXPECT_THROW(DecryptAesGcm(sealed, {key, nonce, associated}), CryptographyError);
}

TEST(CryptographyTest, AesCbcAndMd5MatchThePublishedVectors) {
    // NIST SP 800-38A, F.2.1; a block of padding follows.
    const Bytes key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes vector = Hex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    // The plain text fills its block of 16 bytes, so padding adds a whole second one. The
    // published value covers the first block, hence the 32 hex digits.
    const Bytes sealed = EncryptAesCbc(plain, key, vector);
    EXPECT_EQ(ToHex(sealed).substr(0, 32), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(DecryptAesCbc(sealed, key, vector), plain);
    // Without its second block the text decrypts to one that ends in 2a, which is 42 and beyond
    // the 16 that padding can be.
    EXPECT_THROW(DecryptAesCbc(ByteView(sealed).first(16), key, vector), CryptographyError);
    EXPECT_THROW(EncryptAesCbc(plain, key, Hex("00")), CryptographyError);

    EXPECT_EQ(ToHex(Md5(ToBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Base64Test, ReadsWhatItWritesAndNothingMalformed) {
    for (const auto& [plain, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(ToBase64(ToBytes(plain)), text);
        EXPECT_EQ(ToText(FromBase64(text)), plain);
    }
    EXPECT_EQ(ToText(FromBase64("Zm9v\nYmFy\n")), "foobar");
    // These have a missing end, too much padding, data after the padding, or characters outside
    // the alphabet. Line breaks, as above, are the exception that is skipped.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm9*", "Zm9v----"})
        EXPECT_THROW(FromBase64(text), Base::FormatError) << text;
}

TEST(GzipTest, WritesWholeGzipStreams) {
    // Nothing at all, data that shrinks well and data that hardly shrinks.
    for (const Bytes& data : {Bytes(), Bytes(100'000, 'x'), SecureRandomBytes(100'000)}) {
        const Bytes stream = Gzip(data);
        // A gzip stream opens with 1f 8b, and 08 stands for deflate. Cutting the last byte damages
        // the length at its end, so the data may be complete and the stream must still be refused.
        EXPECT_EQ(ToHex(stream).substr(0, 6), "1f8b08");
        EXPECT_EQ(Gunzip(stream), data);
        EXPECT_THROW(Gunzip(ByteView(stream).first(stream.size() - 1)), Base::FormatError);
    }
}

TEST(UrlTest, ParsesAbsoluteUrlsOfAnyScheme) {
    // Scheme and host come out in small letters, outer spaces go, and "/a/../b c.png" becomes
    // "/b%20c.png". An escape already there, such as %2F, stays as it is, since decoding it could
    // change the meaning of the query.
    const std::pair<const char*, const char*> cases[] = {
        {"HTTP://Example.COM", "http://example.com/"},
        {" https://me:pw@example.com:8443/a/../b c.png?x=%2F&y=é#top",
         "https://me:pw@example.com:8443/b%20c.png?x=%2F&y=%C3%A9#top"},
        {"BootCamp://open/gift?id=3", "bootcamp://open/gift?id=3"},
        {"bootcamp://", "bootcamp:///"},
        {"bootcamp:///gift?id=3", "bootcamp:///gift?id=3"},
        {"mailto:help@example.com?subject=A%20B", "mailto:help@example.com?subject=A%20B"},
        {"file:///tmp/a.txt", "file:///tmp/a.txt"},
    };
    for (const auto& [text, expected] : cases) {
        const std::optional<Url> url = Url::TryParse(text);
        EXPECT_EQ(url ? url->ToString() : "none", expected);
    }
    for (const char* text : {"", "example.com/a", "/tmp/a:b", "://a", "http://", "http:a", "http://a:port/", "-x:y"})
        EXPECT_FALSE(Url::TryParse(text)) << text;
}

TEST(UrlTest, EscapesTextAndPaths) {
    EXPECT_EQ(EscapeUrlText("a b+c&d/é"), "a%20b%2Bc%26d%2F%C3%A9");
    // A plus sign stays a plus, and a percent sign without two hex digits after it is kept as
    // text.
    EXPECT_EQ(UnescapeUrlText("%20x+%C3%A9%zz%"), " x+é%zz%");
    // In a file name # and ? are ordinary characters and must not begin a fragment or a query.
    EXPECT_EQ(Url::FromFile("/my games/#1?.png").GetLocalPath(), "/my games/#1?.png");

    Url url = Url::Parse("game://open?a=1#end");
    // GetQuery() includes the leading question mark, which is cut off before the text is extended.
    // SetQuery() escapes the space and leaves the fragment alone.
    url.SetQuery(url.GetQuery().substr(1) + "&_p=x y=z");
    EXPECT_EQ(url.ToString(), "game://open/?a=1&_p=x%20y=z#end");
}

}  // namespace
}  // namespace Platform
