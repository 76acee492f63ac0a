/*
 * Checks how text populators carry a node's text, size, colour and affixes into plain, rich,
 * scaled and world texts. Each test loads a node and a widget from JSON, changes the node, steps
 * frames and reads the widget back. What the node leaves unset falls back to the widget's designed
 * value, and a designed text is treated as a key to translate. The tests of gradual reveals read
 * the widget after every frame, so their expected lists depend on the frame length as well as on
 * the text.
 */
#include "ui/populators/text/text_populators.h"

#include "engine/text/world_text.h"
#include "support/ui/ui_test.h"
#include "ui/widgets/text/scaled_texts.h"

namespace Quorbit::Ui {
namespace {

using ::testing::ElementsAre;

class TextPopulatorTest : public Testing::UiTest {
protected:
    /// The visible character limit of a rich text for each of some frames.
    std::vector<int> VisibleCharacters(const Engine::TextBody& text, int frames) {
        std::vector<int> limits;
        for (int i = 0; i < frames; ++i) {
            // The frame is stepped before the limit is read, so the first entry is the state after
            // one frame. Calls follow on from each other: a second call continues where the first
            // stopped.
            Step();
            limits.push_back(text.GetMaxVisibleCharacters());
        }
        return limits;
    }
};

TEST_F(TextPopulatorTest, APlainTextShowsItsNodeAndItsDesignedLookWhereTheNodeHasNone) {
    uiManager->texts["title_key"] = "Welcome";
    LoadPanel(R"({ "title": { "type": "UiDataStorageNodeText" },
                   "count": { "type": "UiDataStorageNodeRawText", "text": "3 left", "prefix": "~",
                              "fontSize": 17.9, "colour": "#ff0000" } })",
              R"([{ "name": "Title", "components": { "Text": { "text": "title_key", "fontSize": 40 },
                        "UiTextPopulator": { "node": "#title", "text": "." } } },
                  { "name": "Count", "components": { "Text": { "fontSize": 40 },
                        "UiRawTextPopulator": { "node": "#count", "text": ".", "mode": "UpperCase" } } }])");
    const auto title = Find<Engine::Text>("Title");
    // The node has no text, so the designed "title_key" is looked up and its translation shown.
    // The size of 40 is the designed one as well.
    EXPECT_EQ(title->GetText(), "Welcome");
    EXPECT_EQ(title->GetFontSize(), 40);

    const auto count = Find<Engine::Text>("Count");
    // The upper-case mode and the prefix both apply: "3 left" becomes "3 LEFT" with "~" in front.
    EXPECT_EQ(count->GetText(), "~3 LEFT");
    // The node's size wins over the designed 40, and its fraction is cut off, not rounded: 17.9
    // gives 17.
    EXPECT_EQ(count->GetFontSize(), 17);
    EXPECT_EQ(count->GetColor(), (Base::Color{1, 0, 0, 1}));

    const auto node = GetNode<UiDataStorageNodeRawText>("count");
    node->fontScale.SetValue(2.0f);
    node->text.SetValue("all gone");
    Step();
    EXPECT_EQ(count->GetText(), "~ALL GONE");
    // The scale is applied before the fraction is cut: 17.9 * 2 = 35.8 gives 35. Cutting first
    // would give 17 * 2 = 34.
    EXPECT_EQ(count->GetFontSize(), 35);

    // No text is registered under this key, so the key itself is shown.
    GetNode<UiDataStorageNodeText>("title")->text.SetValue(LocalisationString("other_key", uiManager));
    Step();
    EXPECT_EQ(title->GetText(), "other_key");
}

TEST_F(TextPopulatorTest, ADesignedKeyIsTranslatedAgainWhenTheLanguageChanges) {
    uiManager->texts["title_key"] = "Welcome";
    LoadPanel(R"({ "title": { "type": "UiDataStorageNodeText" } })",
              R"([{ "name": "Plain", "components": { "Text": { "text": "title_key" },
                        "UiTextPopulator": { "node": "#title", "text": "." } } },
                  { "name": "Rich", "components": { "RichText": { "text": "title_key" },
                        "UiLettrixPopulator": { "node": "#title", "text": "." } } },
                  { "name": "Mesh", "components": { "WorldText": { "text": "title_key" },
                        "Ui3dTextPopulator": { "node": "#title", "textMesh": "." } } }])");
    // Changing the table alone isn't the signal; LanguageChanged is. Each populator must still
    // have the designed key by then, since its widget now holds "Welcome", which is no key and
    // couldn't be translated again.
    uiManager->texts["title_key"] = "Willkommen";
    uiManager->LanguageChanged();
    Step();
    EXPECT_EQ(Find<Engine::Text>("Plain")->GetText(), "Willkommen");
    EXPECT_EQ(Find<Engine::RichText>("Rich")->GetText(), "Willkommen");
    EXPECT_EQ(Find<Engine::WorldText>("Mesh")->GetText(), "Willkommen");
}

