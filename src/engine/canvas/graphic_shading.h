#pragma once

#include <string_view>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/render/draw_list.h"

namespace Engine {

class Material;

/// What a material does to a graphic. "_Color" tints it. In a gradient the tint runs from that to
/// "_SecondaryColor": from top to bottom, or from left to right when "_Orientation" is 1.
struct GraphicShading {
    static constexpr std::string_view SecondaryColor = "_SecondaryColor";
    static constexpr std::string_view Orientation = "_Orientation";

    static GraphicShading Of(const Material* material);

    Base::Color GetColorAt(Base::Vec2 point, const Base::Rect& rect) const;

    bool operator==(const GraphicShading&) const = default;

    DrawShading mode = DrawShading::Sprite;
    Base::Color from = Base::Color::White;
    Base::Color to = Base::Color::White;
    bool horizontal = false;
};

Rgba8 ToRgba8(Base::Color color);
/// Multiplies the colours of the vertex.
void TintVertex(DrawVertex& vertex, Base::Color tint);

}  // namespace Engine
