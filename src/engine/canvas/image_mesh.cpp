/*
 * Builds the quads of an image and maps points of its rectangle back to sprite pixels. Simple and
 * filled images share one drawing area, and a fill cuts pieces out of it. Sliced and tiled images
 * split each axis into `Bands`, which `AddGrid` then crosses into columns and rows. Areas, UVs,
 * borders and padding are all a `Vec4` with the near or lower values in x and y and the far ones
 * in z and w, so `axis` and `axis + 2` are the two ends of one axis.
 */
#include "engine/canvas/image_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

using Base::Vec2;
using Base::Vec4;

// Smaller fills draw nothing, and a sector this close to full is drawn whole.
constexpr float SmallestFill = 0.001f;
constexpr int MaxQuads = ImageMesh::MaxVertices / 4;
const Vec4 WholeArea{0.0f, 0.0f, 1.0f, 1.0f};

/// Bottom left, top left, top right, bottom right.
using Corners = std::array<Vec2, 4>;

Vec2 MinOf(Vec4 edges) {
    return {edges.x, edges.y};
}

Vec2 MaxOf(Vec4 edges) {
    return {edges.z, edges.w};
}

// `Sweep` and `GetSector` do index arithmetic modulo 4 on this clockwise order, so it must not
// change.
Corners CornersOf(Vec4 edges) {
    return {MinOf(edges), Vec2(edges.x, edges.w), MaxOf(edges), Vec2(edges.z, edges.y)};
}

/// Adds the part of a quad whose corners are given as fractions of it.
void AddPart(DrawList& mesh, const DrawStyle& style, Vec4 area, Vec4 uv, Rgba8 color, const Corners& part) {
    std::array<DrawVertex, 4> vertices;
    // Position and UV are interpolated by the same fraction, so a part shows its own piece of the
    // sprite instead of squeezing the whole sprite into it.
    std::ranges::transform(part, vertices.begin(), [&](Vec2 at) {
        return DrawVertex{{glm::mix(MinOf(area), MaxOf(area), at), 0.0f}, glm::mix(MinOf(uv), MaxOf(uv), at), color};
    });
    mesh.AddQuads(style, vertices);
}

/// The rectangle, cut down to the sprite's shape if that is asked for, and without the sprite's padding.
Vec4 GetDrawingArea(const ImageMesh& image, bool preserveAspect) {
    Vec2 min = image.rect.GetMin();
    Vec2 size = image.rect.GetSize();
    // Without a usable sprite size there is no ratio to keep, and the division below would be by
    // zero.
    if (image.spriteSize.x <= 0.0f || image.spriteSize.y <= 0.0f) return {min, min + size};

    if (preserveAspect) {
        const Vec2 scale = size / image.spriteSize;
        const Vec2 fitted = image.spriteSize * std::min(scale.x, scale.y);
        // The pivot shares out the space left over. A 100 by 50 sprite in a 200 by 200 rectangle
        // is fitted to 200 by 100, and a pivot of 0.5 moves it up by 50.
        min += (size - fitted) * image.pivot;
        size = fitted;
    }
    // Not glm::roundEven, which goes through an int that a huge size overflows.
    const Vec2 pixels(Base::Round(image.spriteSize.x), Base::Round(image.spriteSize.y));
    // Padding is counted in sprite pixels: 100 pixels over 200 units make 2 units each, so a
    // padding of 3 takes off 6. The lower limit of 1 covers sizes that round to zero.
    const Vec2 unitsPerPixel = size / glm::max(pixels, 1.0f);
    return {min + MinOf(image.padding) * unitsPerPixel, min + size - MaxOf(image.padding) * unitsPerPixel};
}

/// The borders in the rectangle's units, shrunk where the two of an axis would overlap.
Vec4 GetFittedBorder(const ImageMesh& image) {
    Vec4 border = image.border / image.pixelsPerUnit;
    for (int axis = 0; axis < 2; ++axis) {
        const float size = image.rect.GetSize()[axis];
        const float both = border[axis] + border[axis + 2];
        // Borders of 30 and 10 in a width of 20 are both halved, to 15 and 5, and meet without
        // overlapping. The test for zero keeps a negative size from leading to a division by zero.
        if (both == 0.0f || size >= both) continue;
        border[axis] *= size / both;
        border[axis + 2] *= size / both;
    }
    return border;
}

/// A stretch of one axis and the texture coordinates over it.
struct Strip {
    float from, to, uvFrom, uvTo;
};

