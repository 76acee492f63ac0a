/*
 * Checks how the text widgets choose their font and size. The fixture registers the widgets and
 * adds three fonts of sizes 20, 40 and 80 with a group over them, and its helpers load a fitted
 * label and measure the width of the sample words. Expected sizes are worked out from that
 * measured width, so the tests don't depend on the exact shapes of the letters. The last two tests
 * cover rich text that mirrors another, and texts scaled by a reference rectangle.
 */
#include "engine/canvas/layout/layout_rebuilder.h"
#include "engine/render/material.h"
#include "support/framework/framework_test.h"
#include "ui/widgets/text/font_group.h"
#include "ui/widgets/text/quorbit_lettrix.h"
#include "ui/widgets/text/register_types.h"
#include "ui/widgets/text/scaled_texts.h"
#include "ui/widgets/text/text_element.h"

namespace Quorbit::Ui {
namespace {

// The label and the ruler must use the same words, or the widths worked out from the ruler would
// not match the label.
constexpr std::string_view Words = "Recruits";

class TextWidgetsTest : public Testing::FrameworkTest {
protected:
    TextWidgetsTest() {
        RegisterTextWidgets(Base::GetTypes());
        for (int size : {20, 40, 80})
            AddContent(fmt::format("Fonts/F{}", size), fmt::format(R"({{
            "type": "Font", "fontSize": {} }})",
                                                                   size));
        // The group names the fonts by path, and they are added before it.
        AddContent("Fonts/Group",
                   R"({ "type": "FontGroup", "fontsBySize": ["@Fonts/F20", "@Fonts/F40", "@Fonts/F80"] })");
    }

    Engine::Handle<FontGroup> LoadGroup() { return Engine::GetResources().Load<FontGroup>("Fonts/Group"); }
    // Answers 0 for a missing font, so that a failed comparison prints a number and the test
    // doesn't crash.
    int NativeSizeOf(const Engine::Handle<Engine::Font>& font) { return font ? font->GetFontSize() : 0; }

    /// A text of size 30 that may fit from size 10 to 100, in a rectangle of that size on a canvas.
    Engine::Handle<TextElement> LoadFittedText(Base::Vec2 size, std::string_view text = Words) {
        LoadObjects(fmt::format(R"([{{ "name": "Canvas", "components": {{ "Canvas": {{}} }}, "children": [
            {{ "name": "Label", "components": {{ "RectTransform": {{ "size": [{}, {}] }},
                "TextElement": {{ "text": "{}", "fontSize": 30, "fontSizeMin": 10, "fontSizeMax": 100,
                                  "wrap": false, "bestFitFontGroup": "@Fonts/Group" }} }} }}] }}])",
                                size.x, size.y, text));
        Step();
        return Find<TextElement>("Label");
    }

    /// How wide one line of the text is, per unit of font size.
    float WidthPerSize() {
        // Measured at size 100 and divided, which makes rounding to whole units matter little. The
        // ruler is destroyed at once so that it takes no part in the scene under test.
        const auto text = Create<Engine::Text>("Ruler");
        text->SetText(Words);
        text->SetFontSize(100);
        const float width = text->GetPreferredWidth() / 100;
        Engine::DestroyImmediate(&text->GetGameObject());
        return width;
    }
};

TEST_F(TextWidgetsTest, AFontGroupAnswersTheFontMadeForASize) {
    const auto group = LoadGroup();
    // The group picks the smallest font that is at least as large as the size, so 21 already takes
    // 40. Above the largest font it falls back to that one, as 200 does to 80.
    for (const auto& [size, native] : {std::pair{5, 20}, {20, 20}, {21, 40}, {40, 40}, {79, 80}, {200, 80}})
        EXPECT_EQ(NativeSizeOf(group->GetBestFontForSize(size)), native) << size;
    AddContent("Fonts/Empty", R"({ "type": "FontGroup", "fontsBySize": [] })");
    EXPECT_THAT([&] { Engine::GetResources().Load<FontGroup>("Fonts/Empty"); },
                Testing::ThrowsWith<Base::Error>("at least one font"));
}

