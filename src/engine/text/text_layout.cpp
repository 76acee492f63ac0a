/*
 * Turns styled characters into lines and pen positions in three passes. Measure scales advances
 * and kernings to each character's size, then FindLineEnd and AddLine alternate to break and stack
 * the lines, and Align shifts the result within the room. Each pass reads what the one before left
 * in the placements and lines, so their order matters.
 */
#include "engine/text/text_layout.h"

#include <algorithm>

#include "engine/text/typeface.h"

namespace Engine {
namespace {

/// Lets a text fit a rectangle that was sized from its own measurements, whatever the rounding.
constexpr float Tolerance = 0.001f;
constexpr float SpacesPerTab = 4.0f;
constexpr char32_t ZeroWidthSpace = 0x200B;

// The result is in ems, and Measure multiplies it by the character's size. Bold pushes out both
// edges of a glyph, hence twice the weight.
float GetAdvance(const StyledText& text, const StyledCharacter& character, Typeface& typeface) {
    if (character.sprite != StyledCharacter::NoSprite)
        return text.sprites.at(character.sprite).aspect * TextLayout::SpriteHeight;
    if (character.code == U'\n' || character.code == ZeroWidthSpace) return 0.0f;
    if (character.code == U'\t') return typeface.GetAdvance(U' ') * SpacesPerTab;
    return typeface.GetAdvance(character.code) + (character.bold ? 2 * TextLayout::BoldWeight : 0.0f);
}

bool IsLetter(const StyledCharacter& character) {
    return character.sprite == StyledCharacter::NoSprite && !IsWordSeparator(character.code);
}

/// A hyphen inside a word, not a minus sign before a number.
bool IsHyphen(const StyledText& text, int index) {
    // The break comes after the hyphen, so "well-known" can split into "well-" and "known", while
    // "-5" stays whole.
    return text.characters[index].code == U'-' && index > 0 && IsLetter(text.characters[index - 1]);
}

/// The shares of the spare room that go to the left of a text and above it.
Base::Vec2 GetShares(const TextLayoutSettings& settings) {
    // Relies on TextAlignment being listed row by row, three to a row. BottomRight is 8, which
    // gives column 2 and row 2, and so all of the spare room to the left and above.
    const int index = static_cast<int>(settings.alignment);
    const int column = index % 3;
    const int row = index / 3;
    return {std::isfinite(settings.extents.x) ? static_cast<float>(column) * 0.5f : 0.0f,
            std::isfinite(settings.extents.y) ? static_cast<float>(row) * 0.5f : 0.0f};
}

float GetMargin(float room, float used, float share) {
    // An infinite room comes with a share of zero, and multiplying the two would give NaN, so that
    // case is kept out of the product.
    return share > 0.0f ? (room - used) * share : 0.0f;
}

}  // namespace

bool IsWordSeparator(char32_t character) {
    return character == U' ' || character == U'\n' || character == U'\t' || character == ZeroWidthSpace;
}

void TextLayout::Arrange(const StyledText& text, Typeface& typeface, const TextLayoutSettings& settings) {
    lines.clear();
    size = {0.0f, 0.0f};
    fits = true;
    Measure(text, typeface, settings);

    const Base::Vec2 room = settings.extents + Tolerance * settings.fontSize;
    const int count = static_cast<int>(text.characters.size());
    // FindLineEnd returns an index beyond `begin`, which keeps this loop moving. An empty text
    // makes no lines, has no size and fits.
    for (int begin = 0; begin < count; begin = lines.back().end)
        // NOLINTNEXTLINE(bugprone-narrowing-conversions): the check takes an infinity for a narrowing
        AddLine(text, FindLineEnd(text, begin, settings.wrap ? room.x : Base::Infinity), typeface, settings);
    // Judged before truncation, so a text that loses lines does not count as fitting.
    fits = fits && size.x <= room.x && size.y <= room.y;

    if (settings.overflow == TextOverflow::Truncate)
        std::erase_if(lines, [&](const Line& line) { return line.depth > room.y; });
    shownCount = lines.empty() ? 0 : lines.back().end;
    shownHeight = lines.empty() ? 0.0f : lines.back().depth;
    Align(settings);
}

float TextLayout::GetDropForFirst(int count) const {
    // Finds the line that holds the last of the `count` characters. With lines ending at 5, 9 and
    // 14, a count of 7 gives the second. If that line's depth is 60 of 100 shown, a centred text
    // drops by 20.
    const auto last = std::ranges::lower_bound(lines, count, {}, &Line::end);
    return last == lines.end() ? 0.0f : (shownHeight - last->depth) * verticalShare;
}

void TextLayout::Measure(const StyledText& text, Typeface& typeface, const TextLayoutSettings& settings) {
    placements.clear();
    kernings.clear();
    const StyledCharacter* previous = nullptr;
    for (const StyledCharacter& character : text.characters) {
        const float fontSize = character.size.Resolve(settings.fontSize);
        placements.push_back({.size = fontSize, .advance = GetAdvance(text, character, typeface) * fontSize});
        // Sprites and separators are not kerned. Where sizes differ, the size of the right-hand
        // character scales the kerning.
        const bool kerns = settings.kerning && previous && IsLetter(*previous) && IsLetter(character);
        kernings.push_back(kerns ? typeface.GetKerning(previous->code, character.code) * fontSize : 0.0f);
        previous = &character;
    }
}

// Returns the index after the line's last character. If "ab cd" runs out of room at the "d", the
// last break is 3, so the space stays on the first line and "cd" starts the next.
int TextLayout::FindLineEnd(const StyledText& text, int begin, float room) {
    const int count = static_cast<int>(text.characters.size());
    int lastBreak = begin;
    float width = 0.0f;
    for (int index = begin; index < count; ++index) {
        const char32_t code = text.characters[index].code;
        if (code == U'\n') return index + 1;

        width += placements[index].advance + (index > begin ? kernings[index] : 0.0f);
        // Separators may run past the edge, as they draw nothing. A line takes at least one
        // character however narrow the room, or Arrange would never finish.
        if (width > room && index > begin && !IsWordSeparator(code)) {
            if (lastBreak > begin) return lastBreak;
            // A word wider than the room is split here. Counting that as not fitting makes
            // auto-sizing try a smaller size.
            fits = false;
            return index;
        }
        if (IsWordSeparator(code) || IsHyphen(text, index)) lastBreak = index + 1;
    }
    return count;
}

void TextLayout::AddLine(const StyledText& text, int end, const Typeface& typeface,
                         const TextLayoutSettings& settings) {
    const int begin = lines.empty() ? 0 : lines.back().end;
    Line line{.end = end};
    float x = 0.0f;
    float largest = 0.0f;
    for (int index = begin; index < end; ++index) {
        Placement& placement = placements[index];
        // The first character's kerning refers to a neighbour on the line above, so it is left
        // out.
        placement.pen.x = x + (index > begin ? kernings[index] : 0.0f);
        x = placement.pen.x + placement.advance;
        // Separators move the pen but not the width, so spaces count only once something visible
        // follows them.
        if (IsWordSeparator(text.characters[index].code)) continue;
        line.width = x;
        largest = std::max(largest, placement.size);
    }
    // A line of separators alone, such as an empty one, takes its height from its first character.
    if (largest == 0.0f) largest = placements[begin].size;

    const float height = (typeface.GetAscent() + typeface.GetDescent()) * largest;
    // Spacing leaves the first line at the top. With a height of 40 and a spacing of 1.5, the
    // depths are 40, 100 and 160. The floor of zero stops a negative spacing from moving lines
    // back up.
    line.depth = lines.empty() ? height : lines.back().depth + height * std::max(0.0f, settings.lineSpacing);
    // The baseline lies one descent above the line's lower edge, and the largest character sets it
    // for the whole line.
    for (int index = begin; index < end; ++index)
        placements[index].pen.y = typeface.GetDescent() * largest - line.depth;
    size = {std::max(size.x, line.width), line.depth};
    lines.push_back(line);
}

void TextLayout::Align(const TextLayoutSettings& settings) {
    const Base::Vec2 shares = GetShares(settings);
    verticalShare = shares.y;
    // Uses the height of the lines still shown, so truncated ones do not affect where the rest
    // sit.
    const float above = GetMargin(settings.extents.y, shownHeight, shares.y);
    int index = 0;
    for (const Line& line : lines) {
        const Base::Vec2 offset(GetMargin(settings.extents.x, line.width, shares.x), -above);
        for (; index < line.end; ++index) placements[index].pen += offset;
    }
}

}  // namespace Engine
