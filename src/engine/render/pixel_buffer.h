#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>

namespace Engine {

/// Red, green, blue and alpha as bytes. Alpha is straight, not premultiplied.
using Rgba8 = glm::u8vec4;

enum class PixelFormat {
    Rgba,
    /// One byte a pixel: a glyph's distance field.
    Single,
};

enum class TextureFilter {
    Nearest,
    Linear,
    /// Stays smooth when drawn much smaller than it is.
    Mipmapped,
};

/// A picture in main memory, shared by `shared_ptr`. The GPU takes a new copy whenever the revision has moved.
/// Row 0 is the bottom one, and lies at texture coordinate v = 0.
class PixelBuffer {
public:
    /// Starts as all zeros.
    PixelBuffer(int width, int height, PixelFormat format = PixelFormat::Rgba);

    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    PixelFormat GetFormat() const { return format; }
    int GetBytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    std::uint64_t GetRevision() const { return revision; }

    /// Rows follow each other without padding.
    std::span<const std::uint8_t> GetBytes() const { return bytes; }
    std::span<const std::uint8_t> GetRow(int y) const;
    /// For writing; these move the revision.
    std::span<std::uint8_t> EditBytes();
    std::span<std::uint8_t> EditRow(int y);

    /// A `Single` pixel is the alpha of a white one.
    Rgba8 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 pixel);
    void Fill(Rgba8 pixel);

    /// Copies a picture of the same format, which must fit, with its bottom left corner at (x, y).
    void Paste(const PixelBuffer& source, int x, int y);
    /// Pixels keep their coordinates; new ones are zero.
    void Resize(int newWidth, int newHeight);

    TextureFilter filter = TextureFilter::Linear;
    /// Whether texture coordinates outside 0 to 1 tile the picture, or stretch its edge.
    bool repeats = false;

private:
    std::size_t OffsetOf(int x, int y) const;
    std::size_t GetRowSize() const { return static_cast<std::size_t>(width) * GetBytesPerPixel(); }

    int width;
    int height;
    PixelFormat format;
    std::uint64_t revision = 1;
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine
