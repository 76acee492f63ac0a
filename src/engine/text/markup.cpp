/*
 * Turns marked-up UTF-8 into a flat list of characters that each carry their complete style.
 * Parser walks the text once: ReadTag tries for a tag, Apply changes the current style, and Append
 * stamps that style on the next character. Anything that Apply refuses is read again as ordinary
 * text. ToPlainText goes the other way and keeps only the characters.
 */
#include "engine/text/markup.h"

#include <algorithm>

#include "base/number_format.h"
#include "base/text.h"

namespace Engine {
namespace {

// Counts the angle brackets. It also bounds the search for '>' at each '<', so a long text full of
// '<' stays cheap to read.
constexpr std::size_t LongestTag = 128;
constexpr float LargestSize = 10000.0f;
// Unicode's object replacement character, which holds a sprite's place in the list.
constexpr char32_t ObjectCharacter = 0xFFFC;

// Takes off one matching pair of quotes. The length check keeps a lone quote from counting as both
// ends.
std::string_view Unquote(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

/// "75%" of the text's size, "+4" or "-4" from it, or "40" outright.
std::optional<RelativeSize> ParseSize(std::string_view text) {
    const bool isPercentage = text.ends_with('%');
    const std::optional<float> number = Base::ParseFloat(text.substr(0, text.size() - (isPercentage ? 1 : 0)));
    // Written as a negated <= so that NaN is refused as well.
    if (!number || !(std::abs(*number) <= LargestSize)) return std::nullopt;
    if (isPercentage) return RelativeSize{*number / 100, 0.0f};
    // A sign keeps the text's size and adds to it; without one the scale is 0 and the offset is
    // the whole size. At a font size of 32, "75%" resolves to 24, "+4" to 36 and "40" to 40.
    return RelativeSize{text.starts_with('+') || text.starts_with('-') ? 1.0f : 0.0f, *number};
}

/// "#7f"
std::optional<float> ParseAlpha(std::string_view text) {
    if (text.size() != 3 || !text.starts_with('#')) return std::nullopt;
    // Borrows the colour parser by putting black in front: "#7f" becomes "#0000007f", with an
    // alpha of 127/255, about 0.5.
    const std::optional<Base::Color> color = Base::ParseColor("#000000" + std::string(text.substr(1)));
    return color ? std::optional(color->a) : std::nullopt;
}

// Holds the style in force while reading. Sizes and colours are stacks, so that a closing tag
// returns to the enclosing value; bold and italic need only a depth.
class Parser {
public:
    Parser(const MarkupOptions& markupOptions, StyledText& target) : options(markupOptions), result(target) {}

    void Read(std::string_view text) {
        for (std::size_t offset = 0; offset < text.size();) {
            const std::string_view rest = text.substr(offset);
            if (const std::size_t length = ReadTag(rest)) {
                offset += length;
            } else if (options.parseControlCharacters && (rest.starts_with("\\n") || rest.starts_with("\\t"))) {
                Append(rest[1] == 'n' ? U'\n' : U'\t');
                // DecodeNext moves the offset itself, which is why this branch adds nothing.
                // Control characters other than line break and tab are consumed here without being
                // appended.
                offset += 2;
            } else if (const char32_t code = Base::DecodeNext(text, offset); code >= U' ' || IsLayoutCode(code)) {
                Append(code);
            }
        }
    }

private:
    static bool IsLayoutCode(char32_t code) { return code == U'\n' || code == U'\t'; }

    /// The length of the tag that `text` starts with; 0 when it starts with none.
    std::size_t ReadTag(std::string_view text) {
        if (!options.richText || !text.starts_with('<')) return 0;
        const std::size_t end = text.substr(0, LongestTag).find('>');
        if (end == std::string_view::npos) return 0;

        const std::string_view tag = text.substr(1, end - 1);
        const std::size_t equals = tag.find('=');
        // Texts are upper-cased for display with their tags in them.
        const std::string name = Base::ToLower(tag.substr(0, equals));
        // Tags with and without a value go to different overloads, so "<size>" and "<br=1>" are
        // both unknown and appear as written.
        const bool known =
            equals == std::string_view::npos ? Apply(name) : Apply(name, Unquote(tag.substr(equals + 1)));
        // For "<b>" the '>' is at 2, so 3 characters are skipped.
        return known ? end + 1 : 0;
    }

    bool Apply(std::string_view name) {
        if (name == "br") {
            Append(U'\n');
        } else if (name == "b" || name == "/b") {
            // Stopping at 0 keeps a stray closing tag from cancelling the next opening one.
            boldDepth = std::max(0, boldDepth + (name == "b" ? 1 : -1));
        } else if (name == "i" || name == "/i") {
            italicDepth = std::max(0, italicDepth + (name == "i" ? 1 : -1));
        } else if (name == "/size") {
            // With nothing to close, the tag is still recognised and so stays hidden.
            if (!sizes.empty()) sizes.pop_back();
        } else if (name == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else {
            return false;
        }
        return true;
    }

    bool Apply(std::string_view name, std::string_view value) {
        if (name == "size") return Push(sizes, ParseSize(value));
        if (name == "color") return Push(colors, Base::ParseColor(Base::ToLower(value)));
        if (name == "alpha") {
            const std::optional<float> parsed = ParseAlpha(value);
            // Alpha has no stack and no closing tag: a value holds until the next valid one. A bad
            // value leaves it unchanged.
            alpha = parsed.value_or(alpha);
            return parsed.has_value();
        }
        // The name is everything before the '=', hence the space in it.
        if (name == "sprite name") return !value.empty() && AppendSprite({.name = std::string(value)});
        if (name == "sprite" || name == "sprite index") {
            const std::optional<int> index = Base::ParseInt(value);
            return index && AppendSprite({.index = *index});
        }
        return false;
    }

    // A value that did not parse leaves the stack alone, and the false result makes the tag show
    // as text.
    template <class T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    void Append(char32_t code) {
        result.characters.push_back({.code = code,
                                     .size = sizes.empty() ? RelativeSize() : sizes.back(),
                                     .color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                                     .alpha = alpha,
                                     .bold = boldDepth > 0 || HasStyle(options.style, FontStyle::Bold),
                                     .italic = italicDepth > 0 || HasStyle(options.style, FontStyle::Italic)});
    }

    bool AppendSprite(InlineSprite sprite) {
        Append(ObjectCharacter);
        // Taken before the push, the size is the index that the new sprite is about to get.
        result.characters.back().sprite = static_cast<int>(result.sprites.size());
        result.sprites.push_back(std::move(sprite));
        return true;
    }

    const MarkupOptions& options;
    StyledText& result;
    std::vector<RelativeSize> sizes;
    std::vector<Base::Color> colors;
    float alpha = 1.0f;
    int boldDepth = 0;
    int italicDepth = 0;
};

}  // namespace

// Clearing first lets a result be passed in again, and a vector keeps its capacity when cleared.
void ParseMarkup(std::string_view text, const MarkupOptions& options, StyledText& result) {
    result.characters.clear();
    result.sprites.clear();
    Parser(options, result).Read(text);
}

std::string ToPlainText(const StyledText& text) {
    std::string plain;
    for (const StyledCharacter& character : text.characters) {
        // Sprites are left out, or their placeholder character would end up in the text.
        if (character.sprite == StyledCharacter::NoSprite) Base::AppendUtf8(plain, character.code);
    }
    return plain;
}

}  // namespace Engine
