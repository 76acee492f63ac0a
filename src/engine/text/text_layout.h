#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"
#include "engine/text/markup.h"

namespace Engine {

class Typeface;

struct TextLayoutSettings {
    float fontSize = 32.0f;
    /// The room for the text. Either side may be infinite, and the text then starts at the left or the top.
    Base::Vec2 extents{Base::Infinity};
    TextAlignment alignment = TextAlignment::TopLeft;
    TextOverflow overflow = TextOverflow::Overflow;
    bool wrap = true;
    bool kerning = true;
    /// A multiple of the font's own distance between lines.
    float lineSpacing = 1.0f;

    bool operator==(const TextLayoutSettings&) const = default;
};

/// Breaks styled characters into lines and places them. The origin is the top left of the room, with y up.
/// Keeps its memory from one use to the next.
class TextLayout {
public:
    /// Stands for the styled character with the same index.
    struct Placement {
        /// On the baseline.
        Base::Vec2 pen{0.0f};
        float size = 0.0f;
        float advance = 0.0f;
    };

    struct Line {
        /// The index after its last character.
        int end = 0;
        /// Without the spaces at its end.
        float width = 0.0f;
        /// How far its lower edge lies below the top of the first line.
        float depth = 0.0f;
    };

    /// How far bold moves a glyph's edge outwards, in ems.
    static constexpr float BoldWeight = 0.015f;
    /// The height of an inline sprite, in ems.
    static constexpr float SpriteHeight = 1.0f;

    void Arrange(const StyledText& text, Typeface& typeface, const TextLayoutSettings& settings);

    /// Only the characters that were not truncated.
    std::span<const Placement> GetPlacements() const { return std::span(placements).first(shownCount); }
    std::span<const Line> GetLines() const { return lines; }
    /// Of the whole text, truncated or not.
    Base::Vec2 GetSize() const { return size; }
    /// Whether everything lies inside the room, with no word split to get it there.
    bool Fits() const { return fits; }
    /// How far down to move the first `count` characters for them to be aligned as if the lines after were not there.
    float GetDropForFirst(int count) const;

private:
    void Measure(const StyledText& text, Typeface& typeface, const TextLayoutSettings& settings);
    int FindLineEnd(const StyledText& text, int begin, float room);
    void AddLine(const StyledText& text, int end, const Typeface& typeface, const TextLayoutSettings& settings);
    void Align(const TextLayoutSettings& settings);

    std::vector<Placement> placements;
    /// Between each character and the one before it, when they share a line.
    std::vector<float> kernings;
    std::vector<Line> lines;
    Base::Vec2 size{0.0f};
    std::size_t shownCount = 0;
    float shownHeight = 0.0f;
    float verticalShare = 0.0f;
    bool fits = true;
};

/// Characters that separate words and draw nothing.
bool IsWordSeparator(char32_t character);

}  // namespace Engine
