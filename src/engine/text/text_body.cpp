/*
 * Carries out what the text components share: settings, measuring, mesh building and finding
 * inline sprites. Two generators work from the same text: one for the shown mesh, one for
 * measuring, so that trying out another style does not disturb what is shown. Both are given this
 * object as the source of sprite shapes and pictures.
 */
#include "engine/text/text_body.h"

#include "base/text.h"
#include "engine/core/resources.h"

namespace Engine {

TextBody::TextBody(float fontSize, bool richText) {
    settings.layout.fontSize = fontSize;
    settings.layout.alignment = TextAlignment::Centre;
    settings.markup.richText = richText;
}

void TextBody::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    OnTextChanged(Effect::Layout);
}

std::string TextBody::GetPlainText() const {
    StyledText styled;
    ParseMarkup(text, settings.markup, styled);
    return ToPlainText(styled);
}

void TextBody::SetSprites(std::vector<Handle<Sprite>> value) {
    if (sprites == value) return;
    // The generators compare texts and settings, not the sprites behind them.
    shown.Invalidate();
    measured.Invalidate();
    sprites = std::move(value);
    OnTextChanged(Effect::Layout);
}

TextSettings TextBody::GetGenerationSettings(Base::Vec2 extents) const {
    TextSettings style = settings;
    style.typeface = font ? &font->GetTypeface() : nullptr;
    style.layout.extents = extents;
    // The settings are a copy, so the stored maximum stays 0 and goes on following the font size.
    if (style.maximumSize <= 0.0f) style.maximumSize = style.layout.fontSize;
    return style;
}

Base::Vec2 TextBody::Measure(const TextSettings& style, float width) {
    return measured.Measure(text, style, width, this);
}

void TextBody::BuildMesh(const TextSettings& style, Base::Vec2 topLeft, Base::Color color, DrawList& target) {
    // Colour comes with each build, unlike the rest of the look, which the setters change.
    look.color = color;
    shown.Populate(text, style, this);
    AppendTextMesh(shown, look, topLeft, this, target);
}

Handle<Sprite> TextBody::FindSprite(const InlineSprite& wanted) const {
    // An index out of range gives null, and so an aspect of 0.
    if (wanted.name.empty())
        return wanted.index >= 0 && wanted.index < std::ssize(sprites) ? sprites[wanted.index] : nullptr;
    for (const Handle<Sprite>& sprite : sprites) {
        // The first match wins, and empty slots are passed over.
        if (sprite && Base::EqualsIgnoringCase(sprite->GetName(), wanted.name)) return sprite;
    }
    return GetResources().Load<Sprite>(wanted.name);
}

float TextBody::GetSpriteAspect(const InlineSprite& sprite) const {
    const Handle<Sprite> found = FindSprite(sprite);
    return found && found->GetSize().y > 0.0f ? found->GetSize().x / found->GetSize().y : 0.0f;
}

InlineSpriteSource::Picture TextBody::GetSpritePicture(const InlineSprite& sprite, float height) const {
    const Handle<Sprite> found = FindSprite(sprite);
    if (!found) return {};
    // Asks for the size in screen pixels: aspect 2, height 10 and density 3 give 60 by 30.
    const SpriteView view = found->GetView(Base::Vec2(sprite.aspect, 1.0f) * height * GetPixelDensity());
    return {view.texture, Base::Rect::FromMinMax({view.outerUv.x, view.outerUv.y}, {view.outerUv.z, view.outerUv.w})};
}

}  // namespace Engine