TEST_F(TextPopulatorTest, AScaledTextIsGivenTheSizeBeforeScaling) {
    // The reference is 55 wide and 50 high against a target of 100, so the rich text, which goes
    // by height, has a factor of 50 / 100 = 0.5. The unequal sides would reveal a mix-up of the
    // two modes.
    LoadPanel(R"({ "plain": { "type": "UiDataStorageNodeRawText", "text": "a" },
                   "rich": { "type": "UiDataStorageNodeRawText", "text": "b" } })",
              R"([{ "name": "Reference", "components": { "RectTransform": { "size": [55, 50] } } },
                  { "name": "Plain", "components": { "ScaledText": { "targetFontSize": 30, "mode": "Width",
                        "referenceTransform": "../Reference", "targetSize": 100 },
                        "UiRawTextPopulator": { "node": "#plain", "text": "." } } },
                  { "name": "Rich", "components": { "ScaledLettrix": { "fontSize": 24, "mode": "Height",
                        "referenceTransform": "../Reference", "targetSize": 100 },
                        "UiRawLettrixPopulator": { "node": "#rich", "text": "." } } }])");
    const auto plain = Find<ScaledText>("Plain");
    const auto rich = Find<ScaledLettrix>("Rich");
    Step(2);
    // Without a size in the node, each keeps its designed target. The rich one scales it by 0.5 as it draws; the plain
    // one only where a layout asks for its size.
    EXPECT_EQ(plain->GetTargetFontSize(), 30);
    EXPECT_EQ(plain->GetFontSize(), 30);
    // The target stays at the designed 24, and the drawn size is 24 * 0.5 = 12.
    EXPECT_EQ(rich->GetTargetFontSize(), 24);
    EXPECT_EQ(rich->GetFontSize(), 12);

    GetNode<UiDataStorageNodeRawText>("plain")->fontSize.SetValue(40.0f);
    GetNode<UiDataStorageNodeRawText>("rich")->fontScale.SetValue(2.0f);
    Step(2);
    EXPECT_EQ(plain->GetTargetFontSize(), 40);
    EXPECT_EQ(plain->GetFontSize(), 40);
    // The node gives only a scale, so it multiplies the designed target: 24 * 2 = 48, drawn at 48
    // * 0.5 = 24. Starting from the drawn 12 would give a target of 24, and multiplying the
    // current target anew in each of the two frames would give 96.
    EXPECT_EQ(rich->GetTargetFontSize(), 48);
    EXPECT_EQ(rich->GetFontSize(), 24);
}

TEST_F(TextPopulatorTest, AModeOutsideTheThreeIsRefused) {
    LoadPanel(R"({ "title": { "type": "UiDataStorageNodeRawText" } })",
              R"([{ "name": "Title", "components": { "Text": {},
                        "UiRawTextPopulator": { "node": "#title", "text": "." } } }])");
    const auto populator = Find<UiRawTextPopulator>("Title");
    // The value is forced in by a cast because no named mode has it. ModeFormat is then called
    // directly, so the exception reaches the test without passing through a frame.
    populator->mode = static_cast<UiTextPopulatorCommon::DisplayMode>(7);
    EXPECT_THROW(populator->ModeFormat("a"), Base::InvalidOperationError);
}

TEST_F(TextPopulatorTest, ARichTextRevealsANewTextAfterItsDelayAndLetsTheSameTextRunOn) {
    LoadPanel(R"({ "story": { "type": "UiDataStorageNodeRawText" } })",
              R"([{ "name": "Story", "components": { "RichText": { "autoSize": true, "fontSize": 30 },
                        "UiRawLettrixPopulator": { "node": "#story", "text": ".", "displayMode": "Characters",
                                                   "displayRate": 60, "displayDelay": 0.04 } } }])");
    const auto node = GetNode<UiDataStorageNodeRawText>("story");
    const auto story = Find<Engine::RichText>("Story");
    node->text.SetValue("Once upon a time");
    // The size is set only to show that it is ignored: this text sizes itself, so its 30 must
    // survive.
    node->fontSize.SetValue(12.0f);
    // The frame that brings it, three frames of delay, then one character each frame at 60 a second.
    EXPECT_THAT(VisibleCharacters(*story, 7), ElementsAre(0, 0, 0, 0, 1, 2, 3));
    EXPECT_EQ(story->GetText(), "Once upon a time");
    // Auto-sizing keeps the size.
    EXPECT_EQ(story->GetFontSize(), 30);

    // Setting an equal text must not restart the reveal, or a node that is refreshed often would
    // never get past the delay. The count goes on from 3 to 4 and 5.
    node->text.SetValue("Once upon a time");
    EXPECT_THAT(VisibleCharacters(*story, 2), ElementsAre(4, 5));
    node->text.SetValue("The end");
    // A different text starts from nothing and waits out the whole delay again.
    EXPECT_THAT(VisibleCharacters(*story, 5), ElementsAre(0, 0, 0, 0, 1));
}

