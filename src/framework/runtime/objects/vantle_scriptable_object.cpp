#include "framework/runtime/objects/vantle_scriptable_object.h"

#include "framework/runtime/hierarchy/hierarchy_helper.h"

namespace Quorbit {

void VantleScriptableObject::Describe(Base::TypeBuilder<VantleScriptableObject>& type) {
    type.Extends<Engine::Asset>();
}

std::string VantleScriptableObject::ToString() const {
    return fmt::format("[{}]", HierarchyHelper::GetSimpleName(GetType()));
}

}  // namespace Quorbit
