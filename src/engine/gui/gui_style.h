#pragma once

#include <memory>
#include <string>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/text/text_style.h"

namespace Engine {

class PixelBuffer;

/// What a control shows: a text, an image before it, or both.
struct GuiContent {
    /// Shows nothing.
    static const GuiContent none;

    GuiContent() = default;
    explicit GuiContent(std::string text, std::shared_ptr<const PixelBuffer> image = nullptr)
        : text(std::move(text)), image(std::move(image)) {}

    std::string text;
    std::shared_ptr<const PixelBuffer> image;

    bool operator==(const GuiContent&) const = default;
};

/// Room between a control's edge and what it shows, in pixels.
struct GuiSpacing {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    bool operator==(const GuiSpacing&) const = default;
};

/// The colours of a control in one state. A clear background draws none.
struct GuiStyleState {
    Base::Color background = Base::Color::Clear;
    Base::Color textColor = Base::Color::White;

    bool operator==(const GuiStyleState&) const = default;
};

/// How a control looks. Rectangles are in pixels from the top left of the screen, with y down.
class GuiStyle {
public:
    std::string name;
    GuiStyleState normal;
    /// While the pointer is over it.
    GuiStyleState hover;
    /// While a finger that began on it is down.
    GuiStyleState active;
    /// A toggle that is on.
    GuiStyleState onNormal;
    GuiSpacing padding;
    float fontSize = 16.0f;
    TextAlignment alignment = TextAlignment::TopLeft;
    bool wordWrap = false;
    /// A toggle's box, drawn at the left of its padding; 0 draws none.
    float checkSize = 0.0f;

    /// The room that the content needs, padding included, on one line.
    Base::Vec2 CalcSize(const GuiContent& content) const;

    bool operator==(const GuiStyle&) const = default;
};

/// A wish about a control's size, for layouts that read them.
struct GuiLayoutOption {
    enum class Kind { Width, Height, MinWidth, MaxWidth, MinHeight, MaxHeight, ExpandWidth, ExpandHeight };

    Kind kind = Kind::Width;
    /// Pixels, or 0 and 1 for the expanding kinds.
    float value = 0.0f;

    bool operator==(const GuiLayoutOption&) const = default;
};

/// The styles of the controls.
struct GuiSkin {
    /// The skin that the GUI draws with.
    static const GuiSkin& GetDefault();

    GuiStyle box;
    GuiStyle button;
    GuiStyle label;
    GuiStyle toggle;
};

}  // namespace Engine
