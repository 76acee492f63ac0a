/*
 * Draws a sprite as one textured quad. CollectDraws asks the sprite for its picture, lays four
 * corners over GetArea and submits them with the matrix that GetMatrix works out for the queue's
 * camera. GetBounds starts from the same area, placed by the object's transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/canvas/sprite.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"

namespace Engine {

void SpriteRenderer::Describe(Base::TypeBuilder<SpriteRenderer>& type) {
    type.Extends<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("depthTest", &SpriteRenderer::depthTest)
        .Field("faceCamera", &SpriteRenderer::faceCamera);
}

Base::Bounds SpriteRenderer::GetBounds() const {
    // GetArea reads through the handle, so it must not run without a sprite.
    const Base::Rect area = sprite ? GetArea() : Base::Rect();
    return Base::Bounds{{area.GetCenter(), 0.0f}, {area.GetSize(), 0.0f}}.Transformed(GetTransform().GetLocalToWorld());
}

void SpriteRenderer::CollectDraws(DrawQueue& queue) {
    if (!sprite || !queue.GetCamera()) return;
    // One size for every zoom, so that the picture is not drawn afresh as the camera moves.
    const SpriteView view = sprite->GetView(sprite->GetSize());
    const Base::Vec2 min = GetArea().GetMin();
    const Base::Vec2 max = GetArea().GetMax();
    const Base::Vec4 uv = view.outerUv;
    const Rgba8 tint = PackColor({color.r, color.g, color.b, color.a});
    // The corners run bottom left, top left, top right, bottom right. In outerUv, x and y belong
    // to the minimum corner, z and w to the maximum.
    const DrawVertex corners[] = {{{min.x, min.y, 0}, {uv.x, uv.y}, tint},
                                  {{min.x, max.y, 0}, {uv.x, uv.w}, tint},
                                  {{max.x, max.y, 0}, {uv.z, uv.w}, tint},
                                  {{max.x, min.y, 0}, {uv.z, uv.y}, tint}};
    // The list is a member used again for each collection; uncleared, it would submit the earlier
    // quads too.
    list.Clear();
    list.AddQuads({view.texture}, corners);
    queue.Submit(list, {.matrix = GetMatrix(*queue.GetCamera()),
                        .layer = GetGameObject().GetLayer(),
                        .sortingOrder = SortingGroup::Resolve(GetGameObject(), GetSortingOrder()),
                        .depthTest = depthTest});
}

Base::Mat4 SpriteRenderer::GetMatrix(const Camera& camera) const {
    Base::Mat4 matrix = GetTransform().GetLocalToWorld();
    if (faceCamera) {
        const Base::Mat4 facing = glm::mat4_cast(camera.GetTransform().GetRotation());
        // Replaces the three axis columns with the camera's axes, each stretched to the length of
        // the object's own, so scale survives. Column 3, the position, is left alone.
        for (int axis = 0; axis < 3; ++axis) matrix[axis] = facing[axis] * glm::length(matrix[axis]);
    }
    return matrix;
}

Base::Rect SpriteRenderer::GetArea() const {
    const Base::Vec2 half = sprite->GetSize() * 0.5f;
    const Base::Vec4 padding = sprite->GetPadding();
    // For a 100 by 50 sprite with a left padding of 10 and 100 pixels per unit, this runs from
    // (-0.4, -0.25) to (0.5, 0.25): padding shrinks the area without centring it again.
    return Base::Rect::FromMinMax((Base::Vec2(padding.x, padding.y) - half) / sprite->GetPixelsPerUnit(),
                                  (half - Base::Vec2(padding.z, padding.w)) / sprite->GetPixelsPerUnit());
}

}  // namespace Engine
