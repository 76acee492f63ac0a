#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/ordered_map.h"
#include "base/type_builder.h"

namespace Quorbit::Reflection {

/// Which members a query looks at. A described member is public unless it is marked NonPublic.
enum class BindingFlags { Default = 0, Instance = 4, Public = 16, NonPublic = 32 };

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// A kind of marker as a value, which kinds derived from it match too: `AttributeTypeOf<SerialiseInclude>`.
using AttributeType = bool (*)(const Base::Marked& marked);

template <class Kind>
bool AttributeTypeOf(const Base::Marked& marked) {
    return marked.FindMarker<Kind>() != nullptr;
}

/// Stands for a class template as a whole: `Base::TypeOf<OpenGeneric<Box>>()`.
template <template <class...> class Generic>
struct OpenGeneric {};

/// Marks a class as made from a template: `type.Mark(GenericMarker::Of<Box>())`.
struct GenericMarker : Base::Marker {
    template <template <class...> class Generic>
    static GenericMarker Of() {
        GenericMarker marker;
        marker.definition = &Base::TypeOf<OpenGeneric<Generic>>();
        return marker;
    }

    const Base::TypeInfo* definition = nullptr;
};

using Members = std::vector<const Base::FieldInfo*>;
using Types = std::vector<const Base::TypeInfo*>;
using TypePredicate = std::function<bool(const Base::TypeInfo&)>;

/// Questions about described classes, their members and their markers. Members come in the order they were described.
namespace TypeExtensions {

/// A class also has the markers of its bases.
bool WithAttribute(AttributeType attributeType, const Base::TypeInfo& objectType);
inline bool WithAttribute(AttributeType attributeType, const Base::FieldInfo& member) {
    return attributeType(member);
}

template <class TypeOrMember>
bool WithoutAttribute(AttributeType attributeType, const TypeOrMember& subject) {
    return !WithAttribute(attributeType, subject);
}

Members GetFieldsWithAttribute(const Base::TypeInfo& objectType, AttributeType attributeType, BindingFlags flags);
Members GetFieldsWithoutAttribute(const Base::TypeInfo& objectType, AttributeType attributeType, BindingFlags flags);
Members GetPropertiesWithAttribute(const Base::TypeInfo& objectType, AttributeType attributeType, BindingFlags flags);
Members GetPropertiesWithoutAttribute(const Base::TypeInfo& objectType, AttributeType attributeType,
                                      BindingFlags flags);

/// The class's own first.
template <class Kind>
std::vector<const Kind*> GetCustomAttributes(const Base::TypeInfo& objectType, bool inherit) {
    std::vector<const Kind*> found;
    for (const Base::TypeInfo* type = &objectType; type; type = inherit ? type->GetBase() : nullptr) {
        for (const auto& marker : type->GetMarkers()) {
            if (const auto* match = dynamic_cast<const Kind*>(marker.get())) found.push_back(match);
        }
    }
    return found;
}

/// Each member's first marker of that kind.
template <class Kind>
Base::OrderedMap<const Base::FieldInfo*, const Kind*> GetMatchingAttributes(const Members& members) {
    Base::OrderedMap<const Base::FieldInfo*, const Kind*> matches;
    for (const Base::FieldInfo* member : members) {
        if (const Kind* marker = member->FindMarker<Kind>()) matches.Add(member, marker);
    }
    return matches;
}

template <class Kind>
auto GetMatchingAttributesByFieldInfo(const Base::TypeInfo& objectType, BindingFlags flags) {
    return GetMatchingAttributes<Kind>(GetFieldsWithAttribute(objectType, AttributeTypeOf<Kind>, flags));
}

template <class Kind>
auto GetMatchingAttributesByPropertyInfo(const Base::TypeInfo& objectType, BindingFlags flags) {
    return GetMatchingAttributes<Kind>(GetPropertiesWithAttribute(objectType, AttributeTypeOf<Kind>, flags));
}

/// The public ones that the markers allow, then the non-public ones that are marked to be included.
Members GetSerialisableFields(const Base::TypeInfo& objectType, BindingFlags extraFlags = BindingFlags::Default);
Members GetSerialisableProperties(const Base::TypeInfo& objectType, BindingFlags extraFlags = BindingFlags::Default);

/// The registered classes that are, derive from or implement `objectType`, in the order they were registered.
Types GetTypesAssignableFrom(const Base::TypeInfo& objectType, const TypePredicate& predicate = {});
/// Whether `objectType` can be created, and is a `baseType` or has a base made from that OpenGeneric.
bool IsConcreteImplementation(const Base::TypeInfo& objectType, const Base::TypeInfo& baseType, bool includeGenerics);

template <class Interface>
bool ImplementsInterface(const Base::TypeInfo& objectType) {
    const Base::TypeInfo& wanted = Base::TypeOf<Interface>();
    return &objectType != &wanted && objectType.IsA(wanted);
}

}  // namespace TypeExtensions
}  // namespace Quorbit::Reflection
