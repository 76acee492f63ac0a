#pragma once

#include <string>
#include <vector>

#include "engine/canvas/sprite.h"
#include "engine/text/font.h"
#include "engine/text/text_generator.h"
#include "engine/text/text_mesh.h"

namespace Engine {

/// What the texts on canvases and in the world have in common: the words and their style. Every setter costs a
/// comparison for an equal value.
class TextBody : private InlineSpriteSource {
public:
    const std::string& GetText() const { return text; }
    virtual void SetText(std::string_view value);
    /// The text as a reader sees it: without its tags.
    std::string GetPlainText() const;

    /// None is the default typeface.
    Handle<Font> GetFont() const { return font; }
    void SetFont(Handle<Font> value) { Change(font, value, Effect::Layout); }
    /// The height of an em, in local units.
    float GetFontSize() const { return settings.layout.fontSize; }
    void SetFontSize(float value) { Change(settings.layout.fontSize, value, Effect::Layout); }
    FontStyle GetFontStyle() const { return settings.markup.style; }
    void SetFontStyle(FontStyle value) { Change(settings.markup.style, value, Effect::Layout); }

    /// Takes the largest size from the minimum to the maximum that fits, in place of the font size.
    bool GetAutoSize() const { return settings.autoSize; }
    void SetAutoSize(bool value) { Change(settings.autoSize, value, Effect::Layout); }
    float GetFontSizeMin() const { return settings.minimumSize; }
    void SetFontSizeMin(float value) { Change(settings.minimumSize, value, Effect::Layout); }
    /// While it is 0, the font size is the maximum.
    float GetFontSizeMax() const { return settings.maximumSize; }
    void SetFontSizeMax(float value) { Change(settings.maximumSize, value, Effect::Layout); }

    TextAlignment GetAlignment() const { return settings.layout.alignment; }
    void SetAlignment(TextAlignment value) { Change(settings.layout.alignment, value, Effect::Mesh); }
    bool GetWrap() const { return settings.layout.wrap; }
    void SetWrap(bool value) { Change(settings.layout.wrap, value, Effect::Layout); }
    TextOverflow GetOverflow() const { return settings.layout.overflow; }
    void SetOverflow(TextOverflow value) { Change(settings.layout.overflow, value, Effect::Mesh); }
    float GetLineSpacing() const { return settings.layout.lineSpacing; }
    void SetLineSpacing(float value) { Change(settings.layout.lineSpacing, value, Effect::Layout); }
    bool GetKerning() const { return settings.layout.kerning; }
    void SetKerning(bool value) { Change(settings.layout.kerning, value, Effect::Layout); }

    /// Whether tags are obeyed, or shown as written.
    bool GetRichText() const { return settings.markup.richText; }
    void SetRichText(bool value) { Change(settings.markup.richText, value, Effect::Layout); }
    bool GetParseControlCharacters() const { return settings.markup.parseControlCharacters; }
    void SetParseControlCharacters(bool value) {
        Change(settings.markup.parseControlCharacters, value, Effect::Layout);
    }
    /// For <sprite=0> and <sprite name=coin>. A name that none of these has is taken as a resource path.
    const std::vector<Handle<Sprite>>& GetSprites() const { return sprites; }
    void SetSprites(std::vector<Handle<Sprite>> value);

    /// The limits hide the end of the text and leave the rest where it is. Tags do not count.
    int GetMaxVisibleCharacters() const { return look.maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int value) { Change(look.maxVisibleCharacters, value, Effect::Mesh); }
    int GetMaxVisibleWords() const { return look.maxVisibleWords; }
    void SetMaxVisibleWords(int value) { Change(look.maxVisibleWords, value, Effect::Mesh); }
    bool GetUseMaxVisibleDescender() const { return look.useMaxVisibleDescender; }
    void SetUseMaxVisibleDescender(bool value) { Change(look.useMaxVisibleDescender, value, Effect::Mesh); }

