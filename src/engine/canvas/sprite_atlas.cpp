/*
 * Packs pictures into a shared page in rows, the shelves, and hands back the page with the
 * picture's uv rectangle. Add asks Reserve for a cell with room for the gutter and pastes inside
 * it; when none is left, it goes on with a new page. A replaced page lives on only through the
 * regions that hold it.
 */
#include "engine/canvas/sprite_atlas.h"

#include <algorithm>

namespace Engine {

namespace {

/// Each picture's edge is repeated this far around it, so that filtering never reaches a neighbour.
constexpr int Gutter = 1;

void PasteWithGutter(PixelBuffer& page, const PixelBuffer& picture, Base::Vec2i at) {
    const int lastColumn = picture.GetWidth() - 1;
    const int lastRow = picture.GetHeight() - 1;
    page.Paste(picture, at.x, at.y);
    for (int x = 0; x <= lastColumn; ++x) {
        page.SetPixel(at.x + x, at.y - Gutter, picture.GetPixel(x, 0));
        page.SetPixel(at.x + x, at.y + lastRow + Gutter, picture.GetPixel(x, lastRow));
    }
    // These rows run from the gutter above to the gutter below and read from the page, not the
    // picture, so the corners are filled too. The loop above must therefore come first.
    for (int y = at.y - Gutter; y <= at.y + lastRow + Gutter; ++y) {
        page.SetPixel(at.x - Gutter, y, page.GetPixel(at.x, y));
        page.SetPixel(at.x + lastColumn + Gutter, y, page.GetPixel(at.x + lastColumn, y));
    }
}

}  // namespace

SpriteAtlas::Region SpriteAtlas::Add(PixelBuffer picture) {
    const Base::Vec2i size{picture.GetWidth(), picture.GetHeight()};
    if (std::max(size.x, size.y) > LargestPacked) return {std::make_shared<PixelBuffer>(std::move(picture))};

    // The largest picture, 640 pixels, needs a cell of 642, so the second Reserve, on an empty
    // page, finds room.
    std::optional<Base::Vec2i> cell = page ? Reserve(size + 2 * Gutter) : std::nullopt;
    if (!cell) {
        page = std::make_shared<PixelBuffer>(PageSize, PageSize);
        shelves.clear();
        cell = Reserve(size + 2 * Gutter);
    }
    const Base::Vec2i at = cell.value() + Gutter;
    PasteWithGutter(*page, picture, at);
    return {page, Base::Vec4(at, at + size) / static_cast<float>(PageSize)};
}

// The shelves can stay as they are, because Add clears them when it finds no page.
void SpriteAtlas::Restart() {
    page.reset();
    ++generation;
}

std::optional<Base::Vec2i> SpriteAtlas::Reserve(Base::Vec2i size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= size.y && shelf.usedWidth + size.x <= PageSize;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    // A shelf over half as tall again wastes too much: a cell 40 high accepts a shelf of 60, but
    // for one of 61 it opens a new shelf. Once the page has no height left for that, the taller
    // shelf is used after all.
    const bool wasteful = !best || best->height > size.y + size.y / 2;
    if (wasteful && top + size.y <= PageSize) best = &shelves.emplace_back(Shelf{top, size.y});
    if (!best) return std::nullopt;

    best->usedWidth += size.x;
    return Base::Vec2i(best->usedWidth - size.x, best->y);
}

}  // namespace Engine
