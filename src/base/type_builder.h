#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "base/codec.h"
#include "base/type_info.h"

namespace Base {
namespace Detail {

/// The parameter of a member function, or the second one of a lambda whose first is the object.
template <class Function>
struct ValueParameter;
template <class Result, class Class, class Value>
struct ValueParameter<Result (Class::*)(Value)> : std::remove_cvref<Value> {};
template <class Result, class Class, class Value>
struct ValueParameter<Result (Class::*)(Value) const> : std::remove_cvref<Value> {};
template <class Result, class Lambda, class Object, class Value>
struct ValueParameter<Result (Lambda::*)(Object, Value) const> : std::remove_cvref<Value> {};
template <class Lambda>
requires std::is_class_v<Lambda>
struct ValueParameter<Lambda> : ValueParameter<decltype(&Lambda::operator())> {
};

template <class Function>
using ParameterOf = std::conditional_t<std::same_as<typename ValueParameter<Function>::type, std::string_view>,
                                       std::string, typename ValueParameter<Function>::type>;

template <class T>
constexpr int numberCount = std::is_arithmetic_v<T>                             ? 1
                            : std::same_as<T, Vec2>                             ? 2
                            : std::same_as<T, Vec3>                             ? 3
                            : (std::same_as<T, Vec4> || std::same_as<T, Color>) ? 4
                                                                                : 0;

/// A field of type Value, whatever its class: only the accessors differ, which keeps descriptions quick to compile.
template <class Value>
class FieldOf final : public FieldInfo {
public:
    /// Fields hand out their storage; properties fill `scratch` from the getter and hand that out.
    using Getter = std::function<Value&(void* object, std::optional<Value>& scratch)>;
    using Setter = std::function<void(void* object, Value&& value)>;

    FieldOf(std::string fieldName, const TypeInfo& declaredBy, Getter get, Setter set)
        : FieldInfo(std::move(fieldName), declaredBy, typeid(Value), set != nullptr),
          getter(std::move(get)),
          setter(std::move(set)) {}

    void Read(Instance target, const Json& json, ReadContext& context) const override {
        Edit(target, [&](Value& value) { Codec<Value>::Read(value, json, context); });
    }

    Json Write(Instance source, WriteContext& context) const override {
        std::optional<Value> scratch;
        return Codec<Value>::Write(Get(source, scratch), context);
    }

    void Copy(Instance target, Instance source, CopyContext& context) const override {
        std::optional<Value> scratch;
        Edit(target, [&](Value& value) { Codec<Value>::Copy(value, Get(source, scratch), context); });
    }

    int GetNumberCount() const override { return getter ? numberCount<Value> : 0; }

    Vec4 GetNumbers([[maybe_unused]] Instance source) const override {
        Vec4 numbers{};
        if constexpr (numberCount < Value >> 0) {
            std::optional<Value> scratch;
            const Value& value = Get(source, scratch);
            if constexpr (std::is_arithmetic_v<Value>) {
                numbers.x = static_cast<float>(value);
            } else if constexpr (std::same_as<Value, Color>) {
                numbers = {value.r, value.g, value.b, value.a};
            } else {
                for (int i = 0; i < numberCount<Value>; ++i) numbers[i] = value[i];
            }
        }
        return numbers;
    }

    void SetNumbers([[maybe_unused]] Instance target, [[maybe_unused]] Vec4 numbers) const override {
        if constexpr (numberCount < Value >> 0) {
            Edit(target, [&](Value& value) {
                if constexpr (std::same_as<Value, bool>) {
                    value = numbers.x > 0.5f;
                } else if constexpr (std::integral<Value>) {
                    value = static_cast<Value>(RoundToInt(numbers.x));
                } else if constexpr (std::floating_point<Value>) {
                    value = numbers.x;
                } else if constexpr (std::same_as<Value, Color>) {
                    value = {numbers.x, numbers.y, numbers.z, numbers.w};
                } else {
                    value = Value(numbers);
                }
            });
        }
    }

private:
    Value& Get(Instance object, std::optional<Value>& scratch) const {
        if (!getter) throw InvalidOperationError("'{}' can only be set", GetName());
        return getter(object.AddressAs(GetOwner()), scratch);
    }

    void Edit(Instance object, const auto& change) const {
        if (setter) {
            Value value{};
            change(value);
            setter(object.AddressAs(GetOwner()), std::move(value));
        } else {
            std::optional<Value> unused;
            change(Get(object, unused));
        }
    }

