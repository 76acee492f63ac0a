/*
 * Answers questions about described classes by filtering the member lists and markers that their
 * type information holds. The four attribute queries for fields and properties all end in Select,
 * and the two serialisation queries combine two Select passes in SelectSerialisable. The remaining
 * functions walk the chain of bases or the type registry. Nothing is cached here, so each call
 * does the whole search again.
 */
#include "framework/runtime/reflection/type_extensions.h"

#include <algorithm>

#include "base/type_registry.h"
#include "framework/data/json/serialise_attributes.h"

namespace Quorbit::Reflection::TypeExtensions {
namespace {

enum class MemberKind { Field, Property };
enum class Carrying { With, Without };

// True when every wanted bit is set. With flags Instance | Public (20), wanting Instance |
// NonPublic (36) gives 52, which differs from 20, so the answer is false.
bool Has(BindingFlags flags, BindingFlags wanted) {
    return (flags | wanted) == flags;
}

Members Select(const Base::TypeInfo& type, MemberKind kind, Carrying carrying, AttributeType attributeType,
               BindingFlags flags) {
    // Instance is part of what each member needs, so a query that passes only Public or NonPublic
    // finds nothing.
    Members selected;
    for (const Base::FieldInfo* member : type.GetFields()) {
        const BindingFlags visibility =
            member->FindMarker<NonPublic>() ? BindingFlags::NonPublic : BindingFlags::Public;
        if (member->IsProperty() == (kind == MemberKind::Property) && Has(flags, BindingFlags::Instance | visibility) &&
            attributeType(*member) == (carrying == Carrying::With)) {
            selected.push_back(member);
        }
    }
    return selected;
}

// The public pass depends on the class: with SerialiseOptIn on it or inherited, a member needs
// SerialiseInclude, and otherwise it only has to lack SerialiseIgnore. Non-public members are then
// added if they carry SerialiseInclude.
Members SelectSerialisable(const Base::TypeInfo& type, MemberKind kind, BindingFlags extraFlags) {
    const BindingFlags flags = extraFlags | BindingFlags::Instance;
    const AttributeType included = AttributeTypeOf<SerialiseInclude>;
    Members members =
        type.FindInheritedMarker<SerialiseOptIn>()
            ? Select(type, kind, Carrying::With, included, flags | BindingFlags::Public)
            : Select(type, kind, Carrying::Without, AttributeTypeOf<SerialiseIgnore>, flags | BindingFlags::Public);
    for (const Base::FieldInfo* member :
         Select(type, kind, Carrying::With, included, flags | BindingFlags::NonPublic)) {
        // Both passes can meet the same member when extraFlags holds NonPublic or Public, so this
        // check keeps it from being listed twice.
        if (std::ranges::find(members, member) == members.end()) members.push_back(member);
    }
    return members;
}

}  // namespace

bool WithAttribute(AttributeType attributeType, const Base::TypeInfo& objectType) {
    // Tries the class itself and then each base in turn, stopping at the first match or when there
    // is no further base.
    return attributeType(objectType) || (objectType.GetBase() && WithAttribute(attributeType, *objectType.GetBase()));
}

Members GetFieldsWithAttribute(const Base::TypeInfo& objectType, AttributeType attributeType, BindingFlags flags) {
    return Select(objectType, MemberKind::Field, Carrying::With, attributeType, flags);
}

Members GetFieldsWithoutAttribute(const Base::TypeInfo& objectType, AttributeType attributeType, BindingFlags flags) {
    return Select(objectType, MemberKind::Field, Carrying::Without, attributeType, flags);
}

Members GetPropertiesWithAttribute(const Base::TypeInfo& objectType, AttributeType attributeType, BindingFlags flags) {
    return Select(objectType, MemberKind::Property, Carrying::With, attributeType, flags);
}

Members GetPropertiesWithoutAttribute(const Base::TypeInfo& objectType, AttributeType attributeType,
                                      BindingFlags flags) {
    return Select(objectType, MemberKind::Property, Carrying::Without, attributeType, flags);
}

Members GetSerialisableFields(const Base::TypeInfo& objectType, BindingFlags extraFlags) {
    return SelectSerialisable(objectType, MemberKind::Field, extraFlags);
}

Members GetSerialisableProperties(const Base::TypeInfo& objectType, BindingFlags extraFlags) {
    return SelectSerialisable(objectType, MemberKind::Property, extraFlags);
}

Types GetTypesAssignableFrom(const Base::TypeInfo& objectType, const TypePredicate& predicate) {
    Types types;
    for (const Base::TypeInfo* type : Base::GetTypes().GetAll()) {
        // An empty predicate accepts every class that passes IsA.
        if (type->IsA(objectType) && (!predicate || predicate(*type))) types.push_back(type);
    }
    return types;
}

bool IsConcreteImplementation(const Base::TypeInfo& objectType, const Base::TypeInfo& baseType, bool includeGenerics) {
    if (!objectType.CanCreate() || (!includeGenerics && objectType.FindMarker<GenericMarker>())) return false;
    // A base made from a template is recognised by its marker's definition, so the search compares
    // definitions. It starts at the first base; objectType itself is covered only by the IsA test
    // below.
    for (const Base::TypeInfo* ancestor = objectType.GetBase(); ancestor; ancestor = ancestor->GetBase()) {
        const auto* generic = ancestor->FindMarker<GenericMarker>();
        if (generic && generic->definition == &baseType) return true;
    }
    return objectType.IsA(baseType);
}

}  // namespace Quorbit::Reflection::TypeExtensions
