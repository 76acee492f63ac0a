/*
 * Takes pointer hits like any graphic, except where a hole in its list covers the point.
 */
#include "ui/widgets/images/non_drawing_graphic.h"

#include <algorithm>

#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"

namespace Quorbit::Ui {

void NonDrawingGraphic::Describe(Base::TypeBuilder<NonDrawingGraphic>& type) {
    type.Extends<Engine::Graphic>().Field("holeList", &NonDrawingGraphic::holeList);
}

bool NonDrawingGraphic::Raycast(Base::Vec2 screenPoint, const Engine::Camera* eventCamera) {
    const auto letsThrough = [&](const Engine::Handle<Engine::RectTransform>& hole) {
        // Empty handles in the list are skipped.
        if (!hole || !hole->ContainsScreenPoint(screenPoint, eventCamera)) return false;
        // With a camera, a hole beyond the far clip plane does not let the pointer through;
        // without one, the rectangle test alone decides.
        return !eventCamera || eventCamera->WorldToScreenPoint(hole->GetPosition()).z <= eventCamera->GetFarClipPlane();
    };
    return std::ranges::none_of(holeList, letsThrough) && Graphic::Raycast(screenPoint, eventCamera);
}

}  // namespace Quorbit::Ui
