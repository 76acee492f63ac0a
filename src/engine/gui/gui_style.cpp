/*
 * Builds the GUI's default skin and measures the room that a control's content needs. The skin is
 * made on the first request and then shared as a constant. Measuring follows the order in which
 * content is shown, image first, and adds the style's padding last.
 */
#include "engine/gui/gui_style.h"

#include <algorithm>

#include "engine/render/pixel_buffer.h"
#include "engine/text/text_generator.h"

namespace Engine {

const GuiContent GuiContent::none;

namespace {

/// Between an image and the text after it.
constexpr float ImageGap = 4.0f;

GuiStyle MakeStyle(std::string name, GuiSpacing padding, TextAlignment alignment) {
    GuiStyle style;
    style.name = std::move(name);
    style.padding = padding;
    style.alignment = alignment;
    // The other states are copies of normal as it stands here, so a background given to normal
    // later does not reach them and has to be set for each state.
    style.hover = style.active = style.onNormal = style.normal;
    return style;
}

GuiSkin MakeDefaultSkin() {
    GuiSkin skin;
    skin.box = MakeStyle("box", {6, 6, 6, 6}, TextAlignment::Top);
    skin.box.normal.background = skin.box.hover.background = skin.box.active.background = {0.1f, 0.1f, 0.12f, 0.85f};

    skin.button = MakeStyle("button", {8, 8, 6, 6}, TextAlignment::Centre);
    skin.button.normal.background = skin.button.onNormal.background = {0.32f, 0.34f, 0.38f, 1};
    skin.button.hover.background = {0.42f, 0.44f, 0.5f, 1};
    skin.button.active.background = {0.2f, 0.22f, 0.26f, 1};

    skin.label = MakeStyle("label", {2, 2, 3, 3}, TextAlignment::TopLeft);
    skin.label.wordWrap = true;

    skin.toggle = MakeStyle("toggle", {24, 2, 4, 4}, TextAlignment::Left);
    skin.toggle.checkSize = 16;
    skin.toggle.normal.background = skin.toggle.hover.background = skin.toggle.active.background = Base::Color::Clear;
    return skin;
}

}  // namespace

const GuiSkin& GuiSkin::GetDefault() {
    static const GuiSkin skin = MakeDefaultSkin();
    return skin;
}

Base::Vec2 GuiStyle::CalcSize(const GuiContent& content) const {
    TextSettings settings;
    settings.layout.fontSize = fontSize;
    settings.layout.wrap = false;
    TextGenerator generator;
    // An infinite width together with wrap off measures on one line, even for a style with
    // wordWrap.
    Base::Vec2 size = content.text.empty() ? Base::Vec2(0) : generator.Measure(content.text, settings, Base::Infinity);
    if (content.image && content.image->GetHeight() > 0) {
        // The image is scaled to the text's height, or to fontSize if that is larger. With no text
        // and a font size of 16, an image of 64 by 32 takes 32 by 16, and the button's padding
        // makes that 48 by 28.
        const float height = std::max(size.y, fontSize);
        size.x +=
            height * static_cast<float>(content.image->GetWidth()) / static_cast<float>(content.image->GetHeight()) +
            (content.text.empty() ? 0.0f : ImageGap);
        size.y = height;
    }
    return size + Base::Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

}  // namespace Engine
