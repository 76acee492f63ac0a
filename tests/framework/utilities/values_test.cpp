/*
 * Checks small value types and helpers one by one, mainly at their edges: empty input, overflow,
 * negative numbers, duplicates and nulls. The tests need no scene and share no state, so they can
 * run in any order.
 */
#include "framework/utilities/extensions/dictionary_extensions.h"
#include "framework/utilities/extensions/enumerable_binary_search.h"
#include "framework/utilities/extensions/rect_extensions.h"
#include "framework/utilities/extensions/string_extensions.h"
#include "framework/utilities/extensions/uri_extensions.h"
#include "framework/utilities/helpers/editor_attributes.h"
#include "framework/utilities/helpers/filename_helper.h"
#include "framework/utilities/helpers/on_validate_helper.h"
#include "framework/utilities/values/bit_field.h"
#include "framework/utilities/values/moving_average.h"
#include "framework/utilities/values/repeat_int.h"
#include "framework/utilities/values/version_number.h"
#include "support/engine/engine_test.h"

namespace Quorbit {
namespace {

using Version = VersionNumber;

TEST(VersionNumberTest, EveryPieceMustBeAnInteger) {
    // The last text has a piece too large for an int, which counts as invalid and is not cut down.
    for (const char* text : {"", "1..2", "1.", "1.2b", "1.99999999999"}) EXPECT_FALSE(Version::TryParse(text)) << text;
    EXPECT_THAT([] { Version("x"); },
                Testing::ThrowsWith<Base::ArgumentError>("Value: x: is not a valid version number"));
    // A space before a number is accepted. The argument of ToString is a least number of pieces: 4
    // pads with zeros, 1 cuts nothing off.
    EXPECT_EQ(Version("1. 2").ToString(4), "1.2.0.0");
    EXPECT_EQ(Version("1.2").ToString(1), "1.2");
}

TEST(VersionNumberTest, ComparesAsIfPaddedWithZeros) {
    EXPECT_EQ(Version("1.2"), Version("1.2.0.0"));
    // Equal versions must hash alike, or hashed containers would hold both.
    EXPECT_EQ(Version("1.2").GetHashCode(), Version("1.2.0.0").GetHashCode());
    EXPECT_LT(Version("1.2"), Version("1.2.1"));
    EXPECT_GT(Version("1.10"), Version("1.9"));
    EXPECT_GT(Version(2), Version("1.99.99"));
}

TEST(VersionNumberTest, DerivesOtherVersions) {
    // Only the last piece is lowered, with no borrowing from the one before it.
    EXPECT_EQ((Version("1.0") - 1).ToString(), "1.-1");
    EXPECT_EQ(Version("1.2.3").Rounded().ToString(), "1.3");
    EXPECT_EQ(Version(7).Rounded().ToString(), "7");
    // The leading 2.5 is swapped and the 7 behind it kept. A version with nothing behind the
    // prefix stays as it is.
    EXPECT_EQ(Version("2.5.7").ReplaceOuter(Version("2.5"), Version("3.0")).ToString(), "3.0.7");
    EXPECT_EQ(Version("2.5").ReplaceOuter(Version("2.5"), Version("3.0")).ToString(), "2.5");
}

TEST(BitFieldTest, KeepsBitsLowestFirstWithinItsSize) {
    BitField field(12);
    field.Set(0, true);
    field.Set(9, true);
    field.Set(9, true);
    // Text is padded to whole bytes, so 12 bits print as 16 digits, with bit 0 at the right.
    // Setting bit 9 twice doesn't toggle it.
    EXPECT_EQ(field.ToString(), "0000001000000001");
    field.Set(0, false);
    EXPECT_EQ(field.ToInt(), 512);
    EXPECT_EQ(BitField::FromInt(-1).ToInt(), -1);
    // Bits run from 0 to 11; the size itself is already out of range.
    EXPECT_THAT([&] { field.Get(12); },
                Testing::ThrowsWith<Base::ArgumentOutOfRangeError>("The bit [12] is out of range. Max bit: 12"));
    EXPECT_THROW(BitField(33).ToInt(), Base::InvalidOperationError);
}

TEST(MovingAverageTest, ForgetsAValueOnceItLeavesTheWindow) {
    Game::MovingAverage average(2, 4);
    // The window of 2 starts out filled with 4, so the first average is (4 + 2) / 2.
    EXPECT_EQ(average.AddValue(2), 3);
    average.AddValue(1e30);
    average.AddValue(1);
    // (1 + 3) / 2. A running float sum would have lost the 1 next to 1e30 and come out wrong.
    EXPECT_EQ(average.AddValue(3), 2);
}

TEST(RepeatIntTest, WrapsBothWays) {
    EXPECT_EQ(Game::Maths::RepeatInt(7, 5), 2);
    // The % operator would give -1 here. A length of 0 answers 0 instead of dividing by it.
    EXPECT_EQ(Game::Maths::RepeatInt(-1, 5), 4);
    EXPECT_EQ(Game::Maths::RepeatInt(3, 0), 0);
}

TEST(ExtensionsTest, AFailedSearchTellsTheInsertionPoint) {
    using Legacy::Linq::IEnumerableBinarySearch::BinarySearch;
    // A miss gives -(insertion point) - 1: 5 belongs at index 2, hence -3. The extra 1 keeps a
    // miss at index 0 apart from a hit there.
    for (const auto& [key, answer] : {std::pair(0, -1), {3, 1}, {5, -3}, {9, -4}}) {
        EXPECT_EQ(BinarySearch(std::vector{1, 3, 7}, key, std::minus()), answer);
    }
    EXPECT_EQ(BinarySearch(std::vector<int>(), 1, std::minus()), -1);
}

TEST(ExtensionsTest, RectanglesThatTouchIntersect) {
    Base::Rect shared;
    EXPECT_TRUE(RectExtensions::Intersect({0, 0, 2, 2}, {2, 1, 2, 2}, shared));
    // Touching at x = 2 leaves a shared area of no width, which still counts.
    EXPECT_EQ(shared, (Base::Rect{2, 1, 0, 1}));
    EXPECT_FALSE(RectExtensions::Intersect({0, 0, 2, 2}, {3, 0, 2, 2}, shared));
    // A width of -3 from x = 4 covers 1 to 4.
    EXPECT_EQ(RectExtensions::NonInverted({4, 1, -3, 2}), (Base::Rect{1, 1, 3, 2}));
    EXPECT_EQ(RectExtensions::AddPoint({0, 0, 1, 1}, {-1, 3}), (Base::Rect{-1, 0, 2, 3}));
}

TEST(ExtensionsTest, QueriesMatchWholeNamesAndStayEscaped) {
    Platform::Url url = Platform::Url::Parse("https://camp.example/a");
    UriBuilderExtensions::AppendQuery(url, "ids=1");
    UriBuilderExtensions::AppendQuery(url, "id", "a%20b");
    UriBuilderExtensions::AppendQuery(url, "id", "2");
    EXPECT_EQ(url.GetQuery(), "?ids=1&id=a%20b&id=2");
    // The first of two equal names wins, and "ids" is not taken for "id".
    EXPECT_EQ(UriExtensions::GetQuery(url, "id"), "a%20b");
    EXPECT_FALSE(UriExtensions::GetQuery(url, "i"));
}

TEST(ExtensionsTest, TextForms) {
    // Each capital starts a word, so a run of them is split into letters.
    EXPECT_EQ(StringExtensions::ConvertCamelCaseToHumanReadable("élanMaxURL"), "Élan Max U R L");
    EXPECT_EQ(DictionaryExtensions::ToLogString(Base::OrderedMap<std::string, int>{{"a", 1}, {"b", 2}}),
              "{{a, 1}, {b, 2}}");
    EXPECT_EQ(Helper::FilenameHelper::GetFileUrl(Io::SystemPath("/my files/a+b")), "file:///my%20files/a%2Bb");
    // The pattern matches what is not allowed; the hyphen comes last so that it is no range.
    EXPECT_EQ(IdentifierStringAttribute({.digit = true, .hyphen = true, .space = true}).regex, "[^0-9 -]");
}

TEST(ExtensionsTest, ListsAreEqualInAnyOrderButNotWithNulls) {
    using Helper::OnValidateHelper::ListsEqual;
    EXPECT_TRUE(ListsEqual<int>({0, 0, 2}, {2, 0, 0}));
    // Repeats count, so equal length and shared members are not enough.
    EXPECT_FALSE(ListsEqual<int>({1, 2}, {1, 1}));
    EXPECT_FALSE(ListsEqual<int*>({nullptr}, {nullptr}));
}

}  // namespace
}  // namespace Quorbit
