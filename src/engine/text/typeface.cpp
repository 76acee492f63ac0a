/*
 * Reads a font file and answers in ems, so callers can scale to any size. Advances, kernings and
 * glyphs are worked out on first request and cached. A glyph is drawn once as a distance field and
 * packed into an atlas. Typefaces keeps one typeface for each pair of file and weight.
 */
#include "engine/text/typeface.h"

#include <algorithm>
#include <array>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "base/errors.h"

namespace Engine {
namespace {

constexpr const char* DefaultFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr float DefaultWeight = 0.035f;

constexpr int PixelsPerEm = 50;
// FreeType outlines use 1/64 of a pixel, which makes 3200 units to the em. The default weight of
// 0.035 thus thickens by 112.
constexpr int SubpixelsPerEm = PixelsPerEm * 64;

// FreeType's rows run from the top down, so the first becomes the picture's last. Rows are stepped
// by the pitch, which may exceed the width.
PixelBuffer ToPicture(const FT_Bitmap& bitmap) {
    const int height = static_cast<int>(bitmap.rows);
    PixelBuffer picture(static_cast<int>(bitmap.width), height, PixelFormat::Single);
    for (int row = 0; row < height; ++row)
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch, bitmap.width,
                    picture.EditRow(height - 1 - row).begin());
    return picture;
}

}  // namespace

/// FreeType draws the glyphs. HarfBuzz measures them, as it can read the kerning of modern fonts.
struct Typeface::Face {
    // FT_Done_FreeType also frees the face opened from the library, so `outlines` needs no call of
    // its own. This runs even when the Typeface constructor throws, as `face` is complete by then.
    ~Face() {
        hb_buffer_destroy(pair);
        hb_font_destroy(metrics);
        FT_Done_FreeType(library);
    }

    float ToEms(int fontUnits) const {
        return static_cast<float>(fontUnits) / static_cast<float>(outlines->units_per_EM);
    }
    int GetAdvance(char32_t character) const {
        // A HarfBuzz font with no scale set measures in font units, which is what ToEms expects.
        return hb_font_get_glyph_h_advance(metrics, FT_Get_Char_Index(outlines, character));
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* metrics = nullptr;
    hb_buffer_t* pair = hb_buffer_create();
};

Typeface::Typeface(const std::filesystem::path& file, float extraWeight)
    : face(std::make_unique<Face>()), weight(extraWeight) {
    // FreeType returns nonzero on failure, so the chain stops at the first error and later calls
    // can rely on the earlier ones.
    if (FT_Init_FreeType(&face->library) || FT_New_Face(face->library, file.c_str(), 0, &face->outlines) ||
        !FT_IS_SCALABLE(face->outlines) || FT_Set_Pixel_Sizes(face->outlines, 0, PixelsPerEm))
        throw Base::IoError("Cannot read the font {}", file.string());

    // The spread is in pixels. "bsdf" is the renderer that makes fields from bitmaps, the route
    // that MakeGlyph takes.
    const FT_Int spread = Base::RoundToInt(FieldReach * PixelsPerEm);
    FT_Property_Set(face->library, "bsdf", "spread", &spread);

    // HarfBuzz counts references: the font holds on to the face and the face to the bytes, so the
    // local references can be dropped.
    hb_blob_t* bytes = hb_blob_create_from_file(file.c_str());
    hb_face_t* tables = hb_face_create(bytes, 0);
    face->metrics = hb_font_create(tables);
    hb_face_destroy(tables);
    hb_blob_destroy(bytes);
}

// Defined here because destroying the unique_ptr needs the whole of Face.
Typeface::~Typeface() = default;

float Typeface::GetAscent() const {
    return face->ToEms(face->outlines->ascender);
}

float Typeface::GetDescent() const {
    // FreeType gives the descender as negative below the baseline, so this turns it into a
    // positive distance.
    return -face->ToEms(face->outlines->descender);
}

float Typeface::GetAdvance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        const int advance = face->GetAdvance(character);
        // Half the extra weight makes room for the thicker strokes. Characters with no advance
        // stay at zero, so they still take no room.
        entry->second = advance > 0 ? face->ToEms(advance) + weight / 2 : 0.0f;
    }
    return entry->second;
}

float Typeface::GetKerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, which keeps "AV" apart from "VA". A new entry
    // starts at zero.
    const auto [entry, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (!isNew) return entry->second;

    const std::array<std::uint32_t, 2> characters{left, right};
    // A ligature would merge the pair into one glyph and leave no gap to measure.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_buffer_clear_contents(face->pair);
    hb_buffer_add_utf32(face->pair, characters.data(), characters.size(), 0, characters.size());
    hb_buffer_set_direction(face->pair, HB_DIRECTION_LTR);
    hb_buffer_set_script(face->pair, HB_SCRIPT_LATIN);
    hb_shape(face->metrics, face->pair, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(face->pair, &count);
    // Kerning is what shaping adds to the left glyph's plain advance. With 1000 units to the em,
    // 560 in place of 600 gives -0.04. Any other glyph count leaves the pair at zero.
    if (count == characters.size()) entry->second = face->ToEms(positions->x_advance - face->GetAdvance(left));
    return entry->second;
}

const Typeface::Glyph& Typeface::GetGlyph(char32_t character) {
    // Caching by glyph index lets characters that share a glyph share its picture, including those
    // the font lacks, which all map to index 0.
    const unsigned index = FT_Get_Char_Index(face->outlines, character);
    const auto [entry, isNew] = glyphs.try_emplace(index);
    if (isNew) entry->second = MakeGlyph(index);
    return entry->second;
}

Typeface::Glyph Typeface::MakeGlyph(unsigned index) {
    // A failure gives an empty glyph, which GetGlyph caches, so it is not tried again.
    if (FT_Load_Glyph(face->outlines, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    const FT_GlyphSlot slot = face->outlines->glyph;
    if (slot->outline.n_points == 0) return {};

    // Thickening grows an outline up and to the right.
    const FT_Pos growth = Base::RoundToInt(weight * SubpixelsPerEm);
    FT_Outline_Embolden(&slot->outline, growth);
    // Moving back by a quarter matches the half weight in GetAdvance: the strokes then take a
    // quarter from the space on each side. Vertically the growth is split evenly.
    FT_Outline_Translate(&slot->outline, -growth / 4, -growth / 2);

    // Going by way of a bitmap is four times as fast, and copes with contours that overlap.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) return {};

    const Base::Vec2 size(slot->bitmap.width, slot->bitmap.rows);
    // The bitmap's top is measured up from the baseline, so its height is subtracted to reach the
    // bottom. A top of 40 with 52 rows gives -12, or -0.24 em. The bounds include the field's
    // spread around the letter.
    const Base::Vec2 corner(slot->bitmap_left, static_cast<float>(slot->bitmap_top) - size.y);
    constexpr float Scale = 1.0f / PixelsPerEm;
    return {atlas.Add(ToPicture(slot->bitmap)), Base::Rect::FromMinMax(corner * Scale, (corner + size) * Scale)};
}

Typeface& Typefaces::Open(const std::filesystem::path& file, float extraWeight) {
    // The font is read only when the pair is new. Callers keep the reference and `defaultTypeface`
    // a pointer, so entries must stay in place as others are added.
    return opened.try_emplace({file, extraWeight}, file, extraWeight).first->second;
}

Typeface& Typefaces::GetDefault() {
    if (!defaultTypeface) defaultTypeface = &Open(DefaultFile, DefaultWeight);
    return *defaultTypeface;
}

}  // namespace Engine
