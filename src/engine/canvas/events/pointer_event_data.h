#pragma once

#include <compare>

#include "base/maths.h"
#include "engine/core/fwd.h"

namespace Engine {

class Camera;

/// A graphic under a point of the screen.
struct RaycastResult {
    /// Orders hits as they are drawn: the greater lies in front.
    struct Order {
        bool isOverlay = false;
        float cameraDepth = 0.0f;
        bool isOnScreen = false;
        int sortingOrder = 0;
        float nearness = 0.0f;
        int renderOrder = 0;
        int depth = 0;

        auto operator<=>(const Order&) const = default;  // NOLINT(modernize-use-nullptr): misreads the comparison
    };

    Handle<GameObject> gameObject;
    /// The camera that its canvas is seen through; none for a screen canvas.
    Handle<Camera> eventCamera;
    Order order;
};

/// Fingers count as the left button.
enum class InputButton { Left, Right, Middle };

/// All that is known of one pointer. A handler that wants it after the call keeps a copy.
struct PointerEventData {
    /// Stands for the first finger, which the mouse mirrors.
    static constexpr int MousePointerId = -1;

    /// The finger's id.
    int pointerId = MousePointerId;
    InputButton button = InputButton::Left;

    // In pixels from the bottom left of the screen.
    Base::Vec2 position{0.0f};
    Base::Vec2 pressPosition{0.0f};
    /// The movement since the previous frame.
    Base::Vec2 delta{0.0f};
    /// In notches of the wheel; up is positive.
    Base::Vec2 scrollDelta{0.0f};

    /// The topmost hit now, and when the pointer went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// The objects that take this pointer's release, its click and its drag.
    Handle<GameObject> pointerPress;
    Handle<GameObject> pointerClick;
    Handle<GameObject> pointerDrag;
    bool dragging = false;
    /// A handler of a potential drag clears this to have the drag start with the first movement.
    bool useDragThreshold = true;
};

}  // namespace Engine
