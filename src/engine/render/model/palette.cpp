/*
 * Parses the palette's texts into colours as they are set, so a lookup by name only has to search
 * a map.
 */
#include "engine/render/model/palette.h"

#include "engine/core/resources.h"

namespace Engine {

void Palette::Describe(Base::TypeBuilder<Palette>& type) {
    type.Extends<Asset>().Shorthand("colors", &Palette::SetColors);
}

std::optional<Base::Color> Palette::Find(std::string_view text) {
    // A text with a leading '#' skips the palette altogether, so such colours need no loaded
    // asset.
    if (const Handle<Palette> palette = text.starts_with('#') ? nullptr : GetResources().Load<Palette>("palette"))
        if (const Base::Color* color = palette->colors.Find(text)) return *color;
    // Names that the palette lacks end up here too.
    return Base::ParseColor(text);
}

void Palette::SetColors(const Base::OrderedMap<std::string, std::string>& texts) {
    for (const auto& [name, text] : texts) {
        const std::optional<Base::Color> color = Base::ParseColor(text);
        if (!color) throw Base::FormatError("\"{}\": \"{}\" is not a colour", name, text);
        colors.Set(name, *color);
    }
}

}  // namespace Engine
