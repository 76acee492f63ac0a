#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/utilities/types/type_implementation_handler.h"

/// Debug texts, and creation and calls by name. A class goes by the name that it was registered under.
namespace Quorbit::Helper::TypeHelper {

namespace Detail {
const Base::TypeInfo& GetTypeNamed(std::string_view className);
Base::Instance FindExact(Base::Instance declared, const void* mostDerived, const std::type_info& exact);
}  // namespace Detail

/// The object with its exact type, or as a T when that type is not registered.
template <class T>
Base::Instance GetInstance(const T& value) {
    const Base::Instance declared{const_cast<T*>(&value), &Base::TypeOf<T>()};
    if constexpr (std::is_polymorphic_v<T>) {
        return Detail::FindExact(declared, dynamic_cast<const void*>(&value), typeid(value));
    } else {
        return declared;
    }
}

/// A debugging switch: makes GetDebugString list the members too. Off at the start of every run.
void SetSerialisableDebugString(bool enabled);
/// "[TypeName]"
std::string GetDebugString(Base::Instance value);

/// "[TypeName: count=2, label='a', items=[1, 2]]"
std::string GetStringForSerialisableData(Base::Instance value,
                                         Reflection::BindingFlags extraFlags = Reflection::BindingFlags::Default);
/// "'text'", "[1, 2]" or "[a: 1, b: 2]"
std::string GetStringForSerialisableData(const Base::Json& value);

/// The serialisable properties, then the fields. One that cannot be read is "???".
Base::Json::Object CreateParameterValuesByName(Base::Instance data,
                                               Reflection::BindingFlags extraFlags = Reflection::BindingFlags::Default);
std::string CreateStringForParameters(const Base::TypeInfo& type, const Base::Json::Object& valuesByName);
void AppendParameterNameAndValue(std::string& text, std::string_view name, const Base::Json& value);
void AppendDictionary(std::string& text, const Base::Json::Object& dictionary);
void AppendEnumerable(std::string& text, const Base::Json::Array& items);

/// Makes a registered plain class. Throws KeyNotFoundError for an unknown name, InvalidCastError when it is not a T,
/// and InvalidOperationError for the engine's objects, which only the engine can make.
template <class T>
std::shared_ptr<T> InvokeConstructor(std::string_view className) {
    const Base::TypeInfo& type = Detail::GetTypeNamed(className);
    if (!type.IsA(Base::TypeOf<T>())) throw Base::InvalidCastError("A '{}' cannot be used here", className);
    const std::shared_ptr<void> storage = type.CreateShared();
    return {storage, Base::Instance{storage.get(), &type}.As<T>()};
}

/// Calls a described method. Throws KeyNotFoundError when the class has none of that name.
void InvokeMethod(Base::Instance target, std::string_view methodName, const Base::Json& argument = {});

/// These two are built once in a run for each argument.
const TypeImplementationHandler& AcquireConcreteClassHandler(const Base::TypeInfo& typeToImplement);
const TypeImplementationHandler& AcquireCustomAttributeClassHandler(Reflection::AttributeType attributeType);

}  // namespace Quorbit::Helper::TypeHelper
