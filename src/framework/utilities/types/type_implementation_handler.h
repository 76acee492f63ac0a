#pragma once

#include <cstdint>

#include "framework/runtime/reflection/type_extensions.h"

namespace Quorbit::Helper {

/// Numbers the registered classes that pass a test, from 0, in the order they were registered.
class TypeImplementationHandler {
public:
    explicit TypeImplementationHandler(const Reflection::TypePredicate& predicate);

    static TypeImplementationHandler CreateForConcreteImplementations(const Base::TypeInfo& typeToImplement,
                                                                      bool includeGenerics);
    static TypeImplementationHandler CreateForCustomAttribute(Reflection::AttributeType attributeType);

    const Reflection::Types& GetAllTypes() const { return types; }
    Reflection::Types GetAllTypesSortedByName() const;
    Reflection::Types FilterTypes(const Reflection::TypePredicate& predicate) const;

    /// Both throw KeyNotFoundError.
    const Base::TypeInfo& GetType(std::uint32_t id) const;
    std::uint32_t GetId(const Base::TypeInfo& type) const;

private:
    Reflection::Types types;
};

}  // namespace Quorbit::Helper
