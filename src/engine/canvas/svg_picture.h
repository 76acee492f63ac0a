#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "engine/render/pixel_buffer.h"

namespace Engine {

/// An SVG document that can be drawn at any size.
class SvgPicture {
public:
    /// Throws FormatError unless the root element has a view box, or a width and a height.
    explicit SvgPicture(std::string document);

    /// The width and height of the root element, or else those of its view box.
    Base::Vec2 GetSize() const { return size; }
    /// The numbers in an attribute of the root element; empty when it has no such attribute.
    std::vector<float> GetNumbers(std::string_view attribute) const;

    /// How many pixels to draw for a picture shown at this size. Strokes cannot be drawn unevenly stretched, so a
    /// picture that has them keeps its proportions.
    Base::Vec2 ChooseResolution(Base::Vec2 shownSize) const;
    /// Stretches the picture over exactly this many pixels.
    PixelBuffer Rasterise(Base::Vec2i pixels) const;

private:
    std::string text;
    /// Where the attributes of the root element begin and end.
    std::size_t rootStart = 0;
    std::size_t rootEnd = 0;
    Base::Vec2 size{0.0f};
    Base::Vec4 viewBox{0.0f};
    bool hasStrokes = false;
};

}  // namespace Engine
