#pragma once

#include "engine/canvas/rect_transform.h"

namespace Quorbit::Ui {

/// The corner offsets of a UI rectangle from its anchors: `left` and `bottom` of the lower-left corner, `right` and
/// `top` of the upper-right one.
struct AnchorInfo {
    static void Describe(Base::TypeBuilder<AnchorInfo>& type) {
        type.Field("left", &AnchorInfo::left)
            .Field("right", &AnchorInfo::right)
            .Field("top", &AnchorInfo::top)
            .Field("bottom", &AnchorInfo::bottom);
    }

    AnchorInfo() = default;
    AnchorInfo(float left, float right, float top, float bottom) : left(left), right(right), top(top), bottom(bottom) {}
    explicit AnchorInfo(const Engine::RectTransform& transform)
        : AnchorInfo(transform.GetOffsetMin().x, transform.GetOffsetMax().x, transform.GetOffsetMax().y,
                     transform.GetOffsetMin().y) {}

    void ApplyTo(Engine::RectTransform& transform) const {
        transform.SetOffsetMin({left, bottom});
        transform.SetOffsetMax({right, top});
    }

    bool operator==(const AnchorInfo&) const = default;

    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

}  // namespace Quorbit::Ui
