#pragma once

#include "base/geometry.h"

namespace Quorbit::RectExtensions {

/// The same area, with a width and height that are not negative.
Base::Rect NonInverted(const Base::Rect& rectangle);
Base::Rect Union(const Base::Rect& rectangle, const Base::Rect& otherRectangle);
/// Touching edges count. When there is no overlap, `intersection` is left inside out.
bool Intersect(const Base::Rect& rectangle, const Base::Rect& otherRectangle, Base::Rect& intersection);
Base::Rect AddPoint(const Base::Rect& rectangle, Base::Vec2 point);
Base::Rect Offset(const Base::Rect& rectangle, Base::Vec2 offset);

}  // namespace Quorbit::RectExtensions
