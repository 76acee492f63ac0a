#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/type_builder.h"

namespace Base {

/// The classes that content and stored data can name.
class TypeRegistry {
public:
    /// Names are unique. Adding a class again under the same name does nothing.
    template <class T>
    TypeRegistry& Add(std::string_view name) {
        Add(TypeOf<T>(), name);
        return *this;
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index id) const;
    /// In the order they were added.
    const std::vector<const TypeInfo*>& GetAll() const { return all; }

private:
    void Add(const TypeInfo& type, std::string_view name);

    std::vector<const TypeInfo*> all;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byId;
};

/// The one registry, filled by the RegisterTypes functions before anything runs.
TypeRegistry& GetTypes();

}  // namespace Base
