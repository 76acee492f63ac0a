#include "ui/widgets/rect_transform_extensions.h"

#include "base/errors.h"
#include "base/numbers.h"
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

Base::Vec2 GetScreenPosition(const Engine::RectTransform& transform, const Engine::Canvas* canvas) {
    return GetScreenPosition(transform, canvas, transform.GetPivot());
}

Base::Vec2 GetScreenPosition(const Engine::RectTransform& transform, const Engine::Canvas* canvas, Base::Vec2 pivot) {
    const Base::Rect rectangle = GetScreenRectangle(transform, canvas);
    return {rectangle.x + Base::Clamp01(pivot.x) * rectangle.width,
            rectangle.y + Base::Clamp01(pivot.y) * rectangle.height};
}

void SetScreenRectangle(Engine::RectTransform& transform, const Engine::Canvas* canvas, const Base::Rect& rectangle) {
    transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    transform.SetPivot({0.5f, 0.5f});
    const Engine::Camera* camera = GetWorldCamera(canvas);
    const auto min = transform.ScreenPointToLocalPoint(rectangle.GetMin(), camera);
    const auto max = transform.ScreenPointToLocalPoint(rectangle.GetMax(), camera);
    if (!min || !max) return;
    const Base::Vec2 shift = (*min + *max) * 0.5f;
    transform.SetLocalPosition(transform.GetLocalPosition() + Base::Vec3(shift, 0.0f));
    transform.SetSizeDelta(*max - *min);
}

void SetScreenPosition(Engine::RectTransform& transform, const Engine::Canvas* canvas, Base::Vec2 position) {
    SetScreenPosition(transform, canvas, position, transform.GetPivot());
}

void SetScreenPosition(Engine::RectTransform& transform, const Engine::Canvas* canvas, Base::Vec2 position,
                       Base::Vec2 pivot) {
    transform.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    transform.SetPivot(pivot);
    if (const auto local = transform.ScreenPointToLocalPoint(position, GetWorldCamera(canvas)))
        transform.SetLocalPosition(transform.GetLocalPosition() + Base::Vec3(*local, 0.0f));
}

void SetScreenPosition(Engine::RectTransform& transform, const Engine::Canvas* canvas, Base::Vec2 position,
                       Alignment alignment) {
    static constexpr std::array<Base::Vec2, 5> pivots{{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0.5f, 0.5f}}};
    const auto index = static_cast<std::size_t>(alignment);
    if (index >= pivots.size()) throw Base::NotImplementedError("Alignment {}", index);
    SetScreenPosition(transform, canvas, position, pivots[index]);
}

}  // namespace Quorbit::Ui::RectTransformExtensions
