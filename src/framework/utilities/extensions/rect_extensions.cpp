#include "framework/utilities/extensions/rect_extensions.h"

namespace Quorbit::RectExtensions {

using Base::Rect;

Rect NonInverted(const Rect& rectangle) {
    return Rect::FromMinMax(glm::min(rectangle.GetMin(), rectangle.GetMax()),
                            glm::max(rectangle.GetMin(), rectangle.GetMax()));
}

Rect Union(const Rect& rectangle, const Rect& otherRectangle) {
    return Rect::FromMinMax(glm::min(rectangle.GetMin(), otherRectangle.GetMin()),
                            glm::max(rectangle.GetMax(), otherRectangle.GetMax()));
}

bool Intersect(const Rect& rectangle, const Rect& otherRectangle, Rect& intersection) {
    intersection = Rect::FromMinMax(glm::max(rectangle.GetMin(), otherRectangle.GetMin()),
                                    glm::min(rectangle.GetMax(), otherRectangle.GetMax()));
    return intersection.width >= 0 && intersection.height >= 0;
}

Rect AddPoint(const Rect& rectangle, Base::Vec2 point) {
    return Union(rectangle, Rect::FromMinMax(point, point));
}

Rect Offset(const Rect& rectangle, Base::Vec2 offset) {
    return {rectangle.x + offset.x, rectangle.y + offset.y, rectangle.width, rectangle.height};
}

}  // namespace Quorbit::RectExtensions
