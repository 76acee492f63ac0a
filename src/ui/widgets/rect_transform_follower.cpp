#include "ui/widgets/rect_transform_follower.h"

#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "framework/utilities/extensions/rect_extensions.h"
#include "framework/utilities/helpers/rect_helper.h"
#include "ui/widgets/rect_transform_extensions.h"

namespace Quorbit::Ui {

void RectTransformFollower::Describe(Base::TypeBuilder<RectTransformFollower>& type) {
    type.Extends<Engine::Component>()
        .Field("canvas", &RectTransformFollower::canvas)
        .Field("rectTransform", &RectTransformFollower::rectTransform, Base::Required)
        .Field("followTransform", &RectTransformFollower::followTransform)
        .Field("smoothing", &RectTransformFollower::smoothing)
        .Field("displacement", &RectTransformFollower::displacement)
        .Field("rectangle", &RectTransformFollower::rectangle)
        .Field("sourceRectangle", &RectTransformFollower::sourceRectangle)
        .Field("destinationRectangle", &RectTransformFollower::destinationRectangle);
}

void RectTransformFollower::Update() {
    const Engine::Canvas* drawnOn = canvas.Get();
    const Base::Rect own = RectTransformExtensions::GetScreenRectangle(*rectTransform, drawnOn);
    const Base::Rect target =
        followTransform ? RectTransformExtensions::GetScreenRectangle(*followTransform, drawnOn) : rectangle;
    const float share = 1.0f - std::pow(smoothing, Engine::Time::GetDeltaTime());
    const Base::Vec2 gap = target.GetCenter() - own.GetCenter();
    const Base::Rect shifted = RectExtensions::Offset(own, Base::Vec2(gap.y, gap.x) * displacement * share);
    RectTransformExtensions::SetScreenRectangle(*rectTransform, drawnOn, RectHelper::Lerp(shifted, target, share));
}

}  // namespace Quorbit::Ui
