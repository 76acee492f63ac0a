#pragma once

#include <vector>

#include "engine/text/font.h"
#include "framework/runtime/objects/vantle_scriptable_object.h"

namespace Quorbit::Ui {

/// Fonts of one look, drawn best at different sizes: a text that must shrink or grow picks the one nearest its size.
class FontGroup : public VantleScriptableObject {
public:
    static void Describe(Base::TypeBuilder<FontGroup>& type);

    /// Ordered by their own size, smallest first.
    const std::vector<Engine::Handle<Engine::Font>>& GetFonts() const { return fontsBySize; }
    Engine::Handle<Engine::Font> GetSmallestFont() const { return fontsBySize.front(); }
    Engine::Handle<Engine::Font> GetLargestFont() const { return fontsBySize.back(); }

    /// The font made for that size, or else the next larger one, or else the largest.
    Engine::Handle<Engine::Font> GetBestFontForSize(int fontSize) const;
    static int FontSizeComparer(int fontSize, const Engine::Font& font) { return fontSize - font.GetFontSize(); }

protected:
    void OnAfterDeserialise() override;

private:
    std::vector<Engine::Handle<Engine::Font>> fontsBySize;
};

}  // namespace Quorbit::Ui
