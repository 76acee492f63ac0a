// Rich text never fails: any text gives characters, whichever options read it.
#include "engine/text/markup.h"
#include "fuzz_support.h"

// Spends the first byte on the options and parses the rest as markup, then traps if a character's
// sprite index is neither NoSprite nor inside the sprites list.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Engine::MarkupOptions options;
    options.richText = (data[0] & 1) != 0;
    options.parseControlCharacters = (data[0] & 2) != 0;
    // Bits 2 and 3 pick the style: a first byte of 13 gives rich text, no control characters and
    // style 3.
    options.style = static_cast<Engine::FontStyle>((data[0] >> 2) & 3);
    Engine::StyledText styled;
    Engine::ParseMarkup(Fuzz::AsText(data + 1, size - 1), options, styled);
    for (const Engine::StyledCharacter& character : styled.characters) {
        if (character.sprite != Engine::StyledCharacter::NoSprite &&
            (character.sprite < 0 || static_cast<std::size_t>(character.sprite) >= styled.sprites.size()))
            __builtin_trap();
    }
    (void)Engine::ToPlainText(styled);
    return 0;
}
