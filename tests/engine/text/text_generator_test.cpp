/*
 * Follows text from markup to mesh: ParseMarkup turns a string into styled characters,
 * TextGenerator measures and places them, and AppendTextMesh turns the placements into quads. The
 * fixture keeps one generator and one settings object, which the helpers share, so each Measure or
 * Populate replaces the layout that the test reads next. Separate tests check the glyph images and
 * how the atlas packs them.
 */
#include "engine/text/text_generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/errors.h"
#include "base/text.h"
#include "engine/render/draw_list.h"
#include "engine/text/text_mesh.h"
#include "engine/text/typeface.h"

namespace Engine {
namespace {

using testing::ElementsAre;

StyledText Parse(std::string_view text, MarkupOptions options = {}) {
    StyledText styled;
    ParseMarkup(text, options, styled);
    return styled;
}

TEST(Markup, ShowsWhatMakesNoSenseAsWritten) {
    // Unknown tags, missing or unusable values and plain comparison signs must come through
    // unchanged, so a player's text is not swallowed.
    for (const char* text : {"1 < 2 > 0", "<", "a<b", "<>", "<size=>", "<size=NaN>", "<size=1e30>", "<color=#12>",
                             "<alpha=#fff>", "<sprite=x>", "<sprite name=>", "<blink>", "C:\\new"})
        EXPECT_EQ(ToPlainText(Parse(text)), text);
    // Closing tags with nothing to close vanish. The five control or malformed bytes after the
    // letter leave just three replacement characters.
    EXPECT_EQ(ToPlainText(Parse("</size></color></b>a\r\x01\xff\xe2\x82")), "a\uFFFD\uFFFD\uFFFD");
}

TEST(Markup, NestsStylesAndRestoresThem) {
    const auto characters =
        Parse("<size=75%><alpha=#7f>a<SIZE=40><B><color=\"#ff0000\">b</color></B></SIZE>c<alpha=#ff></size>d")
            .characters;
    ASSERT_EQ(characters.size(), 4U);
    // Resolved against a base of 20, 75% gives 15, the nested 40 is absolute, and each closing tag
    // returns to the size outside it: 15, 40, 15, 20.
    const auto sizeOf = [&](int index) { return characters[index].size.Resolve(20); };
    EXPECT_THAT((std::array{sizeOf(0), sizeOf(1), sizeOf(2), sizeOf(3)}), ElementsAre(15, 40, 15, 20));
    // The hex value 7f is 127 of 255, about 0.498. It still holds for the third letter, because
    // closing the inner tags does not touch alpha.
    EXPECT_NEAR(characters[2].alpha, 0.5f, 0.01f);
    EXPECT_EQ(characters[3].alpha, 1.0f);
    EXPECT_TRUE(characters[1].bold && !characters[2].bold);
    EXPECT_EQ(characters[1].color, Base::Color::Red);
    // Once its tag is closed, a letter has no colour of its own rather than a default one.
    EXPECT_FALSE(characters[2].color);
}

TEST(Markup, TagsAndControlCharactersCanBeSwitched) {
    // By default tags are read and a backslash followed by n stays two characters; the next check
    // swaps both switches.
    EXPECT_EQ(ToPlainText(Parse("a<br>b\\nc")), "a\nb\\nc");
    EXPECT_EQ(ToPlainText(Parse("a<br>b\\nc", {.richText = false, .parseControlCharacters = true})), "a<br>b\nc");
}

// Acts as its own sprite source, so tests pass this wherever sprites must be resolved.
class TextGeneratorTest : public testing::Test, public InlineSpriteSource {
protected:
    TextGeneratorTest() {
        settings.typeface = &typefaces.GetDefault();
        settings.layout.fontSize = 20;
    }

    // The aspect is width over height: at font size 20 the coin is 40 wide, and a sprite that is
    // not known takes no room.
    float GetSpriteAspect(const InlineSprite& sprite) const override { return sprite.name == "coin" ? 2.0f : 0.0f; }
    Picture GetSpritePicture(const InlineSprite&, float) const override { return {}; }

    // Infinite width rules out wrapping, so the result is the length of the longest written line.
    float WidthOf(std::string_view text) { return generator.Measure(text, settings, Base::Infinity, this).x; }

