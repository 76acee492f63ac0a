/*
 * Holds the registered types that pass a predicate and gives each one an id, which is its position
 * in that list. The factories differ only in the predicate that they pass to the constructor,
 * which does the filtering. An id therefore has meaning only together with the handler that gave
 * it.
 */
#include "framework/utilities/types/type_implementation_handler.h"

#include <algorithm>

#include "base/type_registry.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit::Helper {
namespace {

Reflection::Types Filter(Reflection::Types types, const Reflection::TypePredicate& predicate) {
    std::erase_if(types, [&](const Base::TypeInfo* type) { return !predicate(*type); });
    return types;
}

}  // namespace

TypeImplementationHandler::TypeImplementationHandler(const Reflection::TypePredicate& predicate)
    : types(Filter(Base::GetTypes().GetAll(), predicate)) {}

TypeImplementationHandler TypeImplementationHandler::CreateForConcreteImplementations(
    const Base::TypeInfo& typeToImplement, bool includeGenerics) {
    // Capturing by reference is enough, because the predicate is used only while the constructor
    // runs.
    return TypeImplementationHandler([&](const Base::TypeInfo& candidate) {
        return Reflection::TypeExtensions::IsConcreteImplementation(candidate, typeToImplement, includeGenerics);
    });
}

TypeImplementationHandler TypeImplementationHandler::CreateForCustomAttribute(Reflection::AttributeType attributeType) {
    return TypeImplementationHandler([&](const Base::TypeInfo& candidate) {
        return Reflection::TypeExtensions::WithAttribute(attributeType, candidate);
    });
}

Reflection::Types TypeImplementationHandler::GetAllTypesSortedByName() const {
    // Sorts a copy, since reordering the list itself would change the ids. Types with equal simple
    // names keep their order from the list.
    Reflection::Types sorted = types;
    std::ranges::stable_sort(sorted, {},
                             [](const Base::TypeInfo* type) { return HierarchyHelper::GetSimpleName(*type); });
    return sorted;
}

Reflection::Types TypeImplementationHandler::FilterTypes(const Reflection::TypePredicate& predicate) const {
    return Filter(types, predicate);
}

const Base::TypeInfo& TypeImplementationHandler::GetType(std::uint32_t id) const {
    // With three types the valid ids are 0 to 2, and 3 throws.
    if (id >= types.size()) throw Base::KeyNotFoundError("No type has the id {}", id);
    return *types[id];
}

std::uint32_t TypeImplementationHandler::GetId(const Base::TypeInfo& type) const {
    // Compares addresses, one after another, so the cost grows with the list. The position found
    // is what GetType takes back.
    const auto found = std::ranges::find(types, &type);
    if (found == types.end()) throw Base::KeyNotFoundError("The type '{}' has no id", type.GetName());
    return static_cast<std::uint32_t>(found - types.begin());
}

}  // namespace Quorbit::Helper
