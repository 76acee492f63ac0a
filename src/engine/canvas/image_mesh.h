#pragma once

#include <memory>

#include "base/enum_names.h"
#include "base/geometry.h"
#include "engine/render/draw_list.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
DESCRIBE_ENUM(ImageType, Simple, Sliced, Tiled, Filled)

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
DESCRIBE_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

/// How much of a filled image shows, and from where.
struct ImageFill {
    FillMethod method = FillMethod::Radial360;
    float amount = 1.0f;
    /// One of the Image::Origin enumerations, by the method.
    int origin = 0;
    bool clockwise = true;
};

/// The rules by which a sprite covers a rectangle. Borders and paddings are (left, bottom, right, top) in the sprite's
/// pixels; texture rectangles are (min u, min v, max u, max v).
struct ImageMesh {
    static constexpr int MaxVertices = 65000;

    /// One quad.
    void AddSimple(DrawList& mesh) const;
    /// Three by three quads, whose corners keep their size.
    void AddSliced(DrawList& mesh) const;
    /// False when the tiles had to be made larger to stay under MaxVertices.
    bool AddTiled(DrawList& mesh) const;
    void AddFilled(DrawList& mesh, const ImageFill& fill) const;

    /// The sprite's pixel under a point, which is measured from the rectangle's bottom left corner.
    Base::Vec2 MapToSprite(Base::Vec2 point, ImageType type) const;

    Base::Rect rect;
    Base::Vec2 pivot{0.5f};
    Base::Vec2 spriteSize{0.0f};
    Base::Vec4 border{0.0f};
    Base::Vec4 padding{0.0f};
    /// The sprite's pixels for each unit of the rectangle, in borders and tiles.
    float pixelsPerUnit = 1.0f;
    bool preserveAspect = false;
    bool fillCenter = true;

    DrawStyle style;
    Base::Vec4 outerUv{0.0f, 0.0f, 1.0f, 1.0f};
    Base::Vec4 innerUv{0.0f, 0.0f, 1.0f, 1.0f};
    Rgba8 color{255};
};

/// Adds a quad over (min x, min y, max x, max y): bottom left, top left, top right, bottom right.
void AddQuad(DrawList& mesh, const DrawStyle& style, Base::Vec4 area, Base::Vec4 uv, Rgba8 color);

/// The rectangle as (min x, min y, max x, max y).
inline Base::Vec4 ToEdges(const Base::Rect& rect) {
    return {rect.GetMin(), rect.GetMax()};
}

}  // namespace Engine
