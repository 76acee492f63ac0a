/*
 * Keeps a text's parsed markup and its arrangement, and redoes only the stages that a change
 * reaches. Populate parses and then arranges, Measure goes through Populate with unlimited height
 * and so overwrites the same state, and auto-sizing arranges the parsed text repeatedly until it
 * has settled on a size.
 */
#include "engine/text/text_generator.h"

#include "engine/core/services.h"
#include "engine/text/typeface.h"

namespace Engine {
namespace {

/// Finds the size to within 1/256 of the range.
constexpr int AutoSizeSteps = 8;

}  // namespace

bool TextGenerator::Populate(std::string_view text, const TextSettings& settings, const InlineSpriteSource* sprites) {
    // A null typeface, from a fresh generator or after Invalidate, forces a parse, which also
    // fetches the sprite aspects again.
    const bool parsed = typeface && text == currentText && settings.markup == current.markup;
    if (parsed && settings == current) return layout.Fits();

    if (!parsed) {
        currentText = text;
        ParseMarkup(text, settings.markup, styled);
        for (InlineSprite& sprite : styled.sprites) sprite.aspect = sprites ? sprites->GetSpriteAspect(sprite) : 0.0f;
    }
    typeface = settings.typeface ? settings.typeface : &Shared<Typefaces>().GetDefault();
    current = settings;
    if (settings.autoSize) {
        ArrangeAtLargestSize();
    } else {
        ArrangeAt(settings.layout.fontSize);
    }
    return layout.Fits();
}

Base::Vec2 TextGenerator::Measure(std::string_view text, TextSettings settings, float width,
                                  const InlineSpriteSource* sprites) {
    if (settings.autoSize) settings.layout.fontSize = settings.maximumSize;
    settings.autoSize = false;
    settings.layout.extents = {width, Base::Infinity};
    Populate(text, settings, sprites);
    return layout.GetSize();
}

bool TextGenerator::ArrangeAt(float fontSize) {
    TextLayoutSettings settings = current.layout;
    settings.fontSize = usedFontSize = fontSize;
    layout.Arrange(styled, *typeface, settings);
    return layout.Fits();
}

void TextGenerator::ArrangeAtLargestSize() {
    if (ArrangeAt(current.maximumSize)) return;

    // Halves the range between a size that failed and one taken to fit. From 10 to 42, eight steps
    // leave a gap of 0.125. The minimum is never tested first, so it is used even when it does not
    // fit.
    float tooLarge = current.maximumSize;
    float fitting = std::min(current.minimumSize, tooLarge);
    for (int step = 0; step < AutoSizeSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (ArrangeAt(middle) ? fitting : tooLarge) = middle;
    }
    // The last trial may have been too large, so the layout has to be made again.
    ArrangeAt(fitting);
}

}  // namespace Engine