/// One axis of a bordered image: the near border, the tiles between, the far border.
struct Bands {
    Strip near, inner, far;
    float tileSize = 0.0f;
    // One tile is the sliced case: the middle is a single stretched piece.
    int tileCount = 1;

    float GetInnerSize() const { return inner.to - inner.from; }

    void StretchTiles(int count) {
        // Callers may pass zero or less after taking off the borders; one tile is always left.
        tileCount = std::max(1, count);
        tileSize = GetInnerSize() / static_cast<float>(tileCount);
    }

    /// -1 is the near border and `tileCount` the far one. The last tile is cut short.
    Strip Get(int index) const {
        if (index < 0) return near;
        if (index >= tileCount) return far;
        const float from = inner.from + static_cast<float>(index) * tileSize;
        const float to = std::min(from + tileSize, inner.to);
        // The UVs are cut by the same share as the tile. With tiles of 10 over an inner stretch
        // from 0 to 25, the third runs from 20 to 25 and shows the first half of its texture.
        const float shown = tileSize > 0.0f ? (to - from) / tileSize : 1.0f;
        return {from, to, inner.uvFrom, Base::LerpUnclamped(inner.uvFrom, inner.uvTo, shown)};
    }
};

// Padding is in the rectangle's units here and moves just the outer edges. The inner edges come
// from the fitted borders alone, so the middle stays where it is.
Bands GetBands(const ImageMesh& image, int axis, Vec4 padding) {
    const Vec4 border = GetFittedBorder(image);
    const Vec4 edges = ToEdges(image.rect);
    const int far = axis + 2;
    const Strip inner{edges[axis] + border[axis], edges[far] - border[far], image.innerUv[axis], image.innerUv[far]};
    return {{edges[axis] + padding[axis], inner.from, image.outerUv[axis], inner.uvFrom},
            inner,
            {inner.to, edges[far] - padding[far], inner.uvTo, image.outerUv[far]},
            inner.to - inner.from};
}

Bands GetTiledBands(const ImageMesh& image, int axis) {
    Bands bands = GetBands(image, axis, Vec4(0.0f));
    // The tile is the part of the sprite between its borders: 64 pixels with borders of 8 give 48
    // at one pixel per unit, and an inner stretch of 100 then takes 3 tiles. A sprite with nothing
    // between its borders keeps the size from `GetBands`, which makes one tile of the whole
    // stretch.
    const float tileSize = (image.spriteSize[axis] - image.border[axis] - image.border[axis + 2]) / image.pixelsPerUnit;
    if (tileSize > 0.0f) bands.tileSize = tileSize;
    bands.tileCount = bands.tileSize > 0.0f ? Base::CeilToInt(bands.GetInnerSize() / bands.tileSize) : 0;
    // A rectangle of negative size would otherwise give a negative count.
    bands.tileCount = std::max(bands.tileCount, 0);
    return bands;
}

bool HasBorder(const ImageMesh& image) {
    return image.border != Vec4(0.0f);
}

void AddGrid(DrawList& mesh, const ImageMesh& image, const Bands& columns, const Bands& rows) {
    const int rim = HasBorder(image) ? 1 : 0;
    for (int column = -rim; column < columns.tileCount + rim; ++column) {
        const bool hollow = !image.fillCenter && column >= 0 && column < columns.tileCount;
        // In a hollow column the step leads from row -1 straight to row `tileCount`, so just the
        // lower and upper borders are drawn. This relies on a rim, and the callers return early or
        // draw one quad when there is no border.
        const int rowStep = hollow ? rows.tileCount + 1 : 1;
        const Strip x = columns.Get(column);
        for (int row = -rim; row < rows.tileCount + rim; row += rowStep) {
            const Strip y = rows.Get(row);
            AddQuad(mesh, image.style, {x.from, y.from, x.to, y.to}, {x.uvFrom, y.uvFrom, x.uvTo, y.uvTo}, image.color);
        }
    }
}

