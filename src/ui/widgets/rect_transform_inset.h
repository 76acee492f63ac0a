#pragma once

#include "base/maths.h"
#include "base/type_builder.h"
#include "engine/canvas/fwd.h"

namespace Quorbit::Ui {

/// The offsets of a rectangle's corners from its anchors. Mind that `top` is the lower edge's and `bottom` the upper's.
struct RectTransformInset {
    static void Describe(Base::TypeBuilder<RectTransformInset>& type) {
        type.Field("left", &RectTransformInset::left)
            .Field("top", &RectTransformInset::top)
            .Field("right", &RectTransformInset::right)
            .Field("bottom", &RectTransformInset::bottom);
    }

    RectTransformInset() = default;
    explicit RectTransformInset(const Engine::RectTransform& rectTransform);

    Base::Vec2 GetOffsetMinimum() const { return {left, top}; }
    void SetOffsetMinimum(Base::Vec2 offset) {
        left = offset.x;
        top = offset.y;
    }
    Base::Vec2 GetOffsetMaximum() const { return {right, bottom}; }
    void SetOffsetMaximum(Base::Vec2 offset) {
        right = offset.x;
        bottom = offset.y;
    }

    bool operator==(const RectTransformInset&) const = default;

    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};

}  // namespace Quorbit::Ui