    // Cuts the plain text at each line's end, which is also where the next line begins. Spaces and
    // newlines at a break stay in the slice, hence the trim. No sprite source is passed, so texts
    // given here should hold no sprites.
    std::vector<std::string> Wrap(std::string_view text, float width) {
        generator.Measure(text, settings, width);
        const std::string plain = ToPlainText(generator.GetStyledText());
        std::vector<std::string> lines;
        int begin = 0;
        for (const TextLayout::Line& line : generator.GetLayout().GetLines()) {
            lines.push_back(Base::Trim(Base::Substring(plain, begin, line.end - begin)));
            begin = line.end;
        }
        return lines;
    }

    Typefaces typefaces;
    TextSettings settings;
    TextGenerator generator;
};

TEST_F(TextGeneratorTest, MeasuresSizesKerningAndSprites) {
    const float plain = WidthOf("Größe");
    EXPECT_NEAR(WidthOf("<size=200%>Größe"), plain * 2, 0.01f);
    EXPECT_GT(WidthOf("<b>Größe"), plain);
    // Trailing spaces do not count towards the width.
    EXPECT_FLOAT_EQ(WidthOf("Größe  "), plain);
    EXPECT_NEAR(WidthOf("<sprite name=coin>Größe<sprite name=unknown>"), plain + 40, 0.01f);
    EXPECT_EQ(generator.Measure("", settings, 100), Base::Vec2(0));

    const float kerned = WidthOf("AV");
    settings.layout.kerning = false;
    EXPECT_LT(kerned, WidthOf("AV") - 1);
}

TEST_F(TextGeneratorTest, WrapsAtSpacesAndHyphensAndSplitsOnlyWordsThatCannotFit) {
    const float width = WidthOf("left right");
    EXPECT_THAT(Wrap("left right left  right<br><br>halt", width),
                ElementsAre("left right", "left", "right", "", "halt"));
    EXPECT_THAT(Wrap("left-handed", width), ElementsAre("left-", "handed"));
    // A hyphen that begins a number is no place to break, so -1000 moves down whole.
    EXPECT_THAT(Wrap("left -1000", width * 0.9f), ElementsAre("left", "-1000"));
    EXPECT_THAT(Wrap("mmmmm", WidthOf("mm")), ElementsAre("mm", "mm", "m"));
    // Even with a negative width each line takes one letter, so the wrapping still ends.
    EXPECT_THAT(Wrap("ab", -5), ElementsAre("a", "b"));
    settings.layout.wrap = false;
    EXPECT_THAT(Wrap("left right left", width), ElementsAre("left right left"));
}

TEST_F(TextGeneratorTest, AlignsEachLineAndTheBlock) {
    const Base::Vec2 size = generator.Measure("mm\nm", settings, Base::Infinity);
    const Base::Vec2 start = generator.GetLayout().GetPlacements()[0].pen;
    settings.layout.extents = {200, 100};
    settings.layout.alignment = TextAlignment::BottomRight;
    generator.Populate("mm\nm", settings);

    const auto placements = generator.GetLayout().GetPlacements();
    EXPECT_NEAR(placements[0].pen.x, 200 - size.x, 0.01f);
    // The pen's y falls towards the bottom, so aligning there lowers the first line by the unused
    // height, 100 less that of the block.
    EXPECT_NEAR(placements[0].pen.y, start.y - (100 - size.y), 0.01f);
    // The newline has a placement too, so index 3 is the single letter on the second line.
    EXPECT_NEAR(placements[3].pen.x + placements[3].advance, 200, 0.01f);
}

TEST_F(TextGeneratorTest, TruncatesWholeLines) {
    settings.layout.extents = {200, generator.Measure("a\nb", settings, 200).y};
    settings.layout.overflow = TextOverflow::Truncate;
    EXPECT_TRUE(generator.Populate("a\nb", settings));
    EXPECT_FALSE(generator.Populate("a\nb\nc", settings));
    // The third line is dropped whole. The 4 placements left are a, newline, b, newline.
    EXPECT_EQ(generator.GetLayout().GetPlacements().size(), 4U);
}

TEST_F(TextGeneratorTest, AutoSizeShrinksALongWordRatherThanSplitIt) {
    // The width is taken at font size 20, so the search for a size should settle close to 20 for
    // the same word. A short word stops at the maximum, and one too long for any size stops at the
    // minimum.
    settings.layout.extents = {WidthOf("Hindernisparcours"), 500};
    settings.autoSize = true;
    settings.minimumSize = 10;
    settings.maximumSize = 60;
    const auto sizeFor = [&](std::string_view text) {
        generator.Populate(text, settings);
        return generator.GetUsedFontSize();
    };
    EXPECT_NEAR(sizeFor("Hindernisparcours"), 20, 0.25f);
    EXPECT_EQ(sizeFor("Go"), 60);
    EXPECT_EQ(sizeFor(std::string(80, 'm')), 10);
}

TEST_F(TextGeneratorTest, LimitsHideLettersWithoutMovingTheRest) {
    settings.layout.extents = {300, 100};
    settings.layout.alignment = TextAlignment::Centre;
    generator.Populate("<b>At</b> ease, men", settings);
    const auto mesh = [&](const TextLook& look) {
        DrawList list;
        AppendTextMesh(generator, look, {0, 0}, this, list);
        return list;
    };
    // A visible glyph is one quad of 4 vertices. The text has 12 characters, of which 2 are spaces
    // without a quad, leaving 10.
    const auto quads = [&](const TextLook& look) { return mesh(look).GetVertices().size() / 4; };

    EXPECT_EQ(quads({}), 10U);
    // Spaces use up the character limit: the first 4 characters are A, t, a space and e, so 3
    // quads.
    EXPECT_EQ(quads({.maxVisibleCharacters = 4}), 3U);
    EXPECT_EQ(quads({.maxVisibleCharacters = -1}), 0U);
    EXPECT_EQ(quads({.maxVisibleWords = 2}), 7U);
    EXPECT_EQ(quads({.maxVisibleWords = 0}), 0U);
    // Outline and shadow each draw the 10 letters once more, making 30.
    EXPECT_EQ(quads({.outlineWidth = 0.1f, .shadowColor = Base::Color::Black}), 30U);
    // The text is centred, so a layout of only the visible letter would have moved it.
    EXPECT_EQ(mesh({.maxVisibleCharacters = 1}).GetVertices()[0].position, mesh({}).GetVertices()[0].position);
}

TEST_F(TextGeneratorTest, GlyphsAreDistanceFieldsAndTheGamesLanguagesHaveTheirLetters) {
    Typeface& typeface = *settings.typeface;
    const Typeface::Glyph& stem = typeface.GetGlyph(U'l');
    // Turns a uv position into a texel of the glyph's page and reads its alpha, which is high
    // inside the stroke and near zero at the edge of the glyph's place.
    const auto fieldAt = [&](Base::Vec2 uv) {
        const auto x = static_cast<int>(uv.x * GlyphAtlas::PageSize);
        const auto y = static_cast<int>(uv.y * GlyphAtlas::PageSize);
        return stem.place.page->GetPixel(x, y).a;
    };
    EXPECT_GT(fieldAt(stem.place.uv.GetCenter()), 140);
    EXPECT_LT(fieldAt(stem.place.uv.GetMin()), 10);

    // U+10FFFF is a noncharacter that fonts do not draw, so its glyph stands for every missing
    // letter, recognised by address.
    const Typeface::Glyph* missing = &typeface.GetGlyph(U'\U0010FFFF');
    for (const char32_t letter : std::u32string_view(U"äÖßéÈçœñ¿¡«»€’…×"))
        EXPECT_NE(&typeface.GetGlyph(letter), missing) << static_cast<int>(letter);
    EXPECT_THROW(typefaces.Open("no such font.ttf", 0), Base::IoError);
}

TEST(GlyphAtlas, StartsANewPageWhenFullAndNeverOverlaps) {
    GlyphAtlas atlas;
    std::vector<GlyphAtlas::Place> places;
    for (int index = 0; index < 30; ++index) {
        // The sizes vary from 200 by 300 to 229 by 271, so the pictures do not fall into a regular
        // grid.
        const GlyphAtlas::Place place = atlas.Add(PixelBuffer(200 + index, 300 - index, PixelFormat::Single));
        for (const GlyphAtlas::Place& other : places)
            EXPECT_FALSE(other.page == place.page && other.uv.Overlaps(place.uv));
        places.push_back(place);
    }
    EXPECT_NE(places.front().page, places.back().page);
}

}  // namespace
}  // namespace Engine
