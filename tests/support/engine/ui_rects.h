#pragma once

#include <gmock/gmock.h>

#include "engine/canvas/rect_transform.h"

namespace Testing {

/// The object's rectangle as a page lays it out: left and top from its parent's top left corner, width and height.
inline std::vector<float> PlaceOf(const Engine::Handle<Engine::GameObject>& object) {
    const Engine::RectTransform& transform = *Engine::RectTransform::Of(*object);
    const Base::Rect& own = transform.GetRect();
    const Base::Rect& parent = transform.GetParentRect()->GetRect();
    const Base::Vec2 pivot = transform.GetLocalPosition();
    return {pivot.x + own.x - parent.x, parent.GetMax().y - pivot.y - own.GetMax().y, own.width, own.height};
}

inline auto IsAt(float left, float top, float width, float height) {
    return ::testing::Pointwise(::testing::FloatNear(0.01f), std::vector{left, top, width, height});
}

}  // namespace Testing
