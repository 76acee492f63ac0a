/*
 * Finds the graphics of one canvas under a pointer and gives each hit an order that can be
 * compared with hits on other canvases. The canvas settles most of that order, and each graphic
 * adds its own depth. The event system then sorts the hits of all the raycasters together.
 */
#include "engine/canvas/events/graphic_raycaster.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"

namespace Engine {
namespace {

RaycastResult::Order GetOrder(const Canvas& canvas) {
    RaycastResult::Order order{.isOnScreen = canvas.GetRenderMode() != RenderMode::WorldSpace,
                               .sortingOrder = canvas.GetSortingOrder(),
                               .renderOrder = canvas.GetRenderOrder()};
    const Camera* camera = order.isOnScreen ? canvas.GetWorldCamera() : canvas.GetEventCamera();
    order.isOverlay = !camera || canvas.GetRenderMode() == RenderMode::ScreenSpaceOverlay;
    // Overlays keep the default camera depth and nearness, so among themselves the sorting order,
    // render order and depth decide.
    if (order.isOverlay) return order;

    order.cameraDepth = camera->GetDepth();
    if (!order.isOnScreen) {
        const Transform& eye = camera->GetTransform();
        const Base::Vec3 toEye = eye.GetPosition() - canvas.GetRootCanvas().GetTransform().GetPosition();
        // The vector runs from the canvas to the eye, so a canvas 2 units along the camera's
        // forward gives -2 and one 5 units along gives -5: the nearer compares greater. Nested
        // canvases share their root's value and fall through to the render order.
        order.nearness = glm::dot(toEye, eye.GetForward());
    }
    return order;
}

}  // namespace

void GraphicRaycaster::Describe(Base::TypeBuilder<GraphicRaycaster>& type) {
    type.Extends<Component>().Mark(Needs<Canvas>());
}

LiveList<GraphicRaycaster>& GraphicRaycaster::GetEnabled() {
    return Shared<LiveList<GraphicRaycaster>>();
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled() || !canvas->GetPixelRect().Contains(eventData.position)) return;
    Camera* camera = canvas->GetEventCamera();
    if (!camera && canvas->GetRenderMode() == RenderMode::WorldSpace) return;

    const std::vector<Handle<Graphic>>& graphics = canvas->GetGraphics();
    for (auto each = graphics.rbegin(); each != graphics.rend(); ++each) {
        const Handle<Graphic>& graphic = *each;
        // The list may hold handles that are no longer set. The walk through the ancestors in
        // Graphic::Raycast comes last, after the cheaper tests.
        if (!graphic || !graphic->IsRaycastTarget() ||
            !graphic->GetRectTransform().ContainsScreenPoint(eventData.position, camera) ||
            !graphic->Raycast(eventData.position, camera))
            continue;
        resultAppendList.push_back({&graphic->GetGameObject(), camera, GetOrder(*canvas)});
        resultAppendList.back().order.depth = graphic->GetDepth();
    }
}

}  // namespace Engine
