/*
 * Keeps one list and two indexes of the same descriptions, by name and by type, and gives each
 * description its name on registration. Lookups return null for an unknown key.
 */
#include "base/type_registry.h"

namespace Base {

void TypeRegistry::Add(const TypeInfo& type, std::string_view name) {
    const TypeInfo* holder = Find(name);
    if (holder == &type) return;
    if (holder) throw InvalidOperationError("Two classes are registered as '{}'", name);
    // Both conflicts are ruled out before the first write, so a refused class leaves the registry
    // unchanged.
    if (byId.contains(type.GetId())) throw InvalidOperationError("'{}' is also registered as '{}'", type.name, name);

    type.name = name;
    all.push_back(&type);
    byName.emplace(name, &type);
    byId.emplace(type.GetId(), &type);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto found = byName.find(name);
    return found != byName.end() ? found->second : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index id) const {
    const auto found = byId.find(id);
    return found != byId.end() ? found->second : nullptr;
}

TypeRegistry& GetTypes() {
    static TypeRegistry types;
    return types;
}

}  // namespace Base