/// Makes the tiles larger when there would be too many; false when it had to.
bool LimitTiles(const ImageMesh& image, Bands& columns, Bands& rows) {
    const int rims = image.fillCenter && HasBorder(image) ? 2 : 0;
    // Counted in doubles, because the product of two large tile counts would overflow an int.
    const double across = static_cast<double>(columns.tileCount) + rims;
    const double up = static_cast<double>(rows.tileCount) + rims;
    // A hollow image is a frame: two rows of `across` quads and two side columns of `up + 2`. With
    // 10 across and 5 up that makes 34.
    const double quads = image.fillCenter ? across * up : (across + up + 2.0) * 2.0;
    if (quads <= MaxQuads) return true;

    const double ratio = std::max(across, 1.0) / std::max(up, 1.0);
    // Solves the count above for the rows while keeping the proportion of columns to rows. If
    // 10000 quads were allowed, a filled image with a ratio of 4 would get 50 rows and 200
    // columns.
    const double fitting = image.fillCenter ? std::sqrt(MaxQuads / ratio) : (MaxQuads - 4) / (2.0 * (1.0 + ratio));
    // A very long, thin image still gets a row, and no more quads in it than are allowed.
    const double longestLine = MaxQuads / (HasBorder(image) ? 3.0 : 1.0);
    const double rowCount = std::clamp(std::floor(fitting), 1.0, longestLine);
    // The border lines were counted in with a filled centre, so they are taken off again to leave
    // the tiles.
    rows.StretchTiles(Base::FloorToInt(rowCount) - rims);
    columns.StretchTiles(Base::FloorToInt(std::min(rowCount * ratio, longestLine)) - rims);
    return false;
}

/// What a hand that is pinned at one corner of a quad has swept, after this share of its quarter turn.
Corners Sweep(Corners quad, int pin, float share, bool clockwise) {
    // Also takes in shares above 1, which `AddFilled` passes for sectors that the hand has already
    // left behind. Near a full quarter turn the tangent would grow without bound.
    if (share > 1.0f - SmallestFill) return quad;
    const Vec2 start = quad[(pin + (clockwise ? 1 : 3)) % 4];
    Vec2& opposite = quad[(pin + 2) % 4];
    Vec2& end = quad[(pin + (clockwise ? 3 : 1)) % 4];

    const float slope = std::tan(share * Base::Pi / 2.0f);
    if (slope <= 1.0f) {
        // Up to half the turn, the hand crosses the edge between the start and opposite corners.
        // Two corners fall on that point, which leaves a triangle: a third of the turn is 30
        // degrees and reaches about 0.58 along the edge.
        end = opposite = glm::mix(start, opposite, slope);
    } else {
        // Past the diagonal, the opposite corner stays and the end corner slides back towards its
        // own place, which it reaches as the slope grows.
        end = glm::mix(end, opposite, 1.0f / slope);
    }
    return quad;
}

/// One quarter turn of a radial fill: its area, the corner it turns about, and its place in the clockwise order.
struct Sector {
    Vec4 area;
    int pin;
    int turn;
};

Sector GetSector(const ImageFill& fill, int index) {
    if (fill.method == FillMethod::Radial90) return {WholeArea, fill.origin, 0};
    if (fill.method == FillMethod::Radial180) {
        // Left, upper, right, lower.
        static const std::array<Vec4, 4> Halves{
            {{0.0f, 0.0f, 0.5f, 1.0f}, {0.0f, 0.5f, 1.0f, 1.0f}, {0.5f, 0.0f, 1.0f, 1.0f}, {0.0f, 0.0f, 1.0f, 0.5f}}};
        // With origin 0 the first sector is the left half, pinned at its bottom right corner, and
        // the second is the right half, pinned at its bottom left: the same point, the middle of
        // the lower edge.
        return {Halves.at((fill.origin + 2 * index) % 4), (index + fill.origin + 3) % 4, index};
    }
    const Vec2 min = CornersOf(WholeArea).at(index) * 0.5f;
    // Each quadrant is pinned at the corner that touches the centre: the bottom left one, index 0,
    // at its top right corner, 2. The origin shifts which quadrant comes first: with 1 it is the
    // bottom right one, as (3 + 1) % 4 is 0.
    return {{min, min + 0.5f}, (index + 2) % 4, (index + fill.origin) % 4};
}

int CountSectors(FillMethod method) {
    return method == FillMethod::Radial90 ? 1 : method == FillMethod::Radial180 ? 2 : 4;
}

Vec4 GetBarArea(const ImageFill& fill) {
    const int axis = fill.method == FillMethod::Horizontal ? 0 : 1;
    Vec4 area = WholeArea;
    if (fill.origin == 0) {
        area[axis + 2] = fill.amount;
    } else {
        // The bar grows from the far end: an amount of 0.3 covers 0.7 to 1.
        area[axis] = 1.0f - fill.amount;
    }
    return area;
}

}  // namespace

void AddQuad(DrawList& mesh, const DrawStyle& style, Vec4 area, Vec4 uv, Rgba8 color) {
    AddPart(mesh, style, area, uv, color, CornersOf(WholeArea));
}

