#include "framework/data/json/boxed_value.h"

#include <algorithm>
#include <array>

#include "framework/data/json/jsonic_contexts.h"
#include "framework/data/json/type_tags.h"

namespace Quorbit {
namespace {

/// In the order of the variant's alternatives.
constexpr auto TypeNames = std::to_array<std::string_view>({
    "null",         "bool",      "int",         "long",      "float",      "double",      "string",       //
    "Map",          "Map<bool>", "Map<int>",    "Map<long>", "Map<float>", "Map<double>", "Map<string>",  //
    "List",         "List<Map>", "List<bool>",  "List<int>", "List<long>", "List<float>", "List<double>",
    "List<string>",  //
    "Set<int>",     "Set<long>", "Set<string>",
});
static_assert(TypeNames.size() == std::variant_size_v<BoxedValue::Variant>);

using Reader = BoxedValue (*)(const Base::Json&, Base::ReadContext&);

template <class T>
BoxedValue ReadAs(const Base::Json& json, Base::ReadContext& context) {
    return Base::ReadValue<T>(json, context);
}

/// Null for what is not a collection, and so never carries a type name.
template <class T>
constexpr Reader ReaderOf() {
    if constexpr (Json::TaggedCollection<T>) {
        return &ReadAs<T>;
    } else {
        return nullptr;
    }
}

template <class... Kinds>
constexpr auto ReadersOf(const std::variant<Kinds...>*) {
    return std::array{ReaderOf<Kinds>()...};
}

constexpr auto Readers = ReadersOf(static_cast<const BoxedValue::Variant*>(nullptr));

BoxedValue ReadTagged(const Base::Json& json, const std::string& typeName, Base::ReadContext& context) {
    const auto index = static_cast<std::size_t>(std::ranges::find(TypeNames, typeName) - TypeNames.begin());
    if (index == Readers.size() || !Readers[index]) throw Base::FormatError("unknown type '{}'", typeName);
    return Readers[index](Json::Untag(json, typeName), context);
}

BoxedValue ReadPlain(const Base::Json& json, Base::ReadContext& context) {
    if (json.IsBool()) return json.AsBool();
    if (json.IsInteger()) return json.AsInteger();
    if (json.IsReal()) return json.AsReal();
    if (json.IsString()) return json.AsString();
    if (json.IsArray()) return ReadAs<BoxedValue::List>(json, context);
    if (json.IsObject()) return ReadAs<BoxedValue::Map>(json, context);
    return {};
}

/// Only JsonicHelper can switch type names off.
template <class JsonicContext, class Context>
bool UsesTypeNames(const Context& context) {
    const auto* jsonic = dynamic_cast<const JsonicContext*>(&context);
    return !jsonic || jsonic->UsesTypeNames();
}

}  // namespace

BoxedValue::BoxedValue() = default;
BoxedValue::BoxedValue(const char* text) : value(std::string(text)) {}
BoxedValue::BoxedValue(const BoxedValue& other) = default;
BoxedValue::BoxedValue(BoxedValue&& other) noexcept = default;
BoxedValue::~BoxedValue() = default;

BoxedValue& BoxedValue::operator=(BoxedValue other) noexcept {
    value = std::move(other.value);
    return *this;
}

std::int64_t BoxedValue::ToLong() const {
    if (const auto* narrow = Find<int>()) return *narrow;
    if (const auto* wide = Find<std::int64_t>()) return *wide;
    throw Base::InvalidCastError("A value of type {} is not an integer", GetTypeName());
}

double BoxedValue::ToDouble() const {
    if (const auto* narrow = Find<float>()) return *narrow;
    if (const auto* wide = Find<double>()) return *wide;
    if (IsIntegerNumber()) return static_cast<double>(ToLong());
    throw Base::InvalidCastError("A value of type {} is not a number", GetTypeName());
}

std::string_view BoxedValue::GetTypeName() const {
    return TypeNames.at(value.index());
}

bool BoxedValue::operator==(const BoxedValue& other) const = default;

}  // namespace Quorbit

namespace Base {

void Codec<Quorbit::BoxedValue>::Read(Quorbit::BoxedValue& value, const Json& json, ReadContext& context) {
    const Json* typeName = json.Find(Quorbit::Json::TypeKey);
    value = typeName && Quorbit::UsesTypeNames<Quorbit::Json::JsonicReadContext>(context)
                ? Quorbit::ReadTagged(json, typeName->AsString(), context)
                : Quorbit::ReadPlain(json, context);
}

Json Codec<Quorbit::BoxedValue>::Write(const Quorbit::BoxedValue& value, WriteContext& context) {
    const auto write = [&]<class T>([[maybe_unused]] const T& held) -> Json {
        if constexpr (std::is_null_pointer_v<T>) {
            return {};
        } else {
            Json json = Codec<T>::Write(held, context);
            const bool tagged = Quorbit::Json::TaggedCollection<T> &&
                                Quorbit::UsesTypeNames<Quorbit::Json::JsonicWriteContext>(context);
            return tagged ? Quorbit::Json::Tag(std::move(json), value.GetTypeName()) : std::move(json);
        }
    };
    return std::visit(write, value.GetVariant());
}

}  // namespace Base
