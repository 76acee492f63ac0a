#include "framework/utilities/extensions/component_extensions.h"

namespace Quorbit::ComponentExtensions {

Engine::Handle<Engine::Component> GetComponentInParent(const Engine::Component& component, const Base::TypeInfo& type,
                                                       bool includeSelf) {
    const Engine::GameObject& self = component.GetGameObject();
    Engine::Handle<Engine::Component> found = includeSelf ? self.GetComponent(type) : nullptr;
    for (auto ancestor = self.GetParent(); ancestor && !found; ancestor = ancestor->GetParent()) {
        if (!includeSelf || ancestor->IsActiveInHierarchy()) found = ancestor->GetComponent(type);
    }
    return found;
}

}  // namespace Quorbit::ComponentExtensions
