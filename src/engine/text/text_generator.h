#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/pixel_buffer.h"
#include "engine/text/text_layout.h"

namespace Engine {

/// Where a text's inline sprites come from.
class InlineSpriteSource {
public:
    struct Picture {
        std::shared_ptr<const PixelBuffer> texture;
        Base::Rect uv;
    };

    /// Width over height; 0 when there is no such sprite.
    virtual float GetSpriteAspect(const InlineSprite& sprite) const = 0;
    /// Only asked about sprites that exist. `height` is in the text's own units.
    virtual Picture GetSpritePicture(const InlineSprite& sprite, float height) const = 0;

protected:
    ~InlineSpriteSource() = default;
};

struct TextSettings {
    /// None is the default typeface. Typefaces last as long as the run.
    Typeface* typeface = nullptr;
    MarkupOptions markup;
    TextLayoutSettings layout;
    /// Takes the largest size in this range that fits, in place of the layout's font size.
    bool autoSize = false;
    float minimumSize = 0.0f;
    float maximumSize = 0.0f;

    bool operator==(const TextSettings&) const = default;
};

/// Turns a text into placed characters. Being asked for the same again costs a comparison.
class TextGenerator {
public:
    /// Answers whether every character is visible inside the extents.
    bool Populate(std::string_view text, const TextSettings& settings, const InlineSpriteSource* sprites = nullptr);
    /// The size that the text wants when it is wrapped at `width`, which may be infinite. An auto-sized text wants its
    /// largest size. This takes the place of what was populated.
    Base::Vec2 Measure(std::string_view text, TextSettings settings, float width,
                       const InlineSpriteSource* sprites = nullptr);
    /// For when the sprites have changed.
    void Invalidate() { typeface = nullptr; }

    // The results of the latest Populate.
    const StyledText& GetStyledText() const { return styled; }
    const TextLayout& GetLayout() const { return layout; }
    Typeface& GetTypeface() const { return *typeface; }
    float GetUsedFontSize() const { return usedFontSize; }

private:
    bool ArrangeAt(float fontSize);
    void ArrangeAtLargestSize();

    std::string currentText;
    TextSettings current;
    Typeface* typeface = nullptr;
    StyledText styled;
    TextLayout layout;
    float usedFontSize = 0.0f;
};

}  // namespace Engine
