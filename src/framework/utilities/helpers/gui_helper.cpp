/*
 * Draws white text in boxes, either across the screen or above a point in the world. Both start
 * from a copy of the skin's box style, so their changes to it do not reach other users of the
 * skin.
 */
#include "framework/utilities/helpers/gui_helper.h"

#include "engine/core/machine/screen.h"
#include "engine/gui/gui.h"
#include "engine/render/camera.h"

namespace Quorbit::Helper::GuiHelper {

namespace {

struct ScreenRect {
    Base::Rect rect{0, 0, static_cast<float>(Engine::Shared<Engine::Screen>().GetWidth()),
                    static_cast<float>(Engine::Shared<Engine::Screen>().GetHeight())};
};

Engine::GuiStyle WhiteTextBox(Engine::TextAlignment alignment) {
    Engine::GuiStyle style = Engine::Gui::GetSkin().box;
    style.alignment = alignment;
    // Text colour is kept per state, so setting just the normal one could let it change under the
    // pointer.
    for (Engine::GuiStyleState* state : {&style.normal, &style.hover, &style.active, &style.onNormal}) {
        state->textColor = Base::Color::White;
    }
    return style;
}

}  // namespace

const Base::Rect& GetScreenRect() {
    return Engine::Shared<ScreenRect>().rect;
}

void RenderGuiFullscreenMessage(const std::string& message, float fontSize) {
    Engine::GuiStyle style = WhiteTextBox(Engine::TextAlignment::Centre);
    style.fontSize = fontSize;
    Engine::Gui::Box(GetScreenRect(), Engine::GuiContent(message), style);
}

void RenderGuiMessageAboveObject(const std::string& text, Base::Vec3 objectWorldPosition) {
    const Engine::Handle<Engine::Camera> camera = Engine::Camera::GetMain();
    if (!camera) return;
    const Engine::GuiStyle style = WhiteTextBox(Engine::TextAlignment::TopLeft);
    const Engine::GuiContent content(text);
    const Base::Vec2 size = style.CalcSize(content);
    const Base::Vec3 onScreen = camera->WorldToScreenPoint(objectWorldPosition);
    // Read afresh, since the shared screen rectangle keeps its first size.
    const float screenHeight = static_cast<float>(Engine::Shared<Engine::Screen>().GetHeight());
    // Screen points count y upwards and the GUI counts it downwards. With height 1080, a point at
    // (500, 300) and a text of 100 by 20, the box starts at (450, 760) and ends at y 780, which is
    // 1080 - 300.
    Engine::Gui::Box({onScreen.x - size.x / 2, screenHeight - onScreen.y - size.y, size.x, size.y}, content, style);
}

}  // namespace Quorbit::Helper::GuiHelper
