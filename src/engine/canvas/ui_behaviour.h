#pragma once

#include "engine/core/component.h"

namespace Engine {

class RectTransform;

/// News from the UI toolkit, for any component that wants it. It reaches those that have woken, on active objects.
class IUiListener {
public:
    /// The rectangle of this object has changed its size or its pivot.
    virtual void OnRectTransformDimensionsChange() {}
    /// A canvas group on this object or above it has changed, come or gone.
    virtual void OnCanvasGroupChanged() {}
    /// This object may now be drawn by another canvas, or by none.
    virtual void OnCanvasHierarchyChanged() {}

protected:
    ~IUiListener() = default;
};

/// The base of the toolkit's components, which sit on objects that have a RectTransform.
class UiBehaviour : public Component, public IUiListener {
public:
    static void Describe(Base::TypeBuilder<UiBehaviour>& type);

    RectTransform& GetRectTransform() const;
};

/// Visits the components of an object that are a T and between OnEnable and OnDisable.
template <class T, class Visit>
void ForEachEnabled(const GameObject& object, Visit&& visit) {
    for (int i = 0; i < object.GetComponentCount(); ++i) {
        Component& component = object.GetComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        if (T* match = dynamic_cast<T*>(&component)) visit(*match);
    }
}

template <class T>
T* FindEnabled(const GameObject& object) {
    T* first = nullptr;
    ForEachEnabled<T>(object, [&](T& match) { first = first ? first : &match; });
    return first;
}

void NotifyUiListeners(const GameObject& object, void (IUiListener::*hook)());
/// The object's own listeners, and then those of everything below it.
void NotifyUiListenersBelow(const GameObject& object, void (IUiListener::*hook)());

/// Stores `value` and tells whether that changed anything.
template <class T>
bool Assign(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace Engine
