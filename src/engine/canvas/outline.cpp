#include "engine/canvas/outline.h"

#include <array>

#include "engine/canvas/graphic_shading.h"

namespace Engine {

void Shadow::Describe(Base::TypeBuilder<Shadow>& type) {
    type.Extends<UiBehaviour>()
        .Property("effectColor", &Shadow::GetEffectColor, &Shadow::SetEffectColor)
        .Property("effectDistance", &Shadow::GetEffectDistance, &Shadow::SetEffectDistance);
}

void Shadow::SetEffectColor(Base::Color value) {
    if (Assign(effectColor, value)) SetGraphicDirty();
}

void Shadow::SetEffectDistance(Base::Vec2 value) {
    if (Assign(effectDistance, value)) SetGraphicDirty();
}

void Shadow::ModifyMesh(DrawList& mesh) {
    std::swap(original, mesh);
    for (const Base::Vec2& direction : GetDirections()) {
        for (DrawVertex& vertex : mesh.Append(original)) {
            vertex.position += Base::Vec3(direction * effectDistance, 0.0f);
            vertex.color = ToRgba8(effectColor.WithAlpha(effectColor.a * static_cast<float>(vertex.color.a) / 255.0f));
            vertex.outlineColor =
                ToRgba8(effectColor.WithAlpha(effectColor.a * static_cast<float>(vertex.outlineColor.a) / 255.0f));
        }
    }
    mesh.Append(original);
    original.Clear();
}

std::span<const Base::Vec2> Shadow::GetDirections() const {
    static const std::array<Base::Vec2, 1> Directions{{{1.0f, 1.0f}}};
    return Directions;
}

void Shadow::SetGraphicDirty() {
    if (Graphic* graphic = FindEnabled<Graphic>(GetGameObject())) graphic->SetVerticesDirty();
}

std::span<const Base::Vec2> Outline::GetDirections() const {
    static const std::array<Base::Vec2, 4> Directions{{{1.0f, 1.0f}, {1.0f, -1.0f}, {-1.0f, 1.0f}, {-1.0f, -1.0f}}};
    return Directions;
}

}  // namespace Engine
