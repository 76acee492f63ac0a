#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/ordered_map.h"

namespace Base {

/// A JSON value. Objects keep their order, and integers are kept apart from reals.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = OrderedMap<std::string, Json>;

    /// Parsing refuses arrays and objects nested deeper than this.
    static constexpr std::size_t MaxDepth = 256;

    Json();
    Json(std::nullptr_t);
    /// A template, so that a pointer never turns into a flag.
    template <std::same_as<bool> Flag>
    Json(Flag flag) : value(flag) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) Json(Integer integer) : value(static_cast<std::int64_t>(integer)) {}
    Json(double real);
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float real);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array array);
    Json(Object object);

    Json(const Json& other);
    Json(Json&& other) noexcept;
    /// By value, so that a value can be replaced by one of its own children.
    Json& operator=(Json other) noexcept;
    ~Json();

    /// Throws FormatError, which names the line. Of two equal keys the later value wins.
    static Json Parse(std::string_view text);
    /// For files written by hand: allows comments and rejects duplicate keys.
    static Json ParseWithComments(std::string_view text);

    /// A whole real is written as 100.0, infinity and NaN as {"$real":"Infinity"}; all read back as reals. An object
    /// that would read back as one, or whose one member "$real" holds an array of one, has that value written in an
    /// array of one, {"$real":["NaN"]}, and reads back as it was. Bytes that are not UTF-8 become U+FFFD.
    std::string Dump(bool indented = false) const;

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsReal() const { return std::holds_alternative<double>(value); }
    bool IsNumber() const { return IsInteger() || IsReal(); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    /// Each of these throws FormatError on a value of another kind; AsReal also accepts an integer.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsReal() const;
    const std::string& AsString() const;
    std::string& AsString();
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    /// Null if the key is missing or this is not an object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);

    /// The kind as messages name it: "an integer", "text".
    std::string_view DescribeKind() const;

    /// Deep. The order of keys does not count, 1 differs from 1.0, and NaN equals NaN.
    bool operator==(const Json& other) const;

private:
    template <class Kind>
    const Kind& Expect(std::string_view expected) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace Base
