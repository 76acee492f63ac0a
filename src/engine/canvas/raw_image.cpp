#include "engine/canvas/raw_image.h"

#include "engine/canvas/graphic_shading.h"
#include "engine/canvas/image_mesh.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/texture.h"

namespace Engine {

void RawImage::Describe(Base::TypeBuilder<RawImage>& type) {
    type.Extends<Graphic>().Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::SetTexture(Handle<Texture> value) {
    if (Assign(texture, value)) SetVerticesDirty();
}

void RawImage::SetNativeSize() {
    if (!texture) return;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchorMax(rect.GetAnchorMin());
    const Base::Vec2 size = Base::Vec2(texture->GetWidth(), texture->GetHeight()) * uvRect.GetSize();
    rect.SetSizeDelta({Base::Round(size.x), Base::Round(size.y)});
}

void RawImage::LateUpdate() {
    const auto runs = GetMesh().GetRuns();
    if (!runs.empty() && runs.front().style.texture != GetPixels()) SetVerticesDirty();
}

void RawImage::OnPopulateMesh(DrawList& target) {
    AddQuad(target, {GetPixels()}, ToEdges(GetPixelAdjustedRect()), ToEdges(uvRect), ToRgba8(GetColor()));
}

std::shared_ptr<const PixelBuffer> RawImage::GetPixels() const {
    return texture ? texture->GetPixels() : nullptr;
}

}  // namespace Engine
