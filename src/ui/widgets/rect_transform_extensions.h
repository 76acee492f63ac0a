#pragma once

#include <array>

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

}  // namespace Quorbit::Ui::RectTransformExtensions
