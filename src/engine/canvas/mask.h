#pragma once

#include "engine/canvas/graphic.h"

namespace Engine {

/// Hides whatever lies outside its rectangle, on its object and below it, and keeps pointers from hitting it there.
/// It clips to a rectangle that is upright on the canvas, and does not reach into a canvas that is sorted apart.
class Mask : public UiBehaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Base::Vec2 screenPoint, const Camera* eventCamera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