TEST_F(TextWidgetsTest, ATextTakesTheLargestSizeThatFitsAndTheFontMadeForIt) {
    // Room for about 60 units: the text fits in the 40 font at its own size, not in the 80 one.
    const float perSize = WidthPerSize();
    // The extra half unit keeps rounding in the measured width from tipping the result to 59 or
    // 61.
    const auto text = LoadFittedText({perSize * 60.5f, 400});
    EXPECT_EQ(NativeSizeOf(text->GetFont()), 80);
    EXPECT_EQ(text->GetFontSize(), 60);

    // Layout still sees the designed size, not the fitted one.
    EXPECT_NEAR(text->GetPreferredWidth(), perSize * 30, 0.5f);

    // A longer text shrinks it; one that cannot fit even at the minimum keeps the size it had, in the font made for
    // that size.
    text->SetText("Recruits Recruits");
    // Twice the words in the same room of 60.5 units leave about 30 for each size unit, and the
    // space between them takes a little more, hence the tolerance of 1. A new text is fitted at
    // once, without a step.
    EXPECT_NEAR(text->GetFontSize(), 30, 1);
    EXPECT_EQ(NativeSizeOf(text->GetFont()), 40);
    const float fitted = text->GetFontSize();
    text->SetText(std::string(60, 'W'));
    EXPECT_EQ(text->GetFontSize(), fitted);
    EXPECT_EQ(NativeSizeOf(text->GetFont()), 40);
    // Lowering the minimum to 1 gives the search far more room, yet 600 wide letters still don't
    // fit, so the size stays where it was.
    text->SetFontSizeMin(1);
    text->SetText(std::string(600, 'W'));
    EXPECT_EQ(text->GetFontSize(), fitted);

    // Growing the rectangle fits again.
    text->SetText(std::string(Words));
    Engine::RectTransform::Of(text->GetGameObject())->SetSizeDelta({perSize * 90.5f, 400});
    // Unlike a new text, a new rectangle is fitted during the step.
    Step();
    EXPECT_EQ(text->GetFontSize(), 90);
}

TEST_F(TextWidgetsTest, AnEmptyRectangleOnlyPicksTheFontForTheSize) {
    // With no width there is nothing to fit into, so the designed size of 30 stays, but the font
    // still changes to the smallest one of at least 30.
    const auto text = LoadFittedText({0, 400});
    EXPECT_EQ(text->GetFontSize(), 30);
    EXPECT_EQ(NativeSizeOf(text->GetFont()), 40);
}

TEST_F(TextWidgetsTest, TheSizeSearchFindsTheLargestFittingSizeOrOneBelowTheRange) {
    const float perSize = WidthPerSize();
    // The label's own rectangle plays no part here, because the search is given its bounds with
    // each call.
    const auto text = LoadFittedText({1, 400});
    Engine::TextGenerator generator;
    const auto fitting = [&](float width, int minimum, int maximum) {
        return text->FindLargestFontSizeFittingBounds(generator, nullptr, minimum, maximum, std::string(Words),
                                                      {perSize * width, 400});
    };
    // The width holds 37.5 units, so 37 is the largest whole size that fits. The upper end belongs
    // to the range: with a maximum of 37 the answer is still 37, and with 20 it is 20.
    EXPECT_EQ(fitting(37.5f, 10, 100), 37);
    EXPECT_EQ(fitting(37.5f, 10, 37), 37);
    EXPECT_EQ(fitting(37.5f, 10, 20), 20);
    // Size 40 is already too wide, and the answer of one below the minimum says that nothing
    // fitted. A range whose minimum lies above its maximum gives the same kind of answer, 50 - 1 =
    // 49.
    EXPECT_EQ(fitting(37.5f, 40, 100), 39);
    EXPECT_EQ(fitting(37.5f, 50, 40), 49);
    // A difference of half a unit counts as equal. Otherwise one larger side of the second size is
    // enough for 1, as 60 against 50 is although 99 is under 100, and -1 needs both sides to be
    // smaller.
    EXPECT_EQ(TextElement::CompareTo({100, 50}, {100.5f, 50}), 0);
    EXPECT_EQ(TextElement::CompareTo({100, 50}, {99, 60}), 1);
    EXPECT_EQ(TextElement::CompareTo({100, 50}, {90, 40}), -1);
    EXPECT_EQ(TextElement::CompareTo({100, 50}, {Base::Infinity, 40}), 1);
}

