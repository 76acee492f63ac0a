#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "engine/text/text_style.h"

namespace Engine {

/// A size in terms of the text's own, which auto-sizing may still change.
struct RelativeSize {
    float scale = 1.0f;
    float offset = 0.0f;

    float Resolve(float fontSize) const { return std::max(0.0f, fontSize * scale + offset); }
};

struct StyledCharacter {
    static constexpr int NoSprite = -1;

    char32_t code = 0;
    RelativeSize size;
    /// None takes the text's colour.
    std::optional<Base::Color> color;
    float alpha = 1.0f;
    bool bold = false;
    bool italic = false;
    /// An index into `StyledText::sprites`.
    int sprite = NoSprite;
};

/// A picture among the characters, asked for by name or else by index.
struct InlineSprite {
    std::string name;
    int index = 0;
    /// Width over height. It is 0, and the sprite takes no room, until the picture has been found.
    float aspect = 0.0f;
};

struct StyledText {
    std::vector<StyledCharacter> characters;
    std::vector<InlineSprite> sprites;
};

struct MarkupOptions {
    /// Obeys <b>, <i>, <size=…>, <color=…>, <alpha=#…>, <br> and <sprite …>.
    bool richText = true;
    /// Reads a backslash before `n` or `t` as a line break or a tab.
    bool parseControlCharacters = false;
    FontStyle style = FontStyle::Normal;

    bool operator==(const MarkupOptions&) const = default;
};

/// Never fails: a tag that makes no sense is shown as written, and broken UTF-8 as replacement characters.
/// Reuses the memory of `result`.
void ParseMarkup(std::string_view text, const MarkupOptions& options, StyledText& result);

/// The characters that a reader sees, without tags or sprites.
std::string ToPlainText(const StyledText& text);

}  // namespace Engine
