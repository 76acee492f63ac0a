/*
 * Turns a populated text into textured quads. AppendTextMesh makes a MeshWriter, which settles
 * once how many characters are visible and where the text starts, then runs over the letters once
 * for each coat and finally over the sprites. Later quads are meant to cover earlier ones, so the
 * order of these passes is the order of painting.
 */
#include "engine/text/text_mesh.h"

#include <array>

#include "engine/render/draw_list.h"
#include "engine/text/text_generator.h"
#include "engine/text/typeface.h"

namespace Engine {
namespace {

// Shift to the right for each em above the baseline: a point 0.5 em up moves by 0.1 em, and points
// below the baseline move left.
constexpr float ItalicSlant = 0.2f;
// Converts ems to distance field units, where the reach on one side of an edge is half the scale.
// The widest dilation, 0.8 of the reach, becomes 0.4.
constexpr float FieldUnitsPerEm = 0.5f / Typeface::FieldReach;
/// Leaves room in the field to smooth the edge.
constexpr float WidestDilation = Typeface::FieldReach * 0.8f;
/// Centres an inline sprite on the capitals.
constexpr float SpriteBottom = -0.15f;

/// One coat of paint over all the letters. An outline is a coat of its own, or it would cover the letter before.
struct Coat {
    /// None takes each letter's colour.
    std::optional<Base::Color> color;
    // Dilation, softness and offset are in ems, so a coat scales with each character's size.
    float dilation = 0.0f;
    float softness = 0.0f;
    Base::Vec2 offset{0.0f};
};

Rgba8 Pack(Base::Color color) {
    return PackColor({color.r, color.g, color.b, color.a});
}

/// `bounds` is in ems from the pen.
std::array<DrawVertex, 4> MakeQuad(DrawVertex model, Base::Vec2 pen, float size, const Base::Rect& bounds,
                                   const Base::Rect& uv, float slant) {
    // Each call overwrites the position and uv of the one model and returns a copy, so the four
    // vertices share its colour, dilation and softness. The lowest uv belongs to the bottom left
    // corner.
    const auto corner = [&](Base::Vec2 unit) {
        const Base::Vec2 point = bounds.GetMin() + bounds.GetSize() * unit;
        model.position = {pen + Base::Vec2(point.x + point.y * slant, point.y) * size, 0.0f};
        model.uv = uv.GetMin() + uv.GetSize() * unit;
        return model;
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

// Holds references to the text, the look and the list, so it must not outlive them. The text must
// not be populated again in the meantime, as `count` indexes its placements.
class MeshWriter {
public:
    MeshWriter(const TextGenerator& text, const TextLook& textLook, Base::Vec2 topLeft, DrawList& target)
        : generator(text),
          look(textLook),
          list(target),
          count(CountVisibleCharacters(text, textLook)),
          origin(topLeft) {
        // With y up, moving the text down means subtracting.
        if (look.useMaxVisibleDescender) origin.y -= generator.GetLayout().GetDropForFirst(count);
    }

    void AddLetters(const Coat& coat) {
        for (int index = 0; index < count; ++index) {
            const StyledCharacter& character = generator.GetStyledText().characters[index];
            if (character.sprite != StyledCharacter::NoSprite || IsWordSeparator(character.code)) continue;
            const Typeface::Glyph& glyph = generator.GetTypeface().GetGlyph(character.code);
            // Glyphs without an outline, or that failed to load, have no page and draw nothing.
            if (!glyph.place.page) continue;

            const TextLayout::Placement& placement = generator.GetLayout().GetPlacements()[index];
            const float weight = character.bold ? TextLayout::BoldWeight : 0.0f;
            // A letter's own colour is made opaque first because GetAlpha already includes its
            // alpha. A letter at 0.5 in a text at 0.8 comes out at 0.4, not 0.2. Shadow and
            // outline colours keep their alpha and fade along with the text.
            const Base::Color paint = coat.color.value_or(character.color.value_or(look.color).WithAlpha(1.0f));
            const DrawVertex model{.color = Pack(paint.WithAlpha(paint.a * GetAlpha(character))),
                                   .dilation = std::min(weight + coat.dilation, WidestDilation) * FieldUnitsPerEm,
                                   .softness = coat.softness * FieldUnitsPerEm};
            // Bold adds its weight to the advance twice, so moving the pen by one weight centres
            // the thicker glyph in it.
            const Base::Vec2 pen = origin + placement.pen + (coat.offset + Base::Vec2(weight, 0.0f)) * placement.size;
            list.AddQuads({glyph.place.page, DrawShading::DistanceField},
                          MakeQuad(model, pen, placement.size, glyph.bounds, glyph.place.uv,
                                   character.italic ? ItalicSlant : 0.0f));
        }
    }

    void AddSprites(const InlineSpriteSource& source) {
        const StyledText& text = generator.GetStyledText();
        for (int index = 0; index < count; ++index) {
            const StyledCharacter& character = text.characters[index];
            if (character.sprite == StyledCharacter::NoSprite) continue;
            const InlineSprite& sprite = text.sprites.at(character.sprite);
            // An aspect of 0 marks a sprite that does not exist, and the source must not be asked
            // for its picture.
            if (sprite.aspect <= 0.0f) continue;

            const TextLayout::Placement& placement = generator.GetLayout().GetPlacements()[index];
            const auto picture = source.GetSpritePicture(sprite, placement.size * TextLayout::SpriteHeight);
            // White leaves the picture's colours as they are, so only the alpha of the text
            // reaches it.
            const DrawVertex model{.color = Pack(Base::Color::White.WithAlpha(GetAlpha(character)))};
            const Base::Rect bounds{0.0f, SpriteBottom, sprite.aspect * TextLayout::SpriteHeight,
                                    TextLayout::SpriteHeight};
            list.AddQuads({picture.texture},
                          MakeQuad(model, origin + placement.pen, placement.size, bounds, picture.uv, 0.0f));
        }
    }

private:
    float GetAlpha(const StyledCharacter& character) const {
        return look.color.a * character.alpha * (character.color ? character.color->a : 1.0f);
    }

    const TextGenerator& generator;
    const TextLook& look;
    DrawList& list;
    int count;
    Base::Vec2 origin;
};

}  // namespace

// Applies the character limit first, then stops at the first letter of the word that would be one
// too many. For "one two three" and two words that is 8, which includes the space after "two".
int CountVisibleCharacters(const TextGenerator& generator, const TextLook& look) {
    const int placed = static_cast<int>(generator.GetLayout().GetPlacements().size());
    const int limit = Base::Clamp(look.maxVisibleCharacters, 0, placed);
    int words = 0;
    bool inWord = false;
    for (int index = 0; index < limit; ++index) {
        const bool wasInWord =
            std::exchange(inWord, !IsWordSeparator(generator.GetStyledText().characters[index].code));
        // A word is counted where it begins, on the change from a separator to anything else.
        if (inWord && !wasInWord && ++words > look.maxVisibleWords) return index;
    }
    return limit;
}

void AppendTextMesh(const TextGenerator& generator, const TextLook& look, Base::Vec2 topLeft,
                    const InlineSpriteSource* sprites, DrawList& list) {
    MeshWriter writer(generator, look, topLeft, list);
    // The shadow is widened by the outline's width, so that it matches the outlined letter and not
    // the bare one.
    if (look.shadowColor.a > 0.0f)
        writer.AddLetters({look.shadowColor, look.outlineWidth, look.shadowSoftness, look.shadowOffset});
    if (look.outlineWidth > 0.0f) writer.AddLetters({look.outlineColor, look.outlineWidth});
    // An empty coat has no colour, so each letter is painted in its own.
    writer.AddLetters({});
    if (sprites) writer.AddSprites(*sprites);
}

}  // namespace Engine