TEST_F(TextWidgetsTest, ARichTextMirrorsAnotherAndCanBorrowAMaterial) {
    LoadObjects(R"([{ "name": "Canvas", "components": { "Canvas": {} }, "children": [
        { "name": "Source", "components": { "QuorbitLettrix": { "text": "Ready" } } },
        { "name": "Copy", "components": { "QuorbitLettrix": { "mirrorText": "../Source" } } }] }])");
    Step();
    const auto source = Find<QuorbitLettrix>("Source");
    const auto copy = Find<QuorbitLettrix>("Copy");
    EXPECT_EQ(copy->GetText(), "Ready");
    // Mirroring must not depend on the source being active: its text is set while it is switched
    // off and still reaches the copy.
    Find("Source")->SetActive(false);
    source->SetText("Go");
    EXPECT_EQ(copy->GetText(), "Go");
    Engine::Destroy(Find("Copy"));
    // The step carries out the destruction. Setting the source's text afterwards must not reach
    // the destroyed copy; there is nothing to compare, the call just has to succeed.
    Step();
    source->SetText("Done");

    const auto glow = Engine::Asset::Create<Engine::Material>();
    source->SetOverrideMaterial(glow);
    EXPECT_EQ(source->GetMaterialForRendering(), glow);
    // The override is kept apart from the text's own material, which was not set, so clearing the
    // override leaves no material at all.
    EXPECT_FALSE(source->GetOriginalMaterial());
    source->SetOverrideMaterial(nullptr);
    EXPECT_FALSE(source->GetMaterialForRendering());

    source->SetText("Enough words to need several lines in a narrow rectangle");
    // The narrower the width, the more lines the text wraps into.
    EXPECT_GT(source->GetPreferredHeight(100), source->GetPreferredHeight(2000));
    EXPECT_EQ(source->GetPreferredHeight(100), source->GetPreferredHeightAt(100));
}

TEST_F(TextWidgetsTest, ScaledTextsFollowTheirReference) {
    LoadObjects(R"([{ "name": "Canvas", "components": { "Canvas": {}, "VerticalLayoutGroup": {} }, "children": [
        { "name": "Reference", "components": { "RectTransform": { "size": [55, 50] } } },
        { "name": "Plain", "components": { "ScaledText": { "targetFontSize": 30, "mode": "Width",
            "referenceTransform": "../Reference", "targetSize": 100 } } },
        { "name": "Rich", "components": { "ScaledLettrix": { "autoSize": true, "fontSizeMin": 25,
            "targetFontMaximumSize": 45, "mode": "Height", "referenceTransform": "../Reference", "targetSize": 100 } } },
        { "name": "Designed", "components": { "ScaledLettrix": { "fontSize": 24, "mode": "Height",
            "referenceTransform": "../Reference", "targetSize": 100 } } }] }])");
    // The reference is 55 wide and 50 high against a target of 100, so the factors are 0.55 by
    // width and 0.5 by height: 30 * 0.55 = 16.5, 45 * 0.5 = 22.5, 25 * 0.5 = 12.5 and 24 * 0.5 =
    // 12.
    Step(2);
    // 16.5 is cut, 22.5 and 12.5 go to the even neighbour, and an unset target keeps the designed size.
    EXPECT_EQ(Find<ScaledText>("Plain")->GetFontSize(), 16);
    EXPECT_EQ(Find<ScaledLettrix>("Rich")->GetFontSizeMax(), 22);
    EXPECT_EQ(Find<ScaledLettrix>("Rich")->GetFontSizeMin(), 12);
    EXPECT_EQ(Find<ScaledLettrix>("Designed")->GetFontSize(), 12);
}

}  // namespace
}  // namespace Quorbit::Ui
