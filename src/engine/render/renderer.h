#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Engine {

/// Something that cameras see in the world.
class Renderer : public Component {
public:
    static void Describe(Base::TypeBuilder<Renderer>& type);

    /// In the world.
    virtual Base::Bounds GetBounds() const = 0;
    /// Adds points of the world around whose hull lies all that it draws: by default the corners of its bounds.
    virtual void AddHullPoints(std::vector<Base::Vec3>& points) const;
    /// Whether it is enabled and in view of an enabled camera, also when nothing is being drawn.
    bool IsVisible() const;

    /// Among blended things, higher is drawn later.
    int GetSortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

private:
    int sortingOrder = 0;
};

}  // namespace Engine
