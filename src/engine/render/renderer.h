#pragma once

#include "engine/core/component.h"

namespace Engine {

/// Something that cameras see in the world.
class Renderer : public Component {
public:
    static void Describe(Base::TypeBuilder<Renderer>& type);

    /// In the world.
    virtual Base::Bounds GetBounds() const = 0;
    /// Whether it is enabled and in view of an enabled camera, also when nothing is being drawn.
    bool IsVisible() const;

    /// Among blended things, higher is drawn later.
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

private:
    int sortingOrder = 0;
};

}  // namespace Engine
