#pragma once

#include "engine/canvas/graphic.h"

namespace Engine {

class Texture;

/// Stretches a texture, or part of one, over its rectangle.
class RawImage : public Graphic {
public:
    static void Describe(Base::TypeBuilder<RawImage>& type);

    Handle<Texture> GetTexture() const { return texture; }
    void SetTexture(Handle<Texture> value);

    void SetNativeSize() override;

protected:
    /// Notices a texture that has been given a new picture, or destroyed.
    void LateUpdate() override;
    void OnPopulateMesh(DrawList& target) override;

private:
    std::shared_ptr<const PixelBuffer> GetPixels() const;

    Handle<Texture> texture;
    Base::Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace Engine