    /// Outlines and shadows are measured in ems, so they follow the font size.
    float GetOutlineWidth() const { return look.outlineWidth; }
    void SetOutlineWidth(float value) { Change(look.outlineWidth, value, Effect::Mesh); }
    Base::Color GetOutlineColor() const { return look.outlineColor; }
    void SetOutlineColor(Base::Color value) { Change(look.outlineColor, value, Effect::Mesh); }
    Base::Color GetShadowColor() const { return look.shadowColor; }
    void SetShadowColor(Base::Color value) { Change(look.shadowColor, value, Effect::Mesh); }
    Base::Vec2 GetShadowOffset() const { return look.shadowOffset; }
    void SetShadowOffset(Base::Vec2 value) { Change(look.shadowOffset, value, Effect::Mesh); }
    float GetShadowSoftness() const { return look.shadowSoftness; }
    void SetShadowSoftness(float value) { Change(look.shadowSoftness, value, Effect::Mesh); }

    /// This text's style, for a TextGenerator or Measure. Change the copy to try other fonts and sizes at no cost to
    /// the text that is shown.
    TextSettings GetGenerationSettings(Base::Vec2 extents = Base::Vec2(Base::Infinity)) const;
    /// The size that the text wants in that style, wrapped at `width`, which may be infinite.
    Base::Vec2 Measure(const TextSettings& style, float width);

protected:
    /// What a change makes stale; a new layout needs a new mesh too.
    enum class Effect { Mesh, Layout };

    TextBody(float fontSize, bool richText);
    ~TextBody() = default;

    template <class T>
    static void DescribeText(Base::TypeBuilder<T>& type);

    virtual void OnTextChanged(Effect effect) = 0;
    /// About how many pixels of the screen a local unit covers: the detail that inline sprites need.
    virtual float GetPixelDensity() const = 0;

    void BuildMesh(const TextSettings& style, Base::Vec2 topLeft, Base::Color color, DrawList& target);

private:
    template <class T>
    void Change(T& field, const T& value, Effect effect) {
        if (field == value) return;
        field = value;
        OnTextChanged(effect);
    }

    Handle<Sprite> FindSprite(const InlineSprite& wanted) const;
    float GetSpriteAspect(const InlineSprite& sprite) const override;
    Picture GetSpritePicture(const InlineSprite& sprite, float height) const override;

    std::string text;
    Handle<Font> font;
    std::vector<Handle<Sprite>> sprites;
    TextSettings settings;
    TextLook look;
    TextGenerator shown;
    TextGenerator measured;
};

template <class T>
void TextBody::DescribeText(Base::TypeBuilder<T>& type) {
    type.Property("text", &T::GetText, &T::SetText)
        .Property("font", &T::GetFont, &T::SetFont)
        .Property("fontSize", &T::GetFontSize, &T::SetFontSize)
        .Property("fontStyle", &T::GetFontStyle, &T::SetFontStyle)
        .Property("autoSize", &T::GetAutoSize, &T::SetAutoSize)
        .Property("fontSizeMin", &T::GetFontSizeMin, &T::SetFontSizeMin)
        .Property("fontSizeMax", &T::GetFontSizeMax, &T::SetFontSizeMax)
        .Property("alignment", &T::GetAlignment, &T::SetAlignment)
        .Property("wrap", &T::GetWrap, &T::SetWrap)
        .Property("overflow", &T::GetOverflow, &T::SetOverflow)
        .Property("lineSpacing", &T::GetLineSpacing, &T::SetLineSpacing)
        .Property("kerning", &T::GetKerning, &T::SetKerning)
        .Property("richText", &T::GetRichText, &T::SetRichText)
        .Property("parseControlCharacters", &T::GetParseControlCharacters, &T::SetParseControlCharacters)
        .Property("sprites", &T::GetSprites, &T::SetSprites)
        .Property("useMaxVisibleDescender", &T::GetUseMaxVisibleDescender, &T::SetUseMaxVisibleDescender)
        .Property("outlineWidth", &T::GetOutlineWidth, &T::SetOutlineWidth)
        .Property("outlineColor", &T::GetOutlineColor, &T::SetOutlineColor)
        .Property("shadowColor", &T::GetShadowColor, &T::SetShadowColor)
        .Property("shadowOffset", &T::GetShadowOffset, &T::SetShadowOffset)
        .Property("shadowSoftness", &T::GetShadowSoftness, &T::SetShadowSoftness);
}

}  // namespace Engine