void ImageMesh::AddSimple(DrawList& mesh) const {
    AddQuad(mesh, style, GetDrawingArea(*this, preserveAspect), outerUv, color);
}

void ImageMesh::AddSliced(DrawList& mesh) const {
    // Without borders there is nothing to slice, and the sprite is stretched over the rectangle
    // whatever `preserveAspect` says.
    if (!HasBorder(*this)) return AddQuad(mesh, style, GetDrawingArea(*this, false), outerUv, color);
    const Vec4 margin = padding / pixelsPerUnit;
    AddGrid(mesh, *this, GetBands(*this, 0, margin), GetBands(*this, 1, margin));
}

bool ImageMesh::AddTiled(DrawList& mesh) const {
    // Without a centre just the borders are drawn, so there is nothing to add here. The tile size
    // was not changed, hence true.
    if (!fillCenter && !HasBorder(*this)) return true;
    Bands columns = GetTiledBands(*this, 0);
    Bands rows = GetTiledBands(*this, 1);

    // A repeating texture can do the tiling with one quad, but wrapping repeats the whole texture,
    // so the sprite has to fill all of it.
    if (!HasBorder(*this) && style.texture && style.texture->repeats && outerUv == WholeArea) {
        if (columns.tileCount == 0 || rows.tileCount == 0) return true;
        // A width of 100 with tiles of 40 gives 2.5 repeats, and the UVs run from 0 to 2.5. The
        // check above keeps both tile sizes from being zero.
        const Vec2 repeats = rect.GetSize() / Vec2(columns.tileSize, rows.tileSize);
        AddQuad(mesh, style, ToEdges(rect), innerUv * Vec4(repeats, repeats), color);
        return true;
    }
    const bool keptTileSize = LimitTiles(*this, columns, rows);
    AddGrid(mesh, *this, columns, rows);
    return keptTileSize;
}

void ImageMesh::AddFilled(DrawList& mesh, const ImageFill& fill) const {
    if (fill.amount < SmallestFill) return;
    if (fill.amount >= 1.0f) return AddSimple(mesh);

    const Vec4 area = GetDrawingArea(*this, preserveAspect);
    if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical)
        return AddPart(mesh, style, area, outerUv, color, CornersOf(GetBarArea(fill)));

    const int count = CountSectors(fill.method);
    for (int index = 0; index < count; ++index) {
        const Sector sector = GetSector(fill, index);
        // Filling anticlockwise visits the same sectors in the reverse order.
        const int turnsBefore = fill.clockwise ? sector.turn : count - 1 - sector.turn;
        // A Radial360 fill of 0.6 is 2.4 quarter turns: the first two sectors are whole, the third
        // gets 0.4, and the fourth comes out negative and is skipped.
        const float share = fill.amount * static_cast<float>(count) - static_cast<float>(turnsBefore);
        if (share < SmallestFill) continue;
        AddPart(mesh, style, area, outerUv, color, Sweep(CornersOf(sector.area), sector.pin, share, fill.clockwise));
    }
}

// Expects a point measured from the rectangle's bottom left corner and returns sprite pixels.
Vec2 ImageMesh::MapToSprite(Vec2 point, ImageType type) const {
    const Vec2 size = rect.GetSize();
    if (type == ImageType::Simple || type == ImageType::Filled) return point * spriteSize / size;

    const Vec4 fitted = GetFittedBorder(*this);
    for (int axis = 0; axis < 2; ++axis) {
        float& at = point[axis];
        const float innerStart = fitted[axis];
        const float innerEnd = size[axis] - fitted[axis + 2];
        const float spriteInnerEnd = spriteSize[axis] - border[axis + 2];
        if (at <= innerStart) continue;
        if (at >= innerEnd) {
            // Keeps the distance to the far edge: 195 in a size of 200 becomes 59 in a sprite of
            // 64. Where shrunk borders meet, a point has already gone to one of them, so the
            // middle branches never get an empty stretch.
            at -= size[axis] - spriteSize[axis];
        } else if (type == ImageType::Sliced) {
            // With borders of 8, a sprite of 64 and a size of 200 at one pixel per unit, 100 lies
            // halfway along the middle and maps to 32. Tiled, it lies 92 into the middle, which is
            // 44 into the second tile of 48, and maps to 52.
            at = Base::Lerp(border[axis], spriteInnerEnd, Base::InverseLerp(innerStart, innerEnd, at));
        } else {
            at = border[axis] + Base::Repeat(at - innerStart, spriteInnerEnd - border[axis]);
        }
    }
    return point;
}

}  // namespace Engine
