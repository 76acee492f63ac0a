#pragma once

#include <memory>
#include <vector>

#include "base/color.h"
#include "engine/core/asset.h"
#include "engine/render/pixel_buffer.h"

namespace Engine {

/// A picture, imported from a PNG or JPEG file or made at run time.
class Texture : public Asset {
public:
    static void Describe(Base::TypeBuilder<Texture>& type);

    static Handle<Texture> Create(PixelBuffer picture);
    static Handle<Texture> Create(int width, int height, Base::Color fill = Base::Color::White);

    int GetWidth() const { return pixels->GetWidth(); }
    int GetHeight() const { return pixels->GetHeight(); }

    /// Never null. Changes show with the next frame.
    const std::shared_ptr<PixelBuffer>& GetPixels() const { return pixels; }
    void SetPixels(PixelBuffer picture) { pixels = std::make_shared<PixelBuffer>(std::move(picture)); }

    std::vector<std::uint8_t> EncodeToPng() const;

protected:
    void Import(std::string_view extension, const std::string& bytes) override;

private:
    std::shared_ptr<PixelBuffer> pixels = std::make_shared<PixelBuffer>(1, 1);
};

/// A texture for a camera to draw into. The picture is read back after each render, so it is for occasional use.
class RenderTexture : public Texture {
public:
    /// Starts transparent.
    static Handle<RenderTexture> Create(int width, int height);
};

}  // namespace Engine
