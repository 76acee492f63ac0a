/*
 * Fits a plain text to its rectangle by choosing a font from a group and then searching for a
 * size. The first use records the designed font and size; after that a new text, rectangle, parent
 * or canvas leads to RefreshBestFit(). Fitting overwrites the font and size of the text itself, so
 * the preferred width and height are measured from the recorded ones instead. The text generator
 * used for the probes is made on demand and dropped when the widget is disabled.
 */
#include "ui/widgets/text/text_element.h"

#include <cmath>

#include "base/numbers.h"
#include "engine/text/typeface.h"

namespace Quorbit::Ui {

void TextElement::Describe(Base::TypeBuilder<TextElement>& type) {
    type.Extends<Engine::Text>().Field("bestFitFontGroup", &TextElement::bestFitFontGroup);
}

void TextElement::Awake() {
    Text::Awake();
    awake = true;
}

void TextElement::OnEnable() {
    Text::OnEnable();
    EnsureInitialised();
}

void TextElement::OnDisable() {
    Text::OnDisable();
    cachedTextGeneratorForBestFit.reset();
}

void TextElement::OnRectTransformDimensionsChange() {
    Text::OnRectTransformDimensionsChange();
    RefitIfShown();
}

void TextElement::OnTransformParentChanged() {
    Text::OnTransformParentChanged();
    RefitIfShown();
}

void TextElement::OnCanvasHierarchyChanged() {
    Text::OnCanvasHierarchyChanged();
    RefitIfShown();
}

void TextElement::RefitIfShown() {
    if (!IsActiveAndEnabled() || !bestFitFontGroup) return;
    // Initialising fits the text by itself.
    if (EnsureInitialised()) RefreshBestFit(GetText());
}

void TextElement::SetText(std::string_view value) {
    if (GetText() == value) return;
    // While it is being loaded, its font and size may not have been read yet.
    if (awake && EnsureInitialised() && bestFitFontGroup) RefreshBestFit(std::string(value));
    Text::SetText(value);
}

bool TextElement::EnsureInitialised() {
    if (initialFont) return true;
    UpdateInitialFont();
    return false;
}

void TextElement::UpdateInitialFont() {
    // Recorded before fitting, which replaces both. A later call takes whatever font and size are
    // set by then, fitted ones included.
    initialFont = GetFont();
    initialFontSize = Base::TruncateToInt(GetFontSize());
    if (bestFitFontGroup) RefreshBestFit(GetText());
}

Base::Vec2 TextElement::GetFitExtents() const {
    const Base::Vec2 size = GetPixelAdjustedRect().GetSize();
    const Engine::Insets& margin = GetMargin();
    // What is left for the glyphs: a width of 200 with margins of 10 on both sides leaves 180.
    // Large margins can make it negative, which RefreshBestFit() handles.
    return {size.x - margin.left - margin.right, size.y - margin.top - margin.bottom};
}

void TextElement::RefreshBestFit(const std::string& newText) {
    if (!bestFitFontGroup) return;
    if (!cachedTextGeneratorForBestFit) cachedTextGeneratorForBestFit = std::make_unique<Engine::TextGenerator>();
    Engine::TextGenerator& generator = *cachedTextGeneratorForBestFit;
    const int currentSize = Base::TruncateToInt(GetFontSize());
    const Base::Vec2 extents = GetFitExtents();
    // With no room there is nothing to fit, so the size stays and the font is chosen for it.
    if (extents.x <= 0.0f || extents.y <= 0.0f) {
        SetFont(bestFitFontGroup->GetBestFontForSize(currentSize));
    } else {
        // The probes try their fonts and sizes on copies of the settings, so the text shown never flickers through
        // them; only the answer is applied.
        const Engine::Handle<Engine::Font> font = FindBestFont(generator, newText, extents);
        const int minimum = Base::TruncateToInt(GetFontSizeMin());
        // Without a maximum of its own, the text may grow to its designed size but not past it.
        const int maximum = GetFontSizeMax() > 0.0f ? Base::TruncateToInt(GetFontSizeMax()) : initialFontSize;
        // A minimum of 0 can bring back 0 or -1, which is why the test below also demands at least
        // 1.
        const int size = FindLargestFontSizeFittingBounds(generator, font, minimum, maximum, newText, extents);
        // One below the minimum means that no size fits: the text keeps its size rather than go below the range.
        if (size < std::max(1, minimum)) {
            SetFont(bestFitFontGroup->GetBestFontForSize(currentSize));
            SetFontSize(static_cast<float>(currentSize));
        } else {
            SetFont(font);
            SetFontSize(static_cast<float>(size));
        }
    }
    SetAllDirty();
}

Engine::TextSettings TextElement::GetGenerationSettings(const Engine::Handle<Engine::Font>& font, int fontSize,
                                                        Base::Vec2 extents) const {
    Engine::TextSettings settings = GetGenerationSettings(extents);
    // No font means the default typeface, passed on as null.
    settings.typeface = font ? &font->GetTypeface() : nullptr;
    settings.layout.fontSize = static_cast<float>(fontSize);
    // A probe must be measured at exactly the size given, so the generator may not choose one
    // itself.
    settings.autoSize = false;
    return settings;
}

int TextElement::CompareFontToExtents(Engine::TextGenerator& generator, const Engine::Handle<Engine::Font>& font,
                                      int fontSize, const std::string& newText, Base::Vec2 extents) const {
    return generator.Populate(newText, GetGenerationSettings(font, fontSize, extents)) ? -1 : 1;
}

int TextElement::FindLargestFontSizeFittingBounds(Engine::TextGenerator& generator,
                                                  const Engine::Handle<Engine::Font>& font, int minFontSize,
                                                  int maxFontSize, const std::string& newText,
                                                  Base::Vec2 extents) const {
    // Halves the range, relying on a text that fits at one size fitting at the smaller ones too.
    // For 10 to 20 with 13 the largest that fits: 15 fails, 12 fits, 13 fits, 14 fails, and 14 - 1
    // = 13 is returned. A range whose minimum is above its maximum is not probed at all and gives
    // the minimum less one.
    while (minFontSize <= maxFontSize) {
        const int middle = (minFontSize + maxFontSize) / 2;
        const bool fits = CompareFontToExtents(generator, font, middle, newText, extents) < 0;
        if (fits && middle < maxFontSize) {
            minFontSize = middle + 1;
        } else if (fits) {
            return middle;
        } else if (minFontSize < middle) {
            maxFontSize = middle - 1;
        } else {
            break;
        }
    }
    return minFontSize - 1;
}

Engine::Handle<Engine::Font> TextElement::FindBestFont(Engine::TextGenerator& generator, const std::string& newText,
                                                       Base::Vec2 extents) const {
    // Needs the fonts smallest first. With fonts of 12, 24 and 48, a text that fits at 12 but not
    // at 24 takes the 24 font, and the size search then looks for a size at which it fits.
    for (const Engine::Handle<Engine::Font>& font : bestFitFontGroup->GetFonts())
        if (CompareFontToExtents(generator, font, font->GetFontSize(), newText, extents) > 0) return font;
    return bestFitFontGroup->GetLargestFont();
}

int TextElement::CompareTo(Base::Vec2 extents, Base::Vec2 actualSize) {
    const Base::Vec2 difference = actualSize - extents;
    const bool finite = difference.x != Base::Infinity && difference.y != Base::Infinity;
    // Differences under one unit count as equal: 100.6 by 19.5 against 100 by 20 gives 0, while
    // 102 by 10 gives 1, as one larger axis is enough.
    if (finite && std::trunc(difference.x) == 0.0f && std::trunc(difference.y) == 0.0f) return 0;
    return difference.x > 0.0f || difference.y > 0.0f ? 1 : -1;
}

Engine::TextSettings TextElement::GetDesignedSettings() const {
    // Until the designed font is recorded, the present settings are still the designed ones.
    if (!initialFont) return GetGenerationSettings();
    return GetGenerationSettings(*initialFont, initialFontSize, Base::Vec2(Base::Infinity));
}

float TextElement::GetPreferredWidth() {
    const Engine::Insets& margin = GetMargin();
    // Measured with no limit on the width, so the rectangle's present width does not hold it back.
    return Measure(GetDesignedSettings(), Base::Infinity).x + margin.left + margin.right;
}

float TextElement::GetPreferredHeight() {
    const Engine::Insets& margin = GetMargin();
    // The height depends on where lines break, so it is measured at the present width inside the
    // margins.
    const float width = GetPixelAdjustedRect().width - margin.left - margin.right;
    return Measure(GetDesignedSettings(), width).y + margin.top + margin.bottom;
}

}  // namespace Quorbit::Ui
