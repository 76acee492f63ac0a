/*
 * Makes textures from ready pixels, a flat colour or the bytes of an image file, and encodes them
 * as PNG. Each way in ends at SetPixels, which swaps in a new PixelBuffer instead of writing into
 * the old one.
 */
#include "engine/render/texture.h"

#include "engine/render/draw_list.h"
#include "engine/render/image_codec.h"

namespace Engine {

void Texture::Describe(Base::TypeBuilder<Texture>& type) {
    type.Extends<Asset>().Mark(ImportedFrom({".png", ".jpg", ".jpeg"}));
}

Handle<Texture> Texture::Create(PixelBuffer picture) {
    const Handle<Texture> texture = Asset::Create<Texture>();
    texture->SetPixels(std::move(picture));
    return texture;
}

Handle<Texture> Texture::Create(int width, int height, Base::Color fill) {
    PixelBuffer picture(width, height);
    picture.Fill(PackColor({fill.r, fill.g, fill.b, fill.a}));
    return Create(std::move(picture));
}

std::vector<std::uint8_t> Texture::EncodeToPng() const {
    return EncodePng(*pixels);
}

void Texture::Import(std::string_view, const std::string& bytes) {
    SetPixels(DecodeImage({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
    // The filter is stored in the buffer, so it has to be set after SetPixels; set before, it
    // would go with the replaced buffer.
    pixels->filter = TextureFilter::Mipmapped;
}

Handle<RenderTexture> RenderTexture::Create(int width, int height) {
    PixelBuffer picture(width, height);
    const Handle<RenderTexture> texture = Asset::Create<RenderTexture>();
    texture->SetPixels(std::move(picture));
    return texture;
}

}  // namespace Engine
