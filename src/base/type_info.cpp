/*
 * Walks the chain of described base classes to convert addresses, find methods and test kinship,
 * and assembles the field list while a description is built. Fields are copied down from the
 * parent, so one flat list answers a lookup; methods stay with their own class and are searched
 * upwards.
 */
#include "base/type_info.h"

#include "base/errors.h"

namespace Base {

void* Instance::AddressAs(const TypeInfo& ancestor) const {
    void* part = address;
    for (const TypeInfo* level = type; level; level = level->base) {
        if (level == &ancestor) return part;
        if (level->base) part = level->toBase(part);
    }
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo* field : fields) {
        if (field->GetName() == fieldName) return field;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const MethodInfo& method : methods) {
        if (method.name == methodName) return &method;
    }
    return base ? base->FindMethod(methodName) : nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* level = this; level; level = level->base) {
        if (level == &other) return true;
    }
    // The chain holds one described base per class, so interfaces are found by throwing a null
    // pointer of this type at a catch for the other.
    return other.catchesPointer(throwPointer);
}

Instance TypeInfo::Create() const {
    if (!create) throw InvalidOperationError("'{}' is abstract and cannot be created", name);
    return {create(), this};
}

std::shared_ptr<void> TypeInfo::CreateShared() const {
    return {Create().address, destroy};
}

void TypeInfo::SetBase(const TypeInfo& parent, void* (*upcast)(void*)) {
    // The parent's list replaces this one, so a field added earlier would be lost.
    if (base || !fields.empty()) throw InvalidOperationError("Extends must come first in Describe, and only once");
    base = &parent;
    toBase = upcast;
    fields = parent.fields;
}

void TypeInfo::AddField(std::unique_ptr<FieldInfo> field) {
    if (FindField(field->GetName())) throw InvalidOperationError("Field '{}' is described twice", field->GetName());
    fields.push_back(field.get());
    ownFields.push_back(std::move(field));
}

}  // namespace Base
