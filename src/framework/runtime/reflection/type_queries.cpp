/*
 * Runs the queries by handing the stored class to TypeExtensions, once for fields and once for
 * properties, and packs both lists into one result. The result refers to the class and its members
 * without owning them.
 */
#include "framework/runtime/reflection/type_queries.h"

namespace Quorbit::Reflection {

void ReflectionTypeResult::ForeachField(const Action& action) const {
    for (const Base::FieldInfo* field : fields) action(*field);
}

void ReflectionTypeResult::ForeachProperty(const Action& action) const {
    for (const Base::FieldInfo* property : properties) action(*property);
}

ReflectionTypeResult AttributeBindingTypeQuery::GetResult() const {
    const Base::TypeInfo& type = GetObjectType();
    return {type, TypeExtensions::GetFieldsWithAttribute(type, attributeType, bindingFlags),
            TypeExtensions::GetPropertiesWithAttribute(type, attributeType, bindingFlags)};
}

ReflectionTypeResult SerialisableTypeQuery::GetResult() const {
    const Base::TypeInfo& type = GetObjectType();
    // No extra flags are passed, so a non-public member appears only if it carries
    // SerialiseInclude.
    return {type, TypeExtensions::GetSerialisableFields(type), TypeExtensions::GetSerialisableProperties(type)};
}

}  // namespace Quorbit::Reflection
