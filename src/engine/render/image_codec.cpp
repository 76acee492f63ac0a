/*
 * Converts between pixel buffers and image files through SDL_image. The two keep their rows in
 * opposite orders, so both directions go through RowOf, which flips them. Encoding copies the
 * picture into a surface and has SDL write it to a growing vector or a file; decoding converts
 * what was loaded to RGBA bytes before it copies the rows. Failures that SDL reports are thrown as
 * exceptions.
 */
#include "engine/render/image_codec.h"

#include <algorithm>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "base/errors.h"

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Surfaces keep their top row first.
std::uint8_t* RowOf(const Surface& surface, int y) {
    // At a height of 4, the picture's row 0 is the surface's row 3. Steps by the pitch, as a
    // surface may pad its rows.
    return static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(surface->h - 1 - y) * surface->pitch;
}

Surface ToSurface(const PixelBuffer& picture) {
    Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, picture.GetWidth(), picture.GetHeight(), 32, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) throw Base::IoError("Cannot encode the picture: {}", SDL_GetError());
    for (int y = 0; y < picture.GetHeight(); ++y) {
        std::uint8_t* row = RowOf(surface, y);
        for (int x = 0; x < picture.GetWidth(); ++x) {
            // Goes pixel by pixel, as the buffer may hold a single channel while the surface needs
            // four.
            const Rgba8 pixel = picture.GetPixel(x, y);
            for (int channel = 0; channel < 4; ++channel) *row++ = pixel[channel];
        }
    }
    return surface;
}

/// Runs one of SDL's encoders into memory.
template <class Save>
std::vector<std::uint8_t> Encode(const PixelBuffer& picture, Save save) {
    using Bytes = std::vector<std::uint8_t>;
    Bytes encoded;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &encoded;
    // Writes only append, so the end is also the current position. This answers an encoder that
    // asks where it is but moves nothing, so the encoder has to write straight through.
    sink.seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return std::ssize(*static_cast<Bytes*>(self->hidden.unknown.data1));
    };
    // SDL counts in items, not bytes, and takes a result below count as a failed write.
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        Bytes& bytes = *static_cast<Bytes*>(self->hidden.unknown.data1);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size * count);
        return count;
    };
    // The temporary surface lives until the whole expression ends, so its pointer is valid
    // throughout the save.
    if (save(ToSurface(picture).get(), &sink) != 0)
        throw Base::IoError("Cannot encode the picture: {}", SDL_GetError());
    return encoded;
}

}  // namespace

PixelBuffer DecodeImage(std::span<const std::uint8_t> data) {
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1),
                         SDL_FreeSurface);
    // A failed load passes null on, so the check below covers both steps.
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          SDL_FreeSurface);
    if (!surface) throw Base::FormatError("Cannot read the picture: {}", SDL_GetError());

    PixelBuffer picture(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        const std::span<std::uint8_t> row = picture.EditRow(y);
        std::copy_n(RowOf(surface, y), row.size(), row.begin());
    }
    return picture;
}

std::vector<std::uint8_t> EncodePng(const PixelBuffer& picture) {
    // The 0 keeps SDL_image from closing the sink, which has no close function.
    return Encode(picture, [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::vector<std::uint8_t> EncodeJpeg(const PixelBuffer& picture, int quality) {
    return Encode(picture, [quality](SDL_Surface* surface, SDL_RWops* sink) {
        // A quality of 0 becomes 1, and 250 becomes 100.
        return IMG_SaveJPG_RW(surface, sink, 0, std::clamp(quality, 1, 100));
    });
}

void SavePng(const PixelBuffer& picture, const std::filesystem::path& file) {
    if (IMG_SavePNG(ToSurface(picture).get(), file.c_str()) != 0)
        throw Base::IoError("Cannot write {}: {}", file.string(), SDL_GetError());
}

}  // namespace Engine
