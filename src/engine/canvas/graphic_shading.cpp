/*
 * Works out the colours that a material gives a graphic and multiplies tints into finished
 * vertices; `Of` reads the material once, so that `GetColorAt` needs just a point and a rectangle.
 */
#include "engine/canvas/graphic_shading.h"

#include "engine/render/material.h"

namespace Engine {

GraphicShading GraphicShading::Of(const Material* material) {
    if (!material) return {};
    const Base::Color main = material->GetColor();
    const MaterialShading shading = material->GetShading();
    if (shading == MaterialShading::Gradient)
        return {DrawShading::Sprite, main, material->GetColor(SecondaryColor), material->GetFloat(Orientation) == 1.0f};
    return {shading == MaterialShading::Greyscale ? DrawShading::Greyscale : DrawShading::Sprite, main, main};
}

Base::Color GraphicShading::GetColorAt(Base::Vec2 point, const Base::Rect& rect) const {
    if (from == to) return from;
    // The vertical gradient starts at the rectangle's maximum y, so the ends are passed in
    // reverse: with y from 0 to 10, a point at 7.5 is a quarter of the way to `to`.
    const float along = horizontal ? Base::InverseLerp(rect.x, rect.GetMax().x, point.x)
                                   : Base::InverseLerp(rect.GetMax().y, rect.y, point.y);
    return Base::Lerp(from, to, along);
}

Rgba8 ToRgba8(Base::Color color) {
    const auto [red, green, blue, alpha] = color.ToBytes();
    return {red, green, blue, alpha};
}

void TintVertex(DrawVertex& vertex, Base::Color tint) {
    if (tint == Base::Color::White) return;
    const Base::Vec4 factor = Base::Vec4(tint.r, tint.g, tint.b, tint.a) / 255.0f;
    vertex.color = PackColor(Base::Vec4(vertex.color) * factor);
    vertex.outlineColor = PackColor(Base::Vec4(vertex.outlineColor) * factor);
}

}  // namespace Engine
