#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/codec.h"

namespace Quorbit {

/// A value that remembers its exact type, out of a closed list: what the save game holds under each key.
///
/// In JSON a collection is `{"$type": "List<int>", "$values": [...]}`, and reads back as the same type. A lone integer
/// reads back as std::int64_t and a lone real as double; an object or array without a type name as a Map or a List.
class BoxedValue {
public:
    template <class T>
    using MapOf = Base::OrderedMap<std::string, T>;
    using Map = MapOf<BoxedValue>;
    using List = std::vector<BoxedValue>;

    using Variant = std::variant<std::nullptr_t, bool, int, std::int64_t, float, double, std::string, Map, MapOf<bool>,
                                 MapOf<int>, MapOf<std::int64_t>, MapOf<float>, MapOf<double>, MapOf<std::string>, List,
                                 std::vector<Map>, std::vector<bool>, std::vector<int>, std::vector<std::int64_t>,
                                 std::vector<float>, std::vector<double>, std::vector<std::string>,
                                 Base::OrderedSet<int>, Base::OrderedSet<std::int64_t>, Base::OrderedSet<std::string>>;

private:
    template <class T, class Kinds>
    struct IsOneOf;
    template <class T, class... Kinds>
    struct IsOneOf<T, std::variant<Kinds...>> : std::disjunction<std::is_same<T, Kinds>...> {};

public:
    template <class T>
    static constexpr bool CanHold = IsOneOf<T, Variant>::value;

    /// Null.
    BoxedValue();
    template <class T>
    requires CanHold<T> BoxedValue(T held) : value(std::in_place_type<T>, std::move(held)) {}
    BoxedValue(const char* text);

    BoxedValue(const BoxedValue& other);
    BoxedValue(BoxedValue&& other) noexcept;
    /// By value, so that a value can be replaced by one of its own children.
    BoxedValue& operator=(BoxedValue other) noexcept;
    ~BoxedValue();

    bool IsNull() const { return Is<std::nullptr_t>(); }
    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(value);
    }
    /// Null unless it holds exactly a T.
    template <class T>
    const T* Find() const {
        return std::get_if<T>(&value);
    }
    template <class T>
    T* Find() {
        return std::get_if<T>(&value);
    }
    const Variant& GetVariant() const { return value; }

    bool IsIntegerNumber() const { return Is<int>() || Is<std::int64_t>(); }
    bool IsRealNumber() const { return Is<float>() || Is<double>(); }
    bool IsNumber() const { return IsIntegerNumber() || IsRealNumber(); }
    /// Any integer. Throws InvalidCastError for anything else.
    std::int64_t ToLong() const;
    /// Any number. Throws InvalidCastError for anything else.
    double ToDouble() const;

    /// Such as "long" or "Map<double>". Saves hold these names, so they never change.
    std::string_view GetTypeName() const;
    template <class T>
    static std::string_view TypeNameOf() {
        return BoxedValue(T{}).GetTypeName();
    }

    /// The same type and the same contents.
    bool operator==(const BoxedValue& other) const;

private:
    Variant value;
};

}  // namespace Quorbit

namespace Base {
DECLARE_VALUE_CODEC(Quorbit::BoxedValue);
}  // namespace Base