    Getter getter;
    Setter setter;
};

}  // namespace Detail

/// What a class's `static void Describe(Base::TypeBuilder<T>&)` fills in. A class that adds nothing to its base needs
/// no Describe; one that has it starts with Extends:
///
///     type.Extends<Engine::Component>()
///         .Field("animator", &Gate::animator, Base::Required)
///         .Property("open", &Gate::IsOpen, &Gate::SetOpen)
///         .Method("Shut", &Gate::Shut);
///
/// Fields are read in the order they were described.
template <class T>
class TypeBuilder {
public:
    template <class Parent>
    TypeBuilder& Extends() {
        static_assert(std::derived_from<T, Parent> && !std::same_as<T, Parent>);
        info.SetBase(TypeOf<Parent>(), [](void* object) -> void* { return static_cast<Parent*>(Cast(object)); });
        return *this;
    }

    template <class Value, class Class, class... Markers>
    requires(!std::is_function_v<Value>) TypeBuilder& Field(const char* name, Value Class::*member,
                                                            const Markers&... markers) {
        return Add<Value>(
            name, [member](void* object, std::optional<Value>&) -> Value& { return Cast(object)->*member; }, nullptr,
            markers...);
    }

    /// A field behind accessors: member functions, or lambdas that take the object first. A setter may run before the
    /// object has woken, and before the objects that it refers to have been read.
    template <class Get, class Set, class... Markers>
    TypeBuilder& Property(const char* name, Get get, Set set, const Markers&... markers) {
        using Value = Detail::ParameterOf<Set>;
        const auto getter = [get](void* object, std::optional<Value>& scratch) -> Value& {
            return scratch.emplace(std::invoke(get, *Cast(object)));
        };
        return Add<Value>(name, getter, SetterOf<Value>(set), markers...);
    }

    /// A key that content can give and that only sets other fields, such as a preset.
    template <class Set, class... Markers>
    TypeBuilder& Shorthand(const char* name, Set set, const Markers&... markers) {
        using Value = Detail::ParameterOf<Set>;
        return Add<Value>(name, nullptr, SetterOf<Value>(set), Transient, markers...);
    }

    /// A method for clip events, wired controls and plugin answers. It takes no argument or one.
    template <class Function>
    TypeBuilder& Method(const char* name, Function function) {
        constexpr bool takesArgument = !std::invocable<Function, T&>;
        const auto invoke = [function](Instance target, [[maybe_unused]] const Json& argument,
                                       [[maybe_unused]] ReadContext& context) {
            T& object = *Cast(target.AddressAs(TypeOf<T>()));
            if constexpr (takesArgument) {
                std::invoke(function, object, ReadValue<Detail::ParameterOf<Function>>(argument, context));
            } else {
                std::invoke(function, object);
            }
        };
        info.methods.push_back({name, takesArgument, invoke});
        return *this;
    }

    template <std::derived_from<Marker> Kind>
    TypeBuilder& Mark(const Kind& marker) {
        info.AddMarker(std::make_shared<Kind>(marker));
        return *this;
    }

private:
    friend const TypeInfo& TypeOf<T>();

    explicit TypeBuilder(TypeInfo& target) : info(target) {}

    static T* Cast(void* object) { return static_cast<T*>(object); }

    template <class Value, class Set>
    static auto SetterOf(Set set) {
        return [set](void* object, Value&& value) { std::invoke(set, *Cast(object), std::move(value)); };
    }

    template <class Value, class... Markers>
    TypeBuilder& Add(const char* name, typename Detail::FieldOf<Value>::Getter get,
                     typename Detail::FieldOf<Value>::Setter set, const Markers&... markers) {
        std::unique_ptr<FieldInfo> field(new Detail::FieldOf<Value>(name, info, std::move(get), std::move(set)));
        (field->AddMarker(std::make_shared<Markers>(markers)), ...);
        info.AddField(std::move(field));
        return *this;
    }

    /// The Describe that T has is its own, or else that of the base it then extends.
    template <class Described>
    void Use(void (*describe)(TypeBuilder<Described>&)) {
        if constexpr (std::same_as<Described, T>) {
            describe(*this);
        } else {
            Extends<Described>();
        }
    }

    static std::unique_ptr<TypeInfo> Build() {
        std::unique_ptr<TypeInfo> built(new TypeInfo(typeid(T)));
        built->throwPointer = [](void* object) { throw Cast(object); };
        built->catchesPointer = [](TypeInfo::PointerThrower throwPointer) {
            try {
                throwPointer(nullptr);
            } catch (T*) {
                return true;
            } catch (...) {
            }
            return false;
        };
        if constexpr (requires { new T(); }) {
            built->create = []() -> void* {
                T* object = new T();
                if constexpr (requires { T::NoteExactType(*object); }) T::NoteExactType(*object);
                return object;
            };
            built->destroy = [](void* object) { std::default_delete<T>()(Cast(object)); };
        }
        if constexpr (requires { &T::Describe; }) TypeBuilder(*built).Use(&T::Describe);
        return built;
    }

    TypeInfo& info;
};

/// The description of any class or interface, built on first use.
template <class T>
const TypeInfo& TypeOf() {
    static const std::unique_ptr<TypeInfo> info = TypeBuilder<T>::Build();
    return *info;
}

}  // namespace Base
