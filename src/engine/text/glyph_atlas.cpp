/*
 * Places glyph pictures left to right on shelves and starts a new shelf or page when one is full.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>

namespace Engine {
namespace {

/// Keeps filtering from reaching into the next picture.
constexpr int Gap = 1;

}  // namespace

GlyphAtlas::Place GlyphAtlas::Add(const PixelBuffer& picture) {
    const Base::Vec2i size(picture.GetWidth(), picture.GetHeight());
    // With pictures 500 wide and 40 high, the first two start at x = 0 and 501; the third would
    // end at 1502, so it opens a shelf at y = 41.
    if (cursor.x + size.x > PageSize) {
        cursor = {0, cursor.y + shelfHeight + Gap};
        shelfHeight = 0;
    }
    if (!page || cursor.y + size.y > PageSize) {
        // Only the atlas lets go of the full page; each Place still shares ownership of its own.
        page = std::make_shared<PixelBuffer>(PageSize, PageSize, PixelFormat::Single);
        cursor = {0, 0};
        shelfHeight = 0;
    }

    page->Paste(picture, cursor.x, cursor.y);
    const auto toUv = [](Base::Vec2i pixel) { return Base::Vec2(pixel) / static_cast<float>(PageSize); };
    const Base::Rect uv = Base::Rect::FromMinMax(toUv(cursor), toUv(cursor + size));
    cursor.x += size.x + Gap;
    shelfHeight = std::max(shelfHeight, size.y);
    return {page, uv};
}

}  // namespace Engine
