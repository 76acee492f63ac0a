#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/text/glyph_atlas.h"

namespace Engine {

/// One font file. Every length is in ems: a fraction of the font size. Glyphs are signed distance fields, made when
/// first drawn, so that one picture serves every size and measuring rasterises nothing.
class Typeface {
public:
    struct Glyph {
        /// Has no page when there is nothing to draw.
        GlyphAtlas::Place place;
        /// From the pen on the baseline; includes the field's reach.
        Base::Rect bounds;
    };

    /// How far from a glyph's edge its field extends: the limit for outlines and soft shadows.
    static constexpr float FieldReach = 0.2f;

    /// `extraWeight` thickens every stroke. Throws IoError when the file is no scalable font.
    Typeface(const std::filesystem::path& file, float extraWeight);
    ~Typeface();

    float GetAscent() const;
    /// Positive.
    float GetDescent() const;
    float GetAdvance(char32_t character);
    float GetKerning(char32_t left, char32_t right);
    /// The font's "missing" sign for a character that it lacks.
    const Glyph& GetGlyph(char32_t character);

private:
    struct Face;

    Glyph MakeGlyph(unsigned index);

    std::unique_ptr<Face> face;
    float weight;
    GlyphAtlas atlas;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
    std::unordered_map<unsigned, Glyph> glyphs;
};

/// The typefaces of a run, each opened once. Reach it through `Shared<Typefaces>()`.
class Typefaces {
public:
    Typeface& Open(const std::filesystem::path& file, float extraWeight);
    /// For every text that names no font.
    Typeface& GetDefault();

private:
    std::map<std::pair<std::filesystem::path, float>, Typeface> opened;
    Typeface* defaultTypeface = nullptr;
};

}  // namespace Engine
