/*
 * Checks a list of fonts when it is loaded and finds the one for a wanted size by binary search.
 */
#include "ui/widgets/text/font_group.h"

#include <algorithm>

namespace Quorbit::Ui {

void FontGroup::Describe(Base::TypeBuilder<FontGroup>& type) {
    type.Extends<VantleScriptableObject>().Field("fontsBySize", &FontGroup::fontsBySize, Base::Required);
}

void FontGroup::OnAfterDeserialise() {
    VantleScriptableObject::OnAfterDeserialise();
    // The smallest and largest fonts are read from the two ends of the list, which an empty one
    // does not have.
    if (fontsBySize.empty()) throw Base::FormatError("a font group needs at least one font");
    for (const auto& font : fontsBySize)
        if (!font) throw Base::FormatError("a font group cannot hold an empty font");
}

// The search needs ascending sizes. With fonts of 12, 24 and 48, size 10 gives 12, 20 gives 24 and
// 60 gives 48.
Engine::Handle<Engine::Font> FontGroup::GetBestFontForSize(int fontSize) const {
    if (GetSmallestFont()->GetFontSize() >= fontSize) return GetSmallestFont();
    // The first font not smaller than the size: an exact match, or the next larger one.
    const auto found = std::ranges::lower_bound(fontsBySize, fontSize, std::less{},
                                                [](const auto& font) { return font->GetFontSize(); });
    return found == fontsBySize.end() ? GetLargestFont() : *found;
}

}  // namespace Quorbit::Ui
