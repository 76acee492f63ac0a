#pragma once

#include <functional>
#include <memory>

#include "framework/runtime/reflection/type_extensions.h"

namespace Quorbit::Reflection {

/// The members that a query found.
struct ReflectionTypeResult {
    using Action = std::function<void(const Base::FieldInfo&)>;

    void ForeachField(const Action& action) const;
    void ForeachProperty(const Action& action) const;

    const Base::TypeInfo& objectType;
    Members fields;
    Members properties;
};

/// A question about one class, as an object. Queries have no equality but their identity.
class BaseReflectionTypeQuery {
public:
    virtual ~BaseReflectionTypeQuery() = default;

    const Base::TypeInfo& GetObjectType() const { return objectType; }
    /// Worked out anew each time; AttributeHelper remembers it.
    virtual ReflectionTypeResult GetResult() const = 0;

protected:
    explicit BaseReflectionTypeQuery(const Base::TypeInfo& type) : objectType(type) {}

private:
    const Base::TypeInfo& objectType;
};

/// The members that carry a kind of marker.
class AttributeBindingTypeQuery final : public BaseReflectionTypeQuery {
public:
    AttributeBindingTypeQuery(const Base::TypeInfo& type, AttributeType attribute, BindingFlags flags)
        : BaseReflectionTypeQuery(type), attributeType(attribute), bindingFlags(flags) {}

    template <class Kind>
    static std::shared_ptr<AttributeBindingTypeQuery> Create(const Base::TypeInfo& type, BindingFlags flags) {
        return std::make_shared<AttributeBindingTypeQuery>(type, AttributeTypeOf<Kind>, flags);
    }

    ReflectionTypeResult GetResult() const override;

private:
    AttributeType attributeType;
    BindingFlags bindingFlags;
};

class SerialisableTypeQuery final : public BaseReflectionTypeQuery {
public:
    explicit SerialisableTypeQuery(const Base::TypeInfo& type) : BaseReflectionTypeQuery(type) {}

    ReflectionTypeResult GetResult() const override;
};

}  // namespace Quorbit::Reflection
