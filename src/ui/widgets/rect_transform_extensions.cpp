#include "ui/widgets/rect_transform_extensions.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "framework/utilities/extensions/rect_extensions.h"

namespace Quorbit::Ui::RectTransformExtensions {

Engine::Camera* GetWorldCamera(const Engine::Canvas* canvas) {
    return canvas && canvas->GetRenderMode() == Engine::RenderMode::WorldSpace ? canvas->GetWorldCamera() : nullptr;
}

std::array<Base::Vec2, 4> GetScreenCorners(const Engine::RectTransform& transform, const Engine::Canvas* canvas) {
    std::array<Base::Vec2, 4> corners{};
    std::ranges::transform(transform.GetWorldCorners(), corners.begin(),
                           [camera = GetWorldCamera(canvas)](Base::Vec3 corner) {
                               return Engine::RectTransform::WorldToScreenPoint(camera, corner);
                           });
    return corners;
}

Base::Rect GetScreenRectangle(const Engine::RectTransform& transform, const Engine::Canvas* canvas) {
    const auto corners = GetScreenCorners(transform, canvas);
    Base::Rect rectangle = Base::Rect::FromMinMax(corners.front(), corners.front());
    for (const Base::Vec2& corner : corners) rectangle = RectExtensions::AddPoint(rectangle, corner);
    return rectangle;
}

}  // namespace Quorbit::Ui::RectTransformExtensions
