#pragma once

#include <array>

#include "base/enum_names.h"
#include "base/geometry.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

/// Between UI rectangles and the screen's pixels. The canvas is the one that the rectangle is drawn on, and may be
/// null.
namespace Quorbit::Ui::RectTransformExtensions {

/// Null unless the canvas is in the world.
Engine::Camera* GetWorldCamera(const Engine::Canvas* canvas);
/// Bottom left, top left, top right, bottom right.
std::array<Base::Vec2, 4> GetScreenCorners(const Engine::RectTransform& transform, const Engine::Canvas* canvas);
/// The box around those corners.
Base::Rect GetScreenRectangle(const Engine::RectTransform& transform, const Engine::Canvas* canvas);

/// A corner or the middle of a rectangle, as a pivot.
enum class Alignment { BottomLeft, TopLeft, TopRight, BottomRight, Centre };

/// The point of the screen rectangle at that pivot, clamped to the rectangle; without one, at the transform's own.
Base::Vec2 GetScreenPosition(const Engine::RectTransform& transform, const Engine::Canvas* canvas);
Base::Vec2 GetScreenPosition(const Engine::RectTransform& transform, const Engine::Canvas* canvas, Base::Vec2 pivot);

/// Centres the anchors and the pivot, and moves and sizes the rectangle to cover that part of the screen.
void SetScreenRectangle(Engine::RectTransform& transform, const Engine::Canvas* canvas, const Base::Rect& rectangle);
/// Centres the anchors, takes the pivot, and moves the rectangle so that its pivot comes to that point.
void SetScreenPosition(Engine::RectTransform& transform, const Engine::Canvas* canvas, Base::Vec2 position);
void SetScreenPosition(Engine::RectTransform& transform, const Engine::Canvas* canvas, Base::Vec2 position,
                       Base::Vec2 pivot);
/// Throws NotImplementedError for a value that is no alignment.
void SetScreenPosition(Engine::RectTransform& transform, const Engine::Canvas* canvas, Base::Vec2 position,
                       Alignment alignment);

DESCRIBE_ENUM(Alignment, BottomLeft, TopLeft, TopRight, BottomRight, Centre)

}  // namespace Quorbit::Ui::RectTransformExtensions
