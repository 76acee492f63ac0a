/*
 * Keeps a text's mesh until something makes it stale. The setters and text changes only mark it,
 * and the next GetMesh rebuilds it once; drawing goes through GetMesh too, so several changes
 * between two draws cost one rebuild.
 */
#include "engine/text/world_text.h"

#include "engine/core/transform.h"

namespace Engine {
namespace {

/// The camera zooms freely, so inline sprites get one generous level of detail.
constexpr float SpritePixelsPerEm = 96.0f;

}  // namespace

void WorldText::Describe(Base::TypeBuilder<WorldText>& type) {
    DescribeText(type.Extends<Component>());
    type.Property("color", &WorldText::GetColor, &WorldText::SetColor)
        .Property("size", &WorldText::GetSize, &WorldText::SetSize)
        .Field("sortingOrder", &WorldText::sortingOrder)
        .Field("depthTest", &WorldText::depthTest);
}

// `|=` keeps an earlier mark, so setting an equal colour never makes a stale mesh count as fresh.
void WorldText::SetColor(Base::Color value) {
    meshIsStale |= std::exchange(color, value) != value;
}

void WorldText::SetSize(Base::Vec2 value) {
    meshIsStale |= std::exchange(size, value) != value;
}

const DrawList& WorldText::GetMesh() {
    if (!std::exchange(meshIsStale, false)) return mesh;

    TextSettings style = GetGenerationSettings(size);
    if (size.x <= 0.0f || size.y <= 0.0f) style.autoSize = style.layout.wrap = false;
    mesh.Clear();
    // Passes the box's upper left corner: a size of (4, 2) gives (-2, 1), which centres the box on
    // the origin.
    BuildMesh(style, Base::Vec2(-size.x, size.y) / 2.0f, color, mesh);
    return mesh;
}

// Keeps an em at 96 pixels: a font size of 48 gives 96 / 48 = 2. A size of 0 or less gives 1
// instead of a division by zero.
float WorldText::GetPixelDensity() const {
    return GetFontSize() > 0.0f ? SpritePixelsPerEm / GetFontSize() : 1.0f;
}

void WorldText::CollectDraws(DrawQueue& queue) {
    queue.Submit(GetMesh(), {.matrix = GetTransform().GetLocalToWorld(),
                             .layer = GetGameObject().GetLayer(),
                             .sortingOrder = sortingOrder,
                             .depthTest = depthTest});
}

}  // namespace Engine
