#pragma once

#include "base/geometry.h"
#include "engine/core/component.h"

namespace Engine {
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Quorbit::Ui {

/// Moves its rectangle smoothly onto the screen rectangle of another, or onto a fixed screen rectangle when there is
/// none to follow.
class RectTransformFollower : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<RectTransformFollower>& type);

    void SetFollowTransform(Engine::Handle<Engine::RectTransform> value) { followTransform = value; }
    void SetRectangle(const Base::Rect& value) { rectangle = value; }

protected:
    void Update() override;

private:
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Handle<Engine::RectTransform> followTransform;
    /// The share of the way left after a second.
    float smoothing = 0.01f;
    /// Pushes the rectangle sideways on its way: across by the vertical distance left, and up by the horizontal one.
    float displacement = 0.0f;
    Base::Rect rectangle;
    // Kept with the content for the designer's reference; the follower does not read them.
    Base::Rect sourceRectangle;
    Base::Rect destinationRectangle;
};

}  // namespace Quorbit::Ui
