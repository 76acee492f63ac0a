#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/curve.h"
#include "base/errors.h"
#include "base/geometry.h"
#include "base/handle.h"
#include "base/ordered_map.h"
#include "base/ordered_set.h"
#include "base/serialisation.h"

namespace Base {

template <class T>
class TypeBuilder;
template <class T>
const TypeInfo& TypeOf();

/// How a field of type T is read from JSON, written to it and copied. This one serves any class with a Describe;
/// specialise it to give a value a terser form.
template <class T>
struct Codec {
    static_assert(
        requires { &T::Describe; }, "A field's type needs a Describe, a DESCRIBE_ENUM or a Codec");

    static void Read(T& value, const Json& json, ReadContext& context) { context.ReadObject(Of(value), json); }
    static Json Write(const T& value, WriteContext& context) { return context.WriteObject(Of(value), TypeOf<T>()); }
    static void Copy(T& to, const T& from, CopyContext& context) { context.CopyFields(Of(to), Of(from)); }

private:
    static Instance Of(const T& value) { return {const_cast<T*>(&value), &TypeOf<T>()}; }
};

/// A base for the codecs of values that hold no references, and so are copied by assignment.
template <class T>
struct ValueCodec {
    static Json Write(const T&, WriteContext&) { throw NotSupportedError("This value can only be read"); }
    static void Copy(T& to, const T& from, CopyContext&) { to = from; }
};

template <class T>
T ReadValue(const Json& json, ReadContext& context) {
    T value{};
    Codec<T>::Read(value, json, context);
    return value;
}

/// Reads a value that holds no references.
template <class T>
T ReadValue(const Json& json) {
    ReadContext context;
    return ReadValue<T>(json, context);
}

template <class T>
T CopyValue(const T& from, CopyContext& context) {
    T value{};
    Codec<T>::Copy(value, from, context);
    return value;
}

#define DECLARE_VALUE_CODEC(Type)                                      \
    template <>                                                        \
    struct Codec<Type> : ValueCodec<Type> {                            \
        static void Read(Type& value, const Json& json, ReadContext&); \
        static Json Write(const Type& value, WriteContext&);           \
    }

DECLARE_VALUE_CODEC(bool);
DECLARE_VALUE_CODEC(float);
DECLARE_VALUE_CODEC(double);
DECLARE_VALUE_CODEC(std::string);
DECLARE_VALUE_CODEC(Json);
/// Vectors are arrays of numbers; a single number stands for all components.
DECLARE_VALUE_CODEC(Vec2);
DECLARE_VALUE_CODEC(Vec2i);
DECLARE_VALUE_CODEC(Vec3);
DECLARE_VALUE_CODEC(Vec4);
/// Euler angles in degrees.
DECLARE_VALUE_CODEC(Quat);
/// "#rrggbb", "#rrggbbaa", or three or four numbers from 0 to 1.
DECLARE_VALUE_CODEC(Color);
/// [x, y, width, height]
DECLARE_VALUE_CODEC(Rect);
/// [centre, size]
DECLARE_VALUE_CODEC(Bounds);
/// Keys of [time, value], joined by straight lines, or of [time, value, inTangent, outTangent].
DECLARE_VALUE_CODEC(Curve);

namespace Detail {
std::int64_t ReadInteger(const Json& json, std::int64_t minimum, std::uint64_t maximum);
std::int64_t ReadEnum(const Json& json, const EnumInfo& names);
[[noreturn]] void ThrowAtItem(std::size_t index, const std::exception& error);
}  // namespace Detail

template <std::integral T>
struct Codec<T> : ValueCodec<T> {
    static void Read(T& value, const Json& json, ReadContext&) {
        value = static_cast<T>(Detail::ReadInteger(json, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    static Json Write(T value, WriteContext&) { return static_cast<std::int64_t>(value); }
};

/// A name, a number, or an array of flag names.
template <NamedEnum T>
struct Codec<T> : ValueCodec<T> {
    static void Read(T& value, const Json& json, ReadContext&) {
        value = static_cast<T>(Detail::ReadEnum(json, EnumInfoOf<T>()));
    }
    static Json Write(T value, WriteContext& context) {
        return context.WriteEnum(EnumInfoOf<T>(), static_cast<std::int64_t>(value));
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, ReadContext& context) {
        value.reset();
        if (!json.IsNull()) value = ReadValue<T>(json, context);
    }
    static Json Write(const std::optional<T>& value, WriteContext& context) {
        return value ? Codec<T>::Write(*value, context) : Json();
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, CopyContext& context) {
        if (!from) return to.reset();
        if (!to) to = T{};
        Codec<T>::Copy(*to, *from, context);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& values, const Json& json, ReadContext& context) {
        values.clear();
        for (const Json& item : json.AsArray()) {
            try {
                values.push_back(ReadValue<T>(item, context));
            } catch (const std::exception& error) {
                Detail::ThrowAtItem(values.size(), error);
            }
        }
    }
    static Json Write(const auto& values, WriteContext& context) {
        Json::Array items;
        for (const auto& value : values) items.push_back(Codec<T>::Write(value, context));
        return items;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, CopyContext& context) {
        if constexpr (std::is_scalar_v<T>) {
            to = from;
        } else {
            to.resize(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) Codec<T>::Copy(to[i], from[i], context);
        }
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& values, const Json& json, ReadContext& context) {
        if (json.AsArray().size() != Size) throw FormatError("expected {} items", Size);
        auto items = ReadValue<std::vector<T>>(json, context);
        std::move(items.begin(), items.end(), values.begin());
    }
    static Json Write(const std::array<T, Size>& values, WriteContext& context) {
        return Codec<std::vector<T>>::Write(values, context);
    }
    static void Copy(std::array<T, Size>& to, const std::array<T, Size>& from, CopyContext& context) {
        for (std::size_t i = 0; i < Size; ++i) Codec<T>::Copy(to[i], from[i], context);
    }
};

template <class T>
struct Codec<OrderedSet<T>> : ValueCodec<OrderedSet<T>> {
    static void Read(OrderedSet<T>& values, const Json& json, ReadContext& context) {
        values.Clear();
        for (T& item : ReadValue<std::vector<T>>(json, context)) values.Add(std::move(item));
    }
    static Json Write(const OrderedSet<T>& values, WriteContext& context) {
        return Codec<std::vector<T>>::Write(values, context);
    }
};

/// A JSON object. Keys are texts, integers or enumeration names.
template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
    static void Read(OrderedMap<Key, T>& values, const Json& json, ReadContext& context) {
        values.Clear();
        for (const auto& entry : json.AsObject()) {
            const auto& [name, item] = entry;
            ReadAt(name, [&, &key = name, &value = item] {
                values.Set(ReadValue<Key>(std::integral<Key> ? Json::Parse(key) : Json(key)),
                           ReadValue<T>(value, context));
            });
        }
    }
    static Json Write(const OrderedMap<Key, T>& values, WriteContext& context) {
        WriteContext plain;
        Json::Object object;
        for (const auto& [key, value] : values) {
            const Json name = Codec<Key>::Write(key, plain);
            object.Set(name.IsString() ? name.AsString() : name.Dump(), Codec<T>::Write(value, context));
        }
        return object;
    }
    static void Copy(OrderedMap<Key, T>& to, const OrderedMap<Key, T>& from, CopyContext& context) {
        OrderedMap<Key, T> copy;
        for (const auto& [key, value] : from) copy.Set(key, CopyValue(value, context));
        to = std::move(copy);
    }
};

/// An owned object of any described class derived from T, named by its "type". A copy is deep.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Json& json, ReadContext& context) {
        if (json.IsNull()) return value.reset();
        value = Make(context.ChooseType(json, TypeOf<T>()), [&](Instance made) { context.ReadObject(made, json); });
    }
    static Json Write(const std::shared_ptr<T>& value, WriteContext& context) {
        return value ? context.WriteObject(Of(*value), TypeOf<T>()) : Json();
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from, CopyContext& context) {
        if (!from) return to.reset();
        const Instance source = Of(*from);
        to = Make(*source.type, [&](Instance made) { context.CopyFields(made, source); });
    }

private:
    static Instance Of(const T& value) {
        if constexpr (std::is_polymorphic_v<T>) {
            return InstanceOf(dynamic_cast<const void*>(&value), typeid(value), TypeOf<T>());
        } else {
            return {const_cast<T*>(&value), &TypeOf<T>()};
        }
    }
    static std::shared_ptr<T> Make(const TypeInfo& type, const auto& fill) {
        const std::shared_ptr<void> storage = type.CreateShared();
        const Instance made{storage.get(), &type};
        fill(made);
        return {storage, made.As<T>()};
    }
};

/// A reference, in whatever form the context understands.
template <class T>
struct Codec<Handle<T>> {
    static void Read(Handle<T>& value, const Json& json, ReadContext& context) {
        const auto accepts = [](const Tracked& candidate) { return dynamic_cast<const T*>(&candidate) != nullptr; };
        value = json.IsNull() ? nullptr : dynamic_cast<T*>(context.Resolve(json, {TypeOf<T>(), accepts}));
    }
    static Json Write(const Handle<T>& value, WriteContext& context) {
        return value ? context.WriteReference(AsTracked(*value)) : Json();
    }
    static void Copy(Handle<T>& to, const Handle<T>& from, CopyContext& context) {
        Tracked* replacement = from ? context.Remap(AsTracked(*from)) : nullptr;
        to = replacement ? Handle<T>(dynamic_cast<T*>(replacement)) : from;
    }
};

}  // namespace Base
