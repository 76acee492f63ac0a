/*
 * Builds debug texts from described members, looks up types and methods by name, and keeps type
 * handlers for reuse. An object's text is made in two steps: its members are read into JSON values
 * by name, and those are then formatted with the type's simple name. The formatting functions call
 * each other for nested arrays and dictionaries. The debug switch and both handler caches live in
 * one shared State.
 */
#include "framework/utilities/types/type_helper.h"

#include <map>

#include "base/number_format.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "engine/core/object.h"
#include "engine/core/services.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit::Helper::TypeHelper {
namespace {

// Both maps hand out references to their handlers. A std::map does not move its elements when
// others are inserted, so those references outlast later additions.
struct State {
    std::map<const Base::TypeInfo*, TypeImplementationHandler> concreteHandlers;
    std::map<Reflection::AttributeType, TypeImplementationHandler> attributeHandlers;
    bool serialisableDebugString = false;
};

/// Texts are not quoted.
std::string GetText(const Base::Json& value) {
    // Null becomes an empty text, so an array of 1, null and 2 reads "[1, , 2]".
    if (value.IsNull()) return {};
    if (value.IsString()) return value.AsString();
    if (value.IsBool()) return value.AsBool() ? "True" : "False";
    if (value.IsInteger()) return Base::FormatNumber(value.AsInteger());
    if (value.IsReal()) return Base::FormatNumber(value.AsReal());
    std::string text;
    if (value.IsArray()) {
        AppendEnumerable(text, value.AsArray());
    } else {
        AppendDictionary(text, value.AsObject());
    }
    return text;
}

// A failure is turned into a placeholder value, so that one unreadable member does not cost the
// text of the others.
Base::Json ReadMember(Base::Instance data, const Base::FieldInfo& member) {
    try {
        Base::WriteContext context;
        return member.Write(data, context);
    } catch (const std::exception&) {
        return "???";
    }
}

}  // namespace

const Base::TypeInfo& Detail::GetTypeNamed(std::string_view className) {
    const Base::TypeInfo* type = Base::GetTypes().Find(className);
    if (!type) throw Base::KeyNotFoundError("There is no type '{}'", className);
    // Refused here, before the caller gets as far as creating an instance.
    if (type->IsA(Base::TypeOf<Engine::Object>()))
        throw Base::InvalidOperationError("Only the engine can create a '{}'", className);
    return *type;
}

// The most derived address belongs with the exact type, and the declared address with the declared
// type. With multiple inheritance the two addresses can differ, so address and type must be
// swapped together.
Base::Instance Detail::FindExact(Base::Instance declared, const void* mostDerived, const std::type_info& exact) {
    const Base::TypeInfo* type = Base::GetTypes().Find(std::type_index(exact));
    return type ? Base::Instance{const_cast<void*>(mostDerived), type} : declared;
}

void SetSerialisableDebugString(bool enabled) {
    Engine::Shared<State>().serialisableDebugString = enabled;
}

std::string GetDebugString(Base::Instance value) {
    // Looks the state up and accepts that there may be none, which counts as the switch being off.
    const State* state = Engine::FindService<State>();
    if (state && state->serialisableDebugString) return GetStringForSerialisableData(value);
    return CreateStringForParameters(*value.type, {});
}

std::string GetStringForSerialisableData(Base::Instance value, Reflection::BindingFlags extraFlags) {
    return CreateStringForParameters(*value.type, CreateParameterValuesByName(value, extraFlags));
}

std::string GetStringForSerialisableData(const Base::Json& value) {
    // Quotes go round a text at the top level only: "a" gives "'a'", while an array holding "a"
    // and "b" gives "[a, b]".
    return value.IsString() ? "'" + value.AsString() + "'" : GetText(value);
}

Base::Json::Object CreateParameterValuesByName(Base::Instance data, Reflection::BindingFlags extraFlags) {
    Base::Json::Object values;
    for (const auto select :
         {Reflection::TypeExtensions::GetSerialisableProperties, Reflection::TypeExtensions::GetSerialisableFields}) {
        for (const Base::FieldInfo* member : select(*data.type, extraFlags))
            values.Set(member->GetName(), ReadMember(data, *member));
    }
    return values;
}

std::string CreateStringForParameters(const Base::TypeInfo& type, const Base::Json::Object& valuesByName) {
    std::string text = fmt::format("[{}", HierarchyHelper::GetSimpleName(type));
    std::string_view separator = ": ";
    for (const auto& [name, value] : valuesByName) {
        // The exchange yields ": " the first time and ", " from then on. For a type Box with count
        // 2 and label "a" this gives "[Box: count=2, label='a']", and with no values just "[Box]".
        text += std::exchange(separator, ", ");
        AppendParameterNameAndValue(text, name, value);
    }
    return text + "]";
}

void AppendParameterNameAndValue(std::string& text, std::string_view name, const Base::Json& value) {
    text += fmt::format("{}={}", name, GetStringForSerialisableData(value));
}

void AppendDictionary(std::string& text, const Base::Json::Object& dictionary) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : dictionary) entries.push_back(key + ": " + GetText(value));
    text += fmt::format("[{}]", Base::Join(entries, ", "));
}

void AppendEnumerable(std::string& text, const Base::Json::Array& items) {
    std::vector<std::string> texts;
    for (const Base::Json& item : items) texts.push_back(GetText(item));
    text += fmt::format("[{}]", Base::Join(texts, ", "));
}

void InvokeMethod(Base::Instance target, std::string_view methodName, const Base::Json& argument) {
    // The lookup goes by the type stored in the instance, so what can be called depends on whether
    // that is the declared or the exact type.
    const Base::MethodInfo* method = target.type->FindMethod(methodName);
    if (!method) throw Base::KeyNotFoundError("'{}' has no method '{}'", target.type->GetName(), methodName);
    Base::ReadContext context;
    method->invoke(target, argument, context);
}

const TypeImplementationHandler& AcquireConcreteClassHandler(const Base::TypeInfo& typeToImplement) {
    auto& handlers = Engine::Shared<State>().concreteHandlers;
    // The handler is built only when the type is new, since building one tests every registered
    // type.
    if (!handlers.contains(&typeToImplement)) {
        handlers.emplace(&typeToImplement,
                         TypeImplementationHandler::CreateForConcreteImplementations(typeToImplement, false));
    }
    return handlers.at(&typeToImplement);
}

const TypeImplementationHandler& AcquireCustomAttributeClassHandler(Reflection::AttributeType attributeType) {
    auto& handlers = Engine::Shared<State>().attributeHandlers;
    if (!handlers.contains(attributeType)) {
        handlers.emplace(attributeType, TypeImplementationHandler::CreateForCustomAttribute(attributeType));
    }
    return handlers.at(attributeType);
}

}  // namespace Quorbit::Helper::TypeHelper
