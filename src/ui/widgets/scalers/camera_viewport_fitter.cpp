/*
 * Projects the corners of a UI rectangle to the screen and gives their bounding box to a camera as
 * its viewport, again at every update.
 */
#include "ui/widgets/scalers/camera_viewport_fitter.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/screen.h"
#include "engine/render/camera.h"

namespace Quorbit::Ui {

void CameraViewportFitter::Describe(Base::TypeBuilder<CameraViewportFitter>& type) {
    type.Extends<Engine::Component>()
        .Field("rectTransform", &CameraViewportFitter::rectTransform)
        .Field("canvas", &CameraViewportFitter::canvas)
        .Field("targetCamera", &CameraViewportFitter::targetCamera);
}

void CameraViewportFitter::Refresh() {
    const Base::Vec2 screenSize = Engine::Service<Engine::Screen>().GetSize();
    const Engine::Camera* viewer = canvas->GetEventCamera();
    // The box starts inside out, so the first corner sets both ends. On a screen 1920 wide,
    // corners at 480 and 1440 give 0.25 and 0.75.
    Base::Vec2 min{1.0f};
    Base::Vec2 max{0.0f};
    for (const Base::Vec3& corner : rectTransform->GetWorldCorners()) {
        const Base::Vec2 point = Engine::RectTransform::WorldToScreenPoint(viewer, corner) / screenSize;
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    targetCamera->SetViewportRect(Base::Rect::FromMinMax(min, max));
}

void CameraViewportFitter::Start() {
    if (rectTransform && canvas && targetCamera) {
        Refresh();
    } else {
        // Refresh uses all three references without a check, so Update must not run while one is
        // missing.
        SetEnabled(false);
    }
}

}  // namespace Quorbit::Ui
