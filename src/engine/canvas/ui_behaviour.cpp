/*
 * Finds the rectangle that toolkit components rely on, and passes UI news to listeners.
 * NotifyUiListenersBelow goes from an object down to its children, skipping whole branches that
 * are inactive or being destroyed.
 */
#include "engine/canvas/ui_behaviour.h"

#include "engine/canvas/rect_transform.h"
#include "engine/core/errors.h"

namespace Engine {

void UiBehaviour::Describe(Base::TypeBuilder<UiBehaviour>& type) {
    type.Extends<Component>().Mark(Needs<RectTransform>());
}

RectTransform& UiBehaviour::GetRectTransform() const {
    RectTransform* rect = RectTransform::Of(GetGameObject());
    if (!rect) throw Base::InvalidOperationError("'{}' has no RectTransform", GetPath());
    return *rect;
}

void NotifyUiListeners(const GameObject& object, void (IUiListener::*hook)()) {
    // The activity and the count are checked again each round, since a hook may switch the object
    // off or change its components.
    for (int i = 0; object.IsActiveInHierarchy() && i < object.GetComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        // The cast goes across to the interface, so a component need not be a UiBehaviour to
        // listen.
        IUiListener* listener = component.HasWoken() ? dynamic_cast<IUiListener*>(&component) : nullptr;
        if (listener) Guard(&component, [&] { (listener->*hook)(); });
    }
}

void NotifyUiListenersBelow(const GameObject& object, void (IUiListener::*hook)()) {
    if (!object.IsActiveInHierarchy() || object.IsBeingDestroyed()) return;
    NotifyUiListeners(object, hook);
    for (int i = 0; i < object.GetChildCount(); ++i) NotifyUiListenersBelow(object.GetChild(i), hook);
}

}  // namespace Engine
