/*
 * Checks that a JSON value survives being written and parsed, and that bad text fails with a
 * message fit to show. Objects keep the order of their keys when written but ignore it when
 * compared, and integers stay distinct from reals. Reals that JSON cannot express are written as
 * an object with the single key "$real", which is why objects that look the same need care. The
 * strict parser and the one for hand-written files differ over comments and duplicate keys.
 */
#include "base/json.h"

#include <limits>

#include <gmock/gmock.h>

#include "base/text.h"

namespace Base {
namespace {

using Limits = std::numeric_limits<double>;

auto FailsWith(const char* fragment) {
    return testing::ThrowsMessage<FormatError>(testing::HasSubstr(fragment));
}

TEST(Json, WritesInOrderAndKeepsIntegersApartFromReals) {
    // The real 100.0 keeps its ".0" so that it does not read back as an integer, and the float
    // 0.1f is written by its own shortest digits, not those of the double it widens to.
    const Json json = Json::Object{{"z", 100}, {"a", 100.0}, {"list", Json::Array{0.1f, true, nullptr, "é\n"}}};
    const std::string text = R"({"z":100,"a":100.0,"list":[0.1,true,null,"é\n"]})";
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(Json::Parse(json.Dump(true)).Dump(), text);
    EXPECT_NE(Json(1), Json(1.0));
    EXPECT_EQ(Json::Parse(R"({"a":1,"b":2})"), Json::Parse(R"({"b":2,"a":1})"));
}

TEST(Json, AwkwardValuesReadBack) {
    const Json values = Json::Array{Limits::infinity(),
                                    -Limits::infinity(),
                                    Limits::quiet_NaN(),
                                    Limits::max(),
                                    Limits::denorm_min(),
                                    0.1 + 0.2,
                                    1e90,
                                    INT64_MAX,
                                    INT64_MIN,
                                    "NaN",
                                    std::string("a\0b", 3),
                                    Json::Object(),
                                    Json::Array(),
                                    Json::Object{{"$real", "other"}}};
    // This also relies on equality taking NaN as equal to NaN, unlike the comparison of plain
    // doubles.
    for (const Json& value : values.AsArray()) EXPECT_EQ(Json::Parse(value.Dump()), value) << value.Dump();
    // This is 2^64 - 1, past the largest signed 64-bit integer, so it is read as a real.
    EXPECT_EQ(Json::Parse("18446744073709551615"), Json(18446744073709551615.0));
}

TEST(Json, AnObjectThatLooksLikeARealReadsBackAsAnObject) {
    const Json lookAlikes[] = {"NaN",
                               "Infinity",
                               "-Infinity",
                               Json::Array{"NaN"},
                               Json::Array{Json::Array{1}},
                               Json::Array{1, 2},
                               Json::Array(),
                               Limits::quiet_NaN(),
                               Json::Object{{"$real", "NaN"}},
                               "other",
                               5};
    for (const Json& value : lookAlikes) {
        const Json object = Json::Object{{"$real", value}};
        EXPECT_EQ(Json::Parse(object.Dump()), object) << object.Dump();
        // The same objects must also survive inside lists and other objects, and with the indented
        // layout.
        const Json inList = Json::Array{object, Json::Object{{"a", object}}};
        EXPECT_EQ(Json::Parse(inList.Dump(true)), inList) << inList.Dump();
    }
    // The text is wrapped in a list to tell this object from the real NaN. The parser still takes
    // the bare form for a real, but only if the text is one of the special names and "$real" is
    // the only key.
    EXPECT_EQ(Json(Json::Object{{"$real", "NaN"}}).Dump(), R"({"$real":["NaN"]})");
    // As earlier versions wrote them.
    EXPECT_EQ(Json::Parse(R"([{"$real":"NaN"},{"$real":"-Infinity"},{"$real":"x"},{"$real":"NaN","b":1}])"),
              Json(Json::Array{Limits::quiet_NaN(), -Limits::infinity(), Json::Object{{"$real", "x"}},
                               Json::Object{{"$real", "NaN"}, {"b", 1}}}));
}

TEST(Json, BadUtf8IsStillWritten) {
    EXPECT_EQ(Json(Json::Object{{"\xFF", "a\xC3"}}).Dump(), "{\"\uFFFD\":\"a\uFFFD\"}");
}

TEST(Json, RefusesMalformedText) {
    // The last text is given its length so that the zero byte is part of it; a parser that stopped
    // there would accept the "{}" in front.
    const std::string texts[] = {"", "{", "[1,]", "{} x", "1e999", "// note\n1", "\"\xFF\"", std::string("{}\0{}", 5)};
    for (const std::string& text : texts) EXPECT_THROW(Json::Parse(text), FormatError) << text;
    EXPECT_THAT([] { Json::Parse("{\n\"a\": 1,\n\"b\": oops\n}"); }, FailsWith("line 3: "));
    // The brackets match, so only a limit on depth refuses this; without one, a parser that
    // recurses could run out of stack.
    EXPECT_THAT([] { Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')); }, FailsWith("too deeply"));
}

TEST(Json, BadUtf8IsQuotedEscapedInErrors) {
    // In a text, a key, a word and a comment.
    for (const std::string text : {"\"a\xFF\"", "{\"\xC3\": 1}", "[tr\xFF]", "// \xFF\n{} x"}) {
        try {
            Json::ParseWithComments(text);
            ADD_FAILURE() << "taken: " << text;
        } catch (const FormatError& error) {
            const std::string message = error.what();
            // Escaping changes nothing only if the message is valid UTF-8 already, though it
            // quotes the bad byte.
            EXPECT_EQ(EscapeInvalidUtf8(message), message);
            EXPECT_THAT(message, testing::AnyOf(testing::HasSubstr("\\xFF"), testing::HasSubstr("\\xC3")));
        }
    }
}

TEST(Json, HandWrittenFilesTakeCommentsButNoDuplicateKeys) {
    // The "//" within quotes is text and must not be dropped as a comment.
    EXPECT_EQ(Json::ParseWithComments("// top\n{\"a\": /* in */ {\"a\": \"//\"}}").Dump(), R"({"a":{"a":"//"}})");
    const char* twice = "{\"a\": 1,\n\"a\": 2\n}";
    EXPECT_THAT([&] { Json::ParseWithComments(twice); }, FailsWith("line 2: duplicate key 'a'"));
    // The strict parser accepts the duplicate, and the last value wins.
    EXPECT_EQ(Json::Parse(twice).Dump(), R"({"a":2})");
}

TEST(Json, AccessIsChecked) {
    EXPECT_THAT([] { Json("5").AsReal(); }, FailsWith("expected a number, found text"));
    EXPECT_THROW(Json(1.5).AsInteger(), FormatError);
    EXPECT_EQ(Json(5).AsReal(), 5.0);
    // Looking for a key in something other than an object gives null and does not throw.
    EXPECT_EQ(Json(5).Find("a"), nullptr);
}

TEST(Json, CanBeReplacedByItsOwnChild) {
    Json json = Json::Parse(R"({"inner":{"kept":[1,2]}})");
    // The source lives inside the value being assigned to, so it must be taken out before the old
    // tree is freed.
    json = *json.Find("inner");
    EXPECT_EQ(json.Dump(), R"({"kept":[1,2]})");
}

}  // namespace
}  // namespace Base
