#pragma once

#include "base/enum_names.h"
#include "base/maths.h"

namespace Engine {

/// Where content sits in a larger rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
DESCRIBE_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
              LowerCenter, LowerRight)

/// The share of the spare space that lies left of the content (x) and above it (y).
inline Base::Vec2 GetLeadingShare(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return Base::Vec2(index % 3, index / 3) * 0.5f;
}

/// The usual ways to hold a rectangle in its parent: at a point, along an edge or centre line, or over all of it.
enum class AnchorPreset {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
    TopEdge,
    MiddleRow,
    BottomEdge,
    LeftEdge,
    MiddleColumn,
    RightEdge,
    Fill,
};
DESCRIBE_ENUM(AnchorPreset, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, TopEdge,
              MiddleRow, BottomEdge, LeftEdge, MiddleColumn, RightEdge, Fill)

}  // namespace Engine
