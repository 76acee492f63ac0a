/*
 * Registers the asset's base type and builds its debug text by passing its instance to TypeHelper.
 */
#include "framework/runtime/objects/vantle_scriptable_object.h"

#include "framework/utilities/types/type_helper.h"

namespace Quorbit {

void VantleScriptableObject::Describe(Base::TypeBuilder<VantleScriptableObject>& type) {
    type.Extends<Engine::Asset>();
}

std::string VantleScriptableObject::ToString() const {
    return Helper::TypeHelper::GetDebugString(GetInstance());
}

}  // namespace Quorbit
