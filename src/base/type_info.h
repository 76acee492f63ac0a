#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "base/maths.h"

namespace Base {

class CopyContext;
class Json;
class ReadContext;
class TypeInfo;
class WriteContext;

/// A note attached to a class or a field when it is described.
struct Marker {
    virtual ~Marker() = default;
};

/// Content must give this field, and not as null.
inline const struct RequiredMarker : Marker {
} Required;

/// This field can be set by name, but is neither copied nor written: a debug switch, or another view of a field.
inline const struct TransientMarker : Marker {
} Transient;

class Marked {
public:
    const std::vector<std::shared_ptr<const Marker>>& GetMarkers() const { return markers; }

    /// The first marker of this kind or of a kind derived from it.
    template <class Kind>
    const Kind* FindMarker() const {
        for (const auto& marker : markers) {
            if (const auto* found = dynamic_cast<const Kind*>(marker.get())) return found;
        }
        return nullptr;
    }

    void AddMarker(std::shared_ptr<const Marker> marker) { markers.push_back(std::move(marker)); }

private:
    std::vector<std::shared_ptr<const Marker>> markers;
};

/// An object together with its exact type. Like any raw pointer, it lives for one call.
struct Instance {
    void* address = nullptr;
    const TypeInfo* type = nullptr;

    /// The address of the part that `ancestor` describes; null when the type does not extend it.
    void* AddressAs(const TypeInfo& ancestor) const;

    /// The object as any of its base classes or interfaces, or null. Slow: meant for loading.
    template <class T>
    T* As() const;
};

/// A described field or property.
class FieldInfo : public Marked {
public:
    FieldInfo(std::string fieldName, const TypeInfo& declaredBy, std::type_index type, bool property)
        : name(std::move(fieldName)), owner(declaredBy), valueType(type), isProperty(property) {}
    virtual ~FieldInfo() = default;

    const std::string& GetName() const { return name; }
    const TypeInfo& GetOwner() const { return owner; }
    std::type_index GetValueType() const { return valueType; }
    bool IsProperty() const { return isProperty; }
    bool IsTransient() const { return FindMarker<TransientMarker>() != nullptr; }

    virtual void Read(Instance target, const Json& value, ReadContext& context) const = 0;
    virtual Json Write(Instance source, WriteContext& context) const = 0;
    virtual void Copy(Instance target, Instance source, CopyContext& context) const = 0;

    /// How many numbers a curve can drive: 1 for a flag or number, up to 4 for vectors and colours, otherwise 0.
    virtual int GetNumberCount() const = 0;
    virtual Vec4 GetNumbers(Instance source) const = 0;
    virtual void SetNumbers(Instance target, Vec4 numbers) const = 0;

private:
    std::string name;
    const TypeInfo& owner;
    std::type_index valueType;
    bool isProperty;
};

/// A method that can be called by name, with one argument at most.
struct MethodInfo {
    std::string name;
    bool takesArgument = false;
    std::function<void(Instance target, const Json& argument, ReadContext& context)> invoke;
};

/// What is known about one class. Get it with TypeOf<T>() or from the registry; there is one per class.
class TypeInfo : public Marked {
public:
    /// Empty until the class has been registered.
    const std::string& GetName() const { return name; }
    std::type_index GetId() const { return id; }
    /// The nearest described base class.
    const TypeInfo* GetBase() const { return base; }

    /// Inherited fields come first.
    const std::vector<const FieldInfo*>& GetFields() const { return fields; }
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    /// Searches this class, then its bases.
    template <class Kind>
    const Kind* FindInheritedMarker() const {
        const Kind* found = FindMarker<Kind>();
        return found || !base ? found : base->FindInheritedMarker<Kind>();
    }

    /// Whether this is `other`, derives from it or implements it.
    bool IsA(const TypeInfo& other) const;

    bool CanCreate() const { return create != nullptr; }
    /// A new object, which the caller owns. Throws InvalidOperationError for a class that cannot be made.
    Instance Create() const;
    std::shared_ptr<void> CreateShared() const;

private:
    template <class T>
    friend class TypeBuilder;
    friend class TypeRegistry;
    friend struct Instance;

    explicit TypeInfo(std::type_index typeId) : id(typeId) {}
    void SetBase(const TypeInfo& parent, void* (*upcast)(void*));
    void AddField(std::unique_ptr<FieldInfo> field);

    mutable std::string name;
    std::type_index id;
    const TypeInfo* base = nullptr;
    std::vector<const FieldInfo*> fields;
    std::vector<std::unique_ptr<FieldInfo>> ownFields;
    std::vector<MethodInfo> methods;

    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    void* (*toBase)(void*) = nullptr;
    // Catching a thrown pointer is the language's only test of a conversion between two types known at run time.
    using PointerThrower = void (*)(void*);
    PointerThrower throwPointer = nullptr;
    bool (*catchesPointer)(PointerThrower) = nullptr;
};

template <class T>
T* Instance::As() const {
    if (!type) return nullptr;
    if (type->id == typeid(T)) return static_cast<T*>(address);
    try {
        type->throwPointer(address);
    } catch (T* converted) {
        return converted;
    } catch (...) {
    }
    return nullptr;
}

}  // namespace Base
