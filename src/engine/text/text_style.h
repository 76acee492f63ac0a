#pragma once

#include "base/enum_names.h"

namespace Engine {

/// Where in its rectangle a text sits.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
DESCRIBE_ENUM(TextAlignment, TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight)

/// What becomes of lines below a text's rectangle.
enum class TextOverflow { Overflow, Truncate };
DESCRIBE_ENUM(TextOverflow, Overflow, Truncate)

/// Bold and Italic are flags.
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
DESCRIBE_ENUM(FontStyle, Normal, Bold, Italic, BoldAndItalic)

constexpr bool HasStyle(FontStyle style, FontStyle wanted) {
    return (static_cast<int>(style) & static_cast<int>(wanted)) != 0;
}

}  // namespace Engine
