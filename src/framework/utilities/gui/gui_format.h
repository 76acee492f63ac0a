/*
 * Describes how a GUI element looks and how much room it takes. A GuiFormat bundles content, an
 * optional style, padding and optional size limits; its other constructors delegate to the one
 * that takes all four parts, filling in defaults for what is left out. Padding is added to a
 * measured size, while the limits clamp one. The layout variant adds a list of options and leaves
 * the rest to its base.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/maths.h"
#include "engine/gui/gui_style.h"

namespace Quorbit::Gui {

/// Room around an element, in pixels.
struct GuiPadding {
    static const GuiPadding zero;

    // The order of the fields matters to brace initialisers: {1, 0, 1, 0} sets top and bottom, not
    // left and right.
    float top = 0.0f;
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;

    Base::Vec2 GetTopLeft() const { return {left, top}; }
    Base::Vec2 GetBottomRight() const { return {right, bottom}; }
    Base::Vec2 GetSize() const { return {left + right, top + bottom}; }
    Base::Vec2 CalculatePaddedSize(Base::Vec2 size) const { return size + GetSize(); }

    bool operator==(const GuiPadding&) const = default;
};

// Defined out here because the struct is incomplete inside its own body, where a constexpr member
// of its own type cannot be initialised.
inline constexpr GuiPadding GuiPadding::zero{};

/// Limits on an element's size. A limit of 0 or below is none.
class GuiAlignment {
public:
    GuiAlignment() = default;
    GuiAlignment(Base::Vec2 minSize, Base::Vec2 maxSize) : minSize(minSize), maxSize(maxSize) {}

    // Equal minimum and maximum pin the width, and the zeros leave the height free. A width of 0
    // pins nothing, since 0 means no limit.
    static GuiAlignment FixedWidth(float width) { return {{width, 0}, {width, 0}}; }
    static GuiAlignment FixedHeight(float height) { return {{0, height}, {0, height}}; }
    static GuiAlignment FixedSize(float size) { return FixedSize(Base::Vec2(size)); }
    static GuiAlignment FixedSize(float horizontalSize, float verticalSize) {
        return FixedSize(Base::Vec2(horizontalSize, verticalSize));
    }
    static GuiAlignment FixedSize(Base::Vec2 size) { return {size, size}; }

    float CalculateWidth(float width) const { return Limit(width, minSize.x, maxSize.x); }
    float CalculateHeight(float height) const { return Limit(height, minSize.y, maxSize.y); }

    Base::Vec2 minSize{0.0f};
    Base::Vec2 maxSize{0.0f};

private:
    static float Limit(float value, float minimum, float maximum);
};

/// What an element shows and how: its content, its style (none takes the element's own), padding and size limits.
class GuiFormat {
public:
    // Used by the constructors that take no padding, so a format made from a plain text is padded
    // while `blank` and its siblings are not.
    static const GuiPadding defaultPadding;
    /// No style, so no box behind a group.
    static const GuiFormat blank;
    // The skin's styles. These four have zero padding.
    static const GuiFormat box;
    static const GuiFormat button;
    static const GuiFormat label;

    GuiFormat(Engine::GuiContent content, std::optional<Engine::GuiStyle> style, GuiPadding padding,
              std::optional<GuiAlignment> alignment)
        : content(std::move(content)), style(std::move(style)), padding(padding), alignment(std::move(alignment)) {}
    GuiFormat(std::string text, std::optional<Engine::GuiStyle> style, GuiPadding padding,
              std::optional<GuiAlignment> alignment)
        : GuiFormat(Engine::GuiContent(std::move(text)), std::move(style), padding, std::move(alignment)) {}
    explicit GuiFormat(std::optional<Engine::GuiStyle> style)
        : GuiFormat(Engine::GuiContent::none, std::move(style), defaultPadding, std::nullopt) {}
    GuiFormat(Engine::GuiContent content, std::optional<Engine::GuiStyle> style)
        : GuiFormat(std::move(content), std::move(style), defaultPadding, std::nullopt) {}
    GuiFormat(std::string label, std::optional<Engine::GuiStyle> style)
        : GuiFormat(Engine::GuiContent(std::move(label)), std::move(style)) {}
    // NOLINTBEGIN(google-explicit-constructor): a text or a content stands for a format without a style.
    GuiFormat(std::string label) : GuiFormat(std::move(label), std::nullopt) {}
    // Needed for string literals: going from literal to string to GuiFormat would take two
    // user-defined conversions, and the language applies only one implicitly. The pointer must not
    // be null.
    GuiFormat(const char* label) : GuiFormat(std::string(label)) {}
    GuiFormat(Engine::GuiContent content) : GuiFormat(std::move(content), std::nullopt) {}
    // NOLINTEND(google-explicit-constructor)

    bool HasStyle() const { return style.has_value(); }
    bool HasContent() const { return content != Engine::GuiContent::none; }
    Base::Vec2 CalculatePaddedSize(Base::Vec2 size) const { return padding.CalculatePaddedSize(size); }

    Engine::GuiContent content;
    std::optional<Engine::GuiStyle> style;
    GuiPadding padding;
    // None differs from an alignment without limits: a horizontal group stretches an element with
    // none over the rest of the row, but gives the other its measured width.
    std::optional<GuiAlignment> alignment;
};

// One pixel above and one below: content 20 high takes 22, and its width is unchanged.
inline constexpr GuiPadding GuiFormat::defaultPadding{1, 0, 1, 0};

/// A format that also carries layout options, for layouts that read them.
class GuiFormatLayout : public GuiFormat {
public:
    using Options = std::vector<Engine::GuiLayoutOption>;

    GuiFormatLayout() : GuiFormat(Engine::GuiContent::none) {}
    // NOLINTBEGIN(google-explicit-constructor)
    GuiFormatLayout(Engine::GuiContent content) : GuiFormat(std::move(content)) {}
    GuiFormatLayout(std::string text) : GuiFormat(std::move(text)) {}
    // Repeated from the base because constructors are not inherited without a using-declaration.
    GuiFormatLayout(const char* text) : GuiFormat(text) {}
    // NOLINTEND(google-explicit-constructor)
    GuiFormatLayout(Engine::GuiContent content, std::optional<Engine::GuiStyle> style)
        : GuiFormat(std::move(content), std::move(style)) {}
    GuiFormatLayout(Engine::GuiContent content, std::optional<Engine::GuiStyle> style, Options options)
        : GuiFormat(std::move(content), std::move(style)), options(std::move(options)) {}
    GuiFormatLayout(std::string text, std::optional<Engine::GuiStyle> style)
        : GuiFormat(std::move(text), std::move(style)) {}
    GuiFormatLayout(std::string text, std::optional<Engine::GuiStyle> style, Options options)
        : GuiFormat(std::move(text), std::move(style)), options(std::move(options)) {}

    // Empty unless a constructor was given some.
    Options options;
};

}  // namespace Quorbit::Gui
