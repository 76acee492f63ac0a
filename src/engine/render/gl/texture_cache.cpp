/*
 * Keeps a GL texture for each picture and brings it up to date when it is bound. Bind compares the
 * stored revision, filter and wrapping with the picture's and uploads the pixels again if one
 * differs. The keys do not keep pictures alive, so Sweep can find those that are gone and free
 * their textures.
 */
#include "engine/render/gl/texture_cache.h"

#include <vector>

namespace Engine::Gl {

namespace {

void UploadRgba(const PixelBuffer& picture) {
    std::vector<std::uint8_t> bytes(picture.GetBytes().begin(), picture.GetBytes().end());
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    for (std::uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += 4)
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.GetWidth(), picture.GetHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
}

void UploadSingle(const PixelBuffer& picture) {
    // Rows are packed tightly; at GL's default of 4, a picture 5 wide would be read at 8 bytes a
    // row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, picture.GetWidth(), picture.GetHeight(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 picture.GetBytes().data());
    // Alpha reads the single channel too, which is where the list shader looks for a distance
    // field.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
}

}  // namespace

void TextureCache::Bind(int unit, const std::shared_ptr<const PixelBuffer>& picture) {
    Copy& copy = copies.try_emplace(picture).first->second;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    // Checked only after binding, since the unit must hold the texture either way.
    if (copy.revision == picture->GetRevision() && copy.filter == picture->filter && copy.repeats == picture->repeats)
        return;

    (picture->GetFormat() == PixelFormat::Rgba ? UploadRgba : UploadSingle)(*picture);
    const bool mipmapped = picture->filter == TextureFilter::Mipmapped;
    const GLint filter = picture->filter == TextureFilter::Nearest ? GL_NEAREST : GL_LINEAR;
    // Has to follow the upload, because the smaller levels are made from it.
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter, filter, picture->repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);

    copy.revision = picture->GetRevision();
    copy.filter = picture->filter;
    copy.repeats = picture->repeats;
}

void TextureCache::Sweep() {
    std::erase_if(copies, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace Engine::Gl
