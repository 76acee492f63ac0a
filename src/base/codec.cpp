/*
 * Converts between Json and the basic values, from numbers and strings to colours, rectangles and
 * curves. Each Codec pairs a Read into an existing value with a Write that returns new Json, and
 * the compound ones lean on ReadVector, WriteVector or ReadValue for their parts. Read also takes
 * shorthands, such as one number for a whole vector, while Write gives the full form. Input that
 * fails a check made here throws FormatError.
 */
#include "base/codec.h"

namespace Base {
namespace {

float ReadFloat(const Json& json) {
    return static_cast<float>(json.AsReal());
}

template <class Vector>
void ReadVector(Vector& vector, const Json& json) {
    using Scalar = typename Vector::value_type;
    // One number fills every component: 2 read as a Vec3 gives (2, 2, 2).
    if (json.IsNumber()) {
        vector = Vector(ReadValue<Scalar>(json));
        return;
    }
    const Json::Array& items = json.AsArray();
    if (std::ssize(items) != Vector::length()) throw FormatError("expected {} numbers", Vector::length());
    for (int i = 0; i < Vector::length(); ++i) vector[i] = ReadValue<Scalar>(items[i]);
}

template <class Vector>
Json WriteVector(const Vector& vector) {
    Json::Array items;
    for (int i = 0; i < Vector::length(); ++i) items.emplace_back(vector[i]);
    return items;
}

}  // namespace

std::int64_t Detail::ReadInteger(const Json& json, std::int64_t minimum, std::uint64_t maximum) {
    const std::int64_t value = json.AsInteger();
    // cmp_greater compares the true values. A plain > would convert a negative value to unsigned,
    // and -1 would count as huge and be refused.
    if (value < minimum || std::cmp_greater(value, maximum)) throw FormatError("{} is out of range", value);
    return value;
}

std::int64_t Detail::ReadEnum(const Json& json, const EnumInfo& names) {
    // A number is not looked up among the names, so one that has no name is accepted too.
    if (json.IsInteger()) return ReadValue<int>(json);
    if (json.IsArray()) {
        std::int64_t flags = 0;
        // Names in an array are combined bit by bit: two that stand for 1 and 4 give 5, and an
        // empty array gives 0.
        for (const Json& flag : json.AsArray()) flags |= ReadEnum(flag, names);
        return flags;
    }
    const std::optional<std::int64_t> value = names.Find(json.AsString());
    if (!value) throw FormatError("'{}' is not a {}", json.AsString(), names.GetName());
    return *value;
}

// Keeps the inner message, so an error wrapped at two levels reads like a path: "item 2: item 0:
// expected 3 numbers".
void Detail::ThrowAtItem(std::size_t index, const std::exception& error) {
    throw FormatError("item {}: {}", index, error.what());
}

// The read argument is a statement that assigns to value, and write is an expression. The contexts
// are unnamed, so a codec that needs one, such as the colour's, is written out by hand.
#define DEFINE_VALUE_CODEC(Type, read, write)                             \
    void Codec<Type>::Read(Type& value, const Json& json, ReadContext&) { \
        read;                                                             \
    }                                                                     \
    Json Codec<Type>::Write(const Type& value, WriteContext&) {           \
        return write;                                                     \
    }

DEFINE_VALUE_CODEC(bool, value = json.AsBool(), value)
DEFINE_VALUE_CODEC(float, value = ReadFloat(json), value)
DEFINE_VALUE_CODEC(double, value = json.AsReal(), value)
DEFINE_VALUE_CODEC(std::string, value = json.AsString(), value)
DEFINE_VALUE_CODEC(Json, value = json, value)
DEFINE_VALUE_CODEC(Vec2, ReadVector(value, json), WriteVector(value))
DEFINE_VALUE_CODEC(Vec2i, ReadVector(value, json), WriteVector(value))
DEFINE_VALUE_CODEC(Vec3, ReadVector(value, json), WriteVector(value))
DEFINE_VALUE_CODEC(Vec4, ReadVector(value, json), WriteVector(value))
DEFINE_VALUE_CODEC(Quat, value = FromEuler(ReadValue<Vec3>(json)), WriteVector(ToEuler(value)))

void Codec<Color>::Read(Color& value, const Json& json, ReadContext& context) {
    if (json.IsString()) {
        const std::optional<Color> parsed = context.FindColor(json.AsString());
        if (!parsed) throw FormatError("'{}' is not a colour", json.AsString());
        value = *parsed;
    } else {
        // Three numbers get an alpha of 1, so [1, 0, 0] becomes (1, 0, 0, 1).
        const Vec4 rgba = json.AsArray().size() == 3 ? Vec4(ReadValue<Vec3>(json), 1) : ReadValue<Vec4>(json);
        value = {rgba.x, rgba.y, rgba.z, rgba.w};
    }
}

Json Codec<Color>::Write(const Color& value, WriteContext&) {
    // Written as numbers even if the colour was read from a string.
    return WriteVector(Vec4(value.r, value.g, value.b, value.a));
}

void Codec<Rect>::Read(Rect& value, const Json& json, ReadContext&) {
    const auto [x, y, width, height] = ReadValue<std::array<float, 4>>(json);
    value = {x, y, width, height};
}

Json Codec<Rect>::Write(const Rect& value, WriteContext&) {
    return WriteVector(Vec4(value.x, value.y, value.width, value.height));
}

void Codec<Bounds>::Read(Bounds& value, const Json& json, ReadContext&) {
    const auto [center, size] = ReadValue<std::array<Vec3, 2>>(json);
    value = {center, size};
}

Json Codec<Bounds>::Write(const Bounds& value, WriteContext&) {
    return Json::Array{WriteVector(value.center), WriteVector(value.size)};
}

void Codec<Curve>::Read(Curve& value, const Json& json, ReadContext&) {
    const auto rows = ReadValue<std::vector<std::vector<float>>>(json);
    std::vector<Keyframe> keys;
    for (const std::vector<float>& row : rows) {
        // Each accepted row adds exactly one key, so keys.size() is the index of the row being
        // read.
        if (row.size() != 2 && row.size() != 4) throw FormatError("item {}: expected 2 or 4 numbers", keys.size());
        // Strictly rising times keep the divisor of the slope below from being zero. The negated
        // form also refuses a NaN, for which every comparison is false.
        if (!keys.empty() && !(row[0] > keys.back().time)) throw FormatError("item {}: times must rise", keys.size());
        keys.push_back(row.size() == 4 ? Keyframe{row[0], row[1], row[2], row[3]} : Keyframe{row[0], row[1]});
    }
    // Straight lines join the keys given as two numbers; those with four keep their own tangents.
    // [0, 0], [2, 4], [3, 4] has slopes 2 and 0, so the middle key arrives with 2 and leaves with
    // 0. The outer sides of the first and last keys have no neighbour and are not touched.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float slope = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (rows[i - 1].size() == 2) keys[i - 1].outTangent = slope;
        if (rows[i].size() == 2) keys[i].inTangent = slope;
    }
    value = Curve(std::move(keys));
}

Json Codec<Curve>::Write(const Curve& value, WriteContext&) {
    Json::Array keys;
    for (const Keyframe& key : value.GetKeys()) {
        // All four numbers are written, in the order that Read expects, so worked-out tangents are
        // kept as they are and not derived again.
        keys.push_back(WriteVector(Vec4(key.time, key.value, key.inTangent, key.outTangent)));
    }
    return keys;
}

}  // namespace Base
