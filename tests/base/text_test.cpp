/*
 * Covers the UTF-8 helpers: decoding and encoding, case changes, trimming, splitting and hashing.
 * Strings are held as bytes but counted and cut by code point, and bytes that are not valid UTF-8
 * must pass through the helpers predictably instead of being lost or merged.
 */
#include "base/text.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

using testing::ElementsAre;

TEST(Text, CountsAndCutsByCodePoint) {
    // The characters take 1, 2, 3, 4 and 1 bytes, so every sequence length occurs and a cut by
    // byte would split one.
    const std::string text = "aé€😀z";
    EXPECT_EQ(DecodeUtf8(text), U"aé€😀z");
    EXPECT_EQ(EncodeUtf8(U"aé€😀z"), text);
    EXPECT_EQ(CountCodePoints(text), 5u);
    EXPECT_EQ(Substring(text, 1, 3), "é€😀");
    EXPECT_EQ(Substring(text, 3), "😀z");
    EXPECT_EQ(Substring(text, 9, 2), "");
}

TEST(Text, EachBadByteIsOneReplacementCharacter) {
    // A lone continuation, a cut sequence, an overlong form, a surrogate, and a value past the last code point.
    for (const std::string bad : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(DecodeUtf8(bad), std::u32string(bad.size(), ReplacementCharacter));
        // Decoding replaces bad bytes, but changing case must hand them back untouched.
        EXPECT_EQ(ToUpper(bad + "z"), bad + "Z");
    }
    EXPECT_EQ(EncodeUtf8(std::u32string(1, 0xD800)), "\uFFFD");
    // Both bytes decode to the replacement character, so comparing decoded text alone would call
    // them equal.
    EXPECT_FALSE(EqualsIgnoringCase("\xFE", "\xFF"));
}

// A backslash already in the text is not escaped, so the literal characters \x41 come out
// unchanged. A genuine U+FFFD is valid and stays as well. The text with a NUL is given an explicit
// length because a plain literal would end there.
TEST(Text, OnlyBadBytesAreEscaped) {
    for (const auto& [text, escaped] :
         std::vector<std::pair<std::string, std::string>>{{"a\xFFz", "a\\xFFz"},
                                                          {"\xE2\x82", "\\xE2\\x82"},
                                                          {"\xC0\xAF", "\\xC0\\xAF"},
                                                          {"\xED\xA0\x80!", "\\xED\\xA0\\x80!"},
                                                          {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
                                                          {"\x80é", "\\x80é"},
                                                          {std::string("a\0\\x41\n", 6), std::string("a\0\\x41\n", 6)},
                                                          {"aé€😀\uFFFD", "aé€😀\uFFFD"}}) {
        EXPECT_EQ(EscapeInvalidUtf8(text), escaped) << escaped;
    }
}

TEST(Text, ChangesCaseAcrossScripts) {
    // The ASCII row holds the neighbours of the letter ranges, and × and ÷ lie among the Latin
    // letters without having a case. ß has no single-letter partner here and stays, while ÿ has
    // its capital far away at U+0178.
    const std::pair<std::string, std::string> cases[] = {{"az@[`{", "AZ@[`{"},
                                                         {"àöøþÿ×÷ß", "ÀÖØÞŸ×÷ß"},
                                                         {"āłňœžșệ", "ĀŁŇŒŽȘỆ"},
                                                         {"άέαρσωώ", "ΆΈΑΡΣΩΏ"},
                                                         {"аяёїґ", "АЯЁЇҐ"}};
    for (const auto& [lower, upper] : cases) {
        EXPECT_EQ(ToUpper(lower), upper);
        EXPECT_EQ(ToUpper(upper), upper);
        EXPECT_EQ(ToLower(upper), lower);
        EXPECT_EQ(ToLower(lower), lower);
    }
    // The first word ends in final sigma, but Σ lowers to σ, so lowering both sides would not make
    // them equal.
    EXPECT_TRUE(EqualsIgnoringCase("οδος", "ΟΔΟΣ"));
    EXPECT_LT(CompareIgnoringCase("apple", "Banana"), 0);
    EXPECT_GT(CompareIgnoringCase("ABC", "ab"), 0);
}

TEST(Text, TrimsSplitsAndReplaces) {
    // The no-break space is trimmed too, yet à must survive although its last UTF-8 byte, A0, is
    // also the last byte of that space.
    EXPECT_EQ(Trim("\u00A0\t a à\r\n"), "a à");
    EXPECT_EQ(Trim(" \n"), "");
    EXPECT_EQ(Trim(" \ta ", " "), "\ta");
    EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Split("::a::::b", "::", EmptyPieces::Remove), ElementsAre("a", "b"));
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_EQ(Join({"", "a", "b"}, "/"), "/a/b");
    // Replaced text is not searched again; otherwise this would never end.
    EXPECT_EQ(Replace("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
}

TEST(Text, TheHashNeverChanges) {
    EXPECT_EQ(HashText("foobar"), 0xBF9CF968u);
}

}  // namespace
}  // namespace Base
