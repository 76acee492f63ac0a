/*
 * Stores a picture as one run of bytes, row after row. Reads and writes of pixels and rows find
 * their place through OffsetOf, which checks the coordinates, and writes go through EditBytes,
 * which raises the revision.
 */
#include "engine/render/pixel_buffer.h"

#include <algorithm>

#include "base/errors.h"

namespace Engine {

namespace {

constexpr int MaxSide = 16384;

}  // namespace

PixelBuffer::PixelBuffer(int width, int height, PixelFormat format) : width(width), height(height), format(format) {
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide)
        throw Base::ArgumentOutOfRangeError("A picture cannot be {} by {} pixels", width, height);
    bytes.resize(GetRowSize() * height);
}

std::span<const std::uint8_t> PixelBuffer::GetRow(int y) const {
    return GetBytes().subspan(OffsetOf(0, y), GetRowSize());
}

std::span<std::uint8_t> PixelBuffer::EditBytes() {
    // Counts the request for access, not the writing, so bytes changed later through a span that
    // was kept do not raise it again.
    ++revision;
    return bytes;
}

std::span<std::uint8_t> PixelBuffer::EditRow(int y) {
    return EditBytes().subspan(OffsetOf(0, y), GetRowSize());
}

Rgba8 PixelBuffer::GetPixel(int x, int y) const {
    const std::uint8_t* pixel = &bytes[OffsetOf(x, y)];
    // A single channel reads as white with that value as its alpha.
    if (format == PixelFormat::Single) return {255, 255, 255, *pixel};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void PixelBuffer::SetPixel(int x, int y, Rgba8 pixel) {
    const int size = GetBytesPerPixel();
    const std::span<std::uint8_t> target = EditBytes().subspan(OffsetOf(x, y), size);
    // Takes the last `size` channels: one byte per pixel stores only the alpha, index 3, and four
    // store them all.
    for (int channel = 0; channel < size; ++channel) target[channel] = pixel[4 - size + channel];
}

void PixelBuffer::Fill(Rgba8 pixel) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) SetPixel(x, y, pixel);
}

void PixelBuffer::Paste(const PixelBuffer& source, int x, int y) {
    if (source.format != format) throw Base::ArgumentError("The pictures differ in format");
    // A source larger than this picture makes the right side negative, so it fails for any x or y.
    if (x < 0 || y < 0 || x > width - source.width || y > height - source.height)
        throw Base::ArgumentOutOfRangeError("The picture does not fit at ({}, {})", x, y);
    for (int row = 0; row < source.height; ++row)
        std::ranges::copy(source.GetRow(row),
                          EditRow(y + row).begin() + static_cast<std::ptrdiff_t>(x) * GetBytesPerPixel());
}

void PixelBuffer::Resize(int newWidth, int newHeight) {
    // Built first, so a size that is refused throws before anything here has changed.
    PixelBuffer resized(newWidth, newHeight, format);
    // The top left corner is kept; what lies beyond the new right or bottom edge is lost.
    const std::size_t keptSize = std::min(GetRowSize(), resized.GetRowSize());
    for (int y = 0; y < std::min(height, newHeight); ++y)
        std::ranges::copy(GetRow(y).first(keptSize), resized.EditRow(y).begin());

    width = newWidth;
    height = newHeight;
    bytes = std::move(resized.bytes);
    ++revision;
}

std::size_t PixelBuffer::OffsetOf(int x, int y) const {
    // Without the check on x, a column past the end would quietly land in the next row.
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw Base::ArgumentOutOfRangeError("Pixel ({}, {}) is outside a picture of {} by {}", x, y, width, height);
    // With 4 bytes a pixel and rows of 40 bytes, pixel (3, 2) starts at 2 × 40 + 3 × 4 = 92.
    return y * GetRowSize() + static_cast<std::size_t>(x) * GetBytesPerPixel();
}

}  // namespace Engine
