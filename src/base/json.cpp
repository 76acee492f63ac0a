#include "base/json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "base/text.h"

namespace Base {
namespace {

using Document = nlohmann::ordered_json;

// JSON has no word for infinity or NaN, and plain text would not be told apart from a player who is called "NaN".
constexpr std::string_view NonFiniteKey = "$real";
constexpr int IndentWidth = 2;

Document WriteReal(double real) {
    if (std::isfinite(real)) return real;
    Document tagged;
    // NaN is tested first, because it also fails the comparison with zero and would come out as
    // "-Infinity".
    tagged[std::string(NonFiniteKey)] = std::isnan(real) ? "NaN" : real > 0 ? "Infinity" : "-Infinity";
    return tagged;
}

/// The value of an object whose one member is "$real", or none for any other.
const Json* FindLoneReal(const Json& object) {
    // Find gives null for anything but an object, so AsObject is reached only where it cannot
    // throw.
    const Json* value = object.Find(NonFiniteKey);
    return value && object.AsObject().size() == 1 ? value : nullptr;
}

bool IsEscaped(const Json& value) {
    return value.IsArray() && value.AsArray().size() == 1;
}

/// An ordinary object that would read back as a real, or that looks escaped itself, is written with its one value in
/// an array of one: {"$real":["NaN"]}.
bool NeedsEscaping(const Json& object) {
    const Json* value = FindLoneReal(object);
    // A value that is already an array of one is wrapped once more, since reading strips exactly
    // one layer: ["x"] is written as [["x"]]. Other values, such as 5 or "abc", cannot be mistaken
    // and stay bare.
    return value && (*value == "NaN" || *value == "Infinity" || *value == "-Infinity" || IsEscaped(*value));
}

/// What an object that has just been read stands for: a real, the ordinary object that was escaped, or itself.
Json ReadObject(Json object) {
    const Json* value = FindLoneReal(object);
    if (!value) return object;
    if (*value == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (*value == "Infinity") return std::numeric_limits<double>::infinity();
    if (*value == "-Infinity") return -std::numeric_limits<double>::infinity();
    if (IsEscaped(*value)) {
        Json::Object escaped;
        // The value still lives inside the object just read, so its element is copied into a fresh
        // one.
        escaped.Set(NonFiniteKey, value->AsArray().front());
        return escaped;
    }
    return object;
}

Document ToDocument(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsInteger();
    if (json.IsReal()) return WriteReal(json.AsReal());
    if (json.IsString()) return json.AsString();
    if (json.IsArray()) {
        Document::array_t items;
        items.reserve(json.AsArray().size());
        for (const Json& item : json.AsArray()) items.push_back(ToDocument(item));
        return items;
    }
    if (json.IsObject()) {
        Document::object_t members;
        members.reserve(json.AsObject().size());
        for (const auto& [key, member] : json.AsObject()) members.emplace_back(key, ToDocument(member));
        if (NeedsEscaping(json)) {
            Document::array_t escaped;
            // NeedsEscaping holds only for an object with a single member, so the front one is
            // "$real".
            escaped.push_back(std::move(members.front().second));
            members.front().second = std::move(escaped);
        }
        return members;
    }
    return nullptr;
}

// Goes through the shortest decimal digits that identify the float. A plain cast of 0.1f would
// give 0.10000000149011612, while the digits "0.1" read as a double give 0.1.
double WidenByDigits(float real) {
    if (!std::isfinite(real)) return real;
    std::array<char, 32> digits;
    const char* end = std::to_chars(digits.begin(), digits.end(), real).ptr;
    double wide = real;
    std::from_chars(digits.data(), end, wide);
    // Should the digits not narrow back to the same float, the exact value is used instead, so no
    // float changes by being stored.
    return static_cast<float>(wide) == real ? wide : real;
}

enum class Dialect { Plain, HandWritten };

/// Builds a value from the parser's events.
class Reader final : public nlohmann::json_sax<Document> {
public:
    Reader(std::string_view text, Dialect dialect) : text(text), stream(std::string(text)), dialect(dialect) {}

    Json Read() {
        // The fourth argument makes anything after the first value an error, the fifth lets
        // comments pass. The result can be ignored because errors leave by an exception from Fail
        // and the handlers otherwise return true.
        Document::sax_parse(stream, this, Document::input_format_t::json, true, dialect == Dialect::HandWritten);
        // The parser takes a zero byte for the end of its input.
        if (text.find('\0') != std::string_view::npos) Fail("unexpected zero byte");
        // Moves the result out, so a Reader is good for one Read.
        return std::move(root);
    }

    bool null() override { return Put(nullptr); }
    bool boolean(bool flag) override { return Put(flag); }
    bool number_integer(std::int64_t integer) override { return Put(integer); }
    bool number_unsigned(std::uint64_t integer) override {
        // An integer above the signed 64-bit range becomes a real: 9223372036854775808 is the
        // first to do so.
        return std::in_range<std::int64_t>(integer) ? Put(integer) : Put(static_cast<double>(integer));
    }
    bool number_float(double real, const std::string&) override { return Put(real); }
    bool string(std::string& content) override { return Put(content); }
    bool binary(binary_t&) override { Fail("unexpected binary data"); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    // Close runs before Put, so the finished container is off the stack by then and lands in its
    // parent, not in itself.
    bool end_array() override { return Put(Close()); }
    bool start_object(std::size_t) override { return Open(Json::Object()); }

    bool key(std::string& name) override {
        // Earlier members are already stored when the next key arrives, so the container itself
        // shows a duplicate.
        if (dialect == Dialect::HandWritten && open.back().container.Find(name)) {
            Fail(fmt::format("duplicate key '{}'", name));
        }
        open.back().key = name;
        return true;
    }

    // Tags can be judged only once the object is complete, and inner objects are settled before
    // outer ones. In {"$real":{"$real":"NaN"}} the inner object becomes a real, and the outer one
    // stays an object because its value is no longer text.
    bool end_object() override { return Put(ReadObject(Close())); }

    bool parse_error(std::size_t, const std::string&, const Document::exception& error) override {
        // Drops the library's own error code and position.
        std::string_view reason = error.what();
        std::size_t prefix = reason.find(": ");
        if (prefix == std::string_view::npos) prefix = reason.find("] ");
        // Both separators are two characters long. A message with a position is cut after ": ",
        // and one without, such as a number overflow, after the "] " that closes the error code.
        if (prefix != std::string_view::npos) reason.remove_prefix(prefix + 2);
        Fail(reason);
    }

private:
    // A container still being filled. The key waits here until its value is finished, and since
    // each level has its own, a nested object cannot overwrite its parent's.
    struct Level {
        Json container;
        std::string key;
    };

    bool Open(Json container) {
        // Checked before the push, so 256 levels are accepted and the 257th is refused.
        if (open.size() == Json::MaxDepth) Fail("nested too deeply");
        open.push_back({std::move(container), {}});
        return true;
    }

    Json Close() {
        Json container = std::move(open.back().container);
        open.pop_back();
        return container;
    }

    bool Put(Json item) {
        if (open.empty()) {
            root = std::move(item);
        } else if (Level& level = open.back(); level.container.IsArray()) {
            level.container.AsArray().push_back(std::move(item));
        } else {
            level.container.AsObject().Set(level.key, std::move(item));
        }
        return true;
    }

    [[noreturn]] void Fail(std::string_view reason) {
        // Asks the buffer directly, because tellg reports failure once the stream has met its end.
        const std::streamoff consumed = stream.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
        const std::string_view before = text.substr(0, consumed > 0 ? consumed - 1 : 0);
        // The reason may quote the text, which need not be UTF-8.
        throw FormatError("line {}: {}", std::ranges::count(before, '\n') + 1, EscapeInvalidUtf8(reason));
    }

    // The text is held twice: the library reads the stream, whose position tells how far it came,
    // and the view serves to count lines. The view does not own its bytes, so the caller's text
    // must outlive the Reader.
    std::string_view text;
    std::istringstream stream;
    Dialect dialect;
    std::vector<Level> open;
    Json root;
};

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(double real) : value(real) {}
Json::Json(float real) : value(WidenByDigits(real)) {}
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array array) : value(std::move(array)) {}
Json::Json(Object object) : value(std::move(object)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

Json& Json::operator=(Json other) noexcept {
    value = std::move(other.value);
    return *this;
}

Json Json::Parse(std::string_view text) {
    return Reader(text, Dialect::Plain).Read();
}
Json Json::ParseWithComments(std::string_view text) {
    return Reader(text, Dialect::HandWritten).Read();
}

std::string Json::Dump(bool indented) const {
    return ToDocument(*this).dump(indented ? IndentWidth : -1, ' ', false, Document::error_handler_t::replace);
}

template <class Kind>
const Kind& Json::Expect(std::string_view expected) const {
    if (const Kind* content = std::get_if<Kind>(&value)) return *content;
    throw FormatError("expected {}, found {}", expected, DescribeKind());
}

bool Json::AsBool() const {
    return Expect<bool>("true or false");
}
std::int64_t Json::AsInteger() const {
    return Expect<std::int64_t>("an integer");
}
double Json::AsReal() const {
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}
const std::string& Json::AsString() const {
    return Expect<std::string>("text");
}
std::string& Json::AsString() {
    // Casts away only the const that as_const added, as this overload is called on a value that
    // may be changed.
    return const_cast<std::string&>(std::as_const(*this).AsString());
}
const Json::Array& Json::AsArray() const {
    return Expect<Array>("an array");
}
Json::Array& Json::AsArray() {
    return const_cast<Array&>(std::as_const(*this).AsArray());
}
const Json::Object& Json::AsObject() const {
    return Expect<Object>("an object");
}
Json::Object& Json::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

const Json* Json::Find(std::string_view key) const {
    return IsObject() ? AsObject().Find(key) : nullptr;
}
Json* Json::Find(std::string_view key) {
    return IsObject() ? AsObject().Find(key) : nullptr;
}

std::string_view Json::DescribeKind() const {
    // The order must follow the alternatives of the variant, as its index picks the name. A new
    // alternative without a name here would compile and be described by empty text.
    static constexpr std::array<std::string_view, std::variant_size_v<decltype(value)>> Names = {
        "null", "a boolean", "an integer", "a real number", "text", "an array", "an object"};
    return Names.at(value.index());
}

bool Json::operator==(const Json& other) const {
    // The variant would compare two NaNs as unequal. Arrays compare their items through this
    // operator, so a NaN inside them matches too.
    if (IsReal() && other.IsReal() && std::isnan(AsReal())) return std::isnan(other.AsReal());
    return value == other.value;
}

}  // namespace Base