TEST_F(TextPopulatorTest, EllipsesCycleOneTwoAndThreeDotsCountedOnTheNewText) {
    // The designed text is longer than the new one on purpose: a character count taken from it,
    // before the new text is in place, would give limits too high for "Loading".
    LoadPanel(R"({ "wait": { "type": "UiDataStorageNodeRawText" } })",
              R"([{ "name": "Wait", "components": { "RichText": { "text": "Much longer than the new text" },
                        "UiRawLettrixPopulator": { "node": "#wait", "text": ".", "displayMode": "Ellipses",
                                                   "displayRate": 60 } } }])");
    const auto wait = Find<Engine::RichText>("Wait");
    GetNode<UiDataStorageNodeRawText>("wait")->text.SetValue("Loading");
    // "Loading" has 7 characters, so limits of 8, 9 and 10 show one, two and three dots, and the
    // cycle then returns to 8.
    EXPECT_THAT(VisibleCharacters(*wait, 5), ElementsAre(8, 9, 10, 8, 9));
    // All three dots are in the text the whole time; only the visible limit moves, so the string
    // isn't rebuilt for each dot.
    EXPECT_EQ(wait->GetText(), "Loading...");
}

TEST_F(TextPopulatorTest, ATypewriterRevealsEachNewTextOnceWithOneRoutine) {
    LoadPanel(R"({ "line": { "type": "UiDataStorageNodeText" } })",
              R"([{ "name": "Line", "components": { "Text": {},
                        "UiTypewriteTextPopulator": { "node": "#line", "text": ".", "letterPause": 0.01 } } }])");
    const auto node = GetNode<UiDataStorageNodeText>("line");
    const auto line = Find<Engine::Text>("Line");
    node->text.SetValue(LocalisationString("Hi there", uiManager));
    // The pause is shorter than a frame, so each frame reveals one more letter, whatever the refreshes in between.
    std::vector<std::string> shown;
    for (int i = 0; i < 10; ++i) {
        Step();
        shown.push_back(line->GetText());
    }
    // The first frame only clears the text, and each later one adds a character, with the space
    // counted like a letter. The 8 characters of "Hi there" are complete in the ninth frame, and
    // the tenth shows that nothing follows. A second routine running alongside would add two
    // letters in a frame.
    EXPECT_THAT(shown, ElementsAre("", "H", "Hi", "Hi ", "Hi t", "Hi th", "Hi the", "Hi ther", "Hi there", "Hi there"));
    EXPECT_FALSE(Find<UiTypewriteTextPopulator>("Line")->IsRevealing());

    node->text.SetValue(LocalisationString("Go", uiManager));
    // One frame clears the old text and the next reveals the first letter, so after two the reveal
    // is still under way.
    Step(2);
    EXPECT_EQ(line->GetText(), "G");
    EXPECT_TRUE(Find<UiTypewriteTextPopulator>("Line")->IsRevealing());
}

TEST_F(TextPopulatorTest, ATypewriterWithANegativePauseShowsTheWholeTextAtOnce) {
    LoadPanel(R"({ "line": { "type": "UiDataStorageNodeText" } })",
              R"([{ "name": "Line", "components": { "Text": {},
                        "UiTypewriteTextPopulator": { "node": "#line", "text": ".", "letterPause": -1 } } }])");
    GetNode<UiDataStorageNodeText>("line")->text.SetValue(LocalisationString("At once", uiManager));
    // One frame is enough here, whereas a pause of zero or more in the test above would still
    // leave the text empty at this point.
    Step();
    EXPECT_EQ(Find<Engine::Text>("Line")->GetText(), "At once");
}

TEST_F(TextPopulatorTest, AWorldTextShowsTheFormattedLocalisedText) {
    uiManager->texts["hello"] = "Hello camp";
    LoadPanel(R"({ "sign": { "type": "UiDataStorageNodeText", "suffix": "!" } })",
              R"([{ "name": "Sign", "components": { "WorldText": { "text": "hello" },
                        "Ui3dTextPopulator": { "node": "#sign", "textMesh": "." } } }])");
    // The node brings a suffix but no text, so the designed key is translated first and the suffix
    // added to the result. Adding it before the look-up would search for "hello!", which isn't
    // registered.
    EXPECT_EQ(Find<Engine::WorldText>("Sign")->GetText(), "Hello camp!");
}

}  // namespace
}  // namespace Quorbit::Ui
