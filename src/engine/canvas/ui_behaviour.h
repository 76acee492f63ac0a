#pragma once

#include "engine/core/component.h"

namespace Engine {

class RectTransform;

/// News from the UI toolkit, for any component that wants it. It arrives only on active objects.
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
    /// Throws InvalidOperationError on an object with a plain transform.
    RectTransform& GetRectTransform() const;
};

/// Stores `value` and tells whether that changed anything.
template <class T>
bool Assign(T& field, const std::type_identity_t<T>& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace Engine
