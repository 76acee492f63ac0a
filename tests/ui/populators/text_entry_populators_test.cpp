/*
 * Drives text-entry, email and link buttons from a tap to what the data nodes and labels then
 * hold. Each test loads nodes and widgets from JSON, and a tap at a screen point either adds a
 * request to the keyboard or hands a link to the URL opener. For an entry, the test ends the
 * keyboard with a status and a text, then steps a frame before it looks at the outcome. An
 * accepted text goes through the node's action, which the fixture writes into a shared list, and
 * on to the node that displays it.
 */
#include "engine/core/machine/screen.h"
#include "engine/text/rich_text.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/values/localisation_value.h"
#include "ui/populators/buttons/ui_text_entry_button_populators.h"

namespace Quorbit::Ui {
namespace {

using Platform::KeyboardStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// A text-entry button of each kind, "Name" on the left and "Mail" on the right, with the text that each shows.
class TextEntryPopulatorTest : public Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        uiManager->texts["loc_prompt"] = "Your name?";
        // Both entries share one prompt node but write to separate display nodes, so a text that
        // reached the wrong button's display would be noticed.
        LoadPanel(R"({
            "name": { "type": "UiDataStorageNodeTextEntryButton", "unsetText": "#prompt", "displayText": "#shown" },
            "mail": { "type": "UiDataStorageNodeTextEntryButton", "unsetText": "#prompt", "displayText": "#address" },
            "prompt": { "type": "UiDataStorageNodeLocalisationValue", "value": "loc_prompt" },
            "shown": { "type": "UiDataStorageNodeRawText" },
            "address": { "type": "UiDataStorageNodeRawText" } })",
                  R"([{ "name": "Name", "components": { "RectTransform": { "anchoredPosition": [-100, 0] }, "Image": {},
                        "Button": {}, "UiTextEntryButtonPopulator": { "node": "#name", "button": ".",
                            "characterLimit": 12, "multiline": true, "secure": true } } },
                      { "name": "Mail", "components": { "RectTransform": { "anchoredPosition": [100, 0] }, "Image": {},
                        "Button": {}, "UiEmailEntryButtonPopulator": { "node": "#mail", "button": ".",
                            "alertImage": "Alert" } },
                        "children": [{ "name": "Alert", "components": { "Image": {} } }] }])");
        // The lambda keeps only the pointer id, which is enough because it points at a string
        // literal that lives as long as the program. The prefix it adds tells the two buttons
        // apart in the one list: "Ann" from the left button is heard as "name:Ann".
        for (const char* id : {"name", "mail"}) {
            GetNode<UiDataStorageNodeTextEntryButton>(id)
                ->changedActionWithValue
                .Connect([this, id](const std::string& text) { heard.push_back(std::string(id) + ":" + text); })
                .Detach();
        }
    }

    // Gives a screen point on the row through the screen's centre. The offsets -100 and 100 match
    // the anchored positions in the panel, so the two have to be changed together.
    static Base::Vec2 At(float x) { return Engine::Service<Engine::Screen>().GetSize() * 0.5f + Base::Vec2(x, 0); }
    std::string Shown(const char* id) const { return GetNode<UiDataStorageNodeRawText>(id)->text.GetValue(); }
    bool AlertShows() const { return Find<Engine::Image>("Alert")->IsEnabled(); }

    std::vector<std::string> heard;
};

TEST_F(TextEntryPopulatorTest, ATapOpensOneKeyboardAndItsTextReachesTheNodeWhenDone) {
    const auto name = Find<UiTextEntryButtonPopulator>("Name");
    Tap(At(-100));
    ASSERT_EQ(keyboard.requests.size(), 1u);
    // The whole request is compared, so a field that is filled by mistake fails too. The limit and
    // both flags come from the populator's settings. The prompt arrives as the placeholder while
    // the text stays empty, so the user doesn't have to delete it first.
    EXPECT_EQ(keyboard.requests[0], (Platform::KeyboardRequest{.text = "",
                                                               .autocorrection = false,
                                                               .multiline = true,
                                                               .secure = true,
                                                               .placeholder = "Your name?",
                                                               .characterLimit = 12}));
    EXPECT_TRUE(name->IsEditing());

    // Another tap while it is up opens no second keyboard, on this button or another.
    Tap(At(-100));
    // The second button shares the rule although its own populator isn't the one editing: the
    // count stays at 1 after both taps.
    Tap(At(100));
    EXPECT_EQ(keyboard.requests.size(), 1u);

    // Finish only sets the keyboard's outcome; the frame stepped after it comes before every check
    // of what the populator made of it.
    keyboard.Finish(KeyboardStatus::Done, "Ann");
    Step();
    EXPECT_THAT(heard, ElementsAre("name:Ann"));
    EXPECT_EQ(Shown("shown"), "Ann");
    EXPECT_FALSE(name->IsEditing());

    // A cancelled keyboard changes nothing; an empty entry is reported, and shows the prompt.
    Tap(At(-100));
    // The next keyboard opens with the last accepted entry, so a user edits "Ann" and doesn't
    // start again.
    EXPECT_EQ(keyboard.requests.back().text, "Ann");
    // The cancelled keyboard carries a different text on purpose: if the status were ignored, "Bo"
    // would replace "Ann".
    keyboard.Finish(KeyboardStatus::Cancelled, "Bo");
    Step();
    EXPECT_EQ(name->GetCurrentText(), "Ann");
    Tap(At(-100));
    keyboard.Finish(KeyboardStatus::Done, "");
    Step();
    // Three keyboards have ended by now, but there are two entries, because the cancelled one
    // reports nothing. The empty text does count as an entry, hence "name:" with nothing after the
    // colon.
    EXPECT_THAT(heard, ElementsAre("name:Ann", "name:"));
    EXPECT_EQ(Shown("shown"), "Your name?");
}

TEST_F(TextEntryPopulatorTest, AButtonThatCannotBePressedOpensNoKeyboard) {
    // The node's flag is set before a frame is stepped, so the button has had a frame to take it
    // over when the tap comes.
    GetNode<UiDataStorageNodeTextEntryButton>("name")->pressEnabled.SetValue(false);
    Step();
    Tap(At(-100));
    EXPECT_THAT(keyboard.requests, IsEmpty());
    EXPECT_FALSE(Find<UiTextEntryButtonPopulator>("Name")->IsEditing());
}

TEST_F(TextEntryPopulatorTest, AnEmailEntryTrimsTheAddressAndShowsTheAlertWhileItIsNotValid) {
    // Before any entry the alert is hidden, even though an empty text set explicitly counts as not
    // valid in the table below. A user who has typed nothing yet sees no warning.
    EXPECT_FALSE(AlertShows());
    Tap(At(100));
    ASSERT_EQ(keyboard.requests.size(), 1u);
    // The panel sets neither a keyboard type nor a limit for this button, so both values are the
    // email populator's own.
    EXPECT_EQ(keyboard.requests[0].type, Platform::KeyboardType::EmailAddress);
    EXPECT_EQ(keyboard.requests[0].characterLimit, 254);
    EXPECT_FALSE(keyboard.requests[0].autocorrection);

    // An address that is not valid is still reported.
    keyboard.Finish(KeyboardStatus::Done, "  ann@example  ");
    Step();
    // The spaces at both ends are gone before the node hears the text, so listeners needn't trim
    // it themselves.
    EXPECT_THAT(heard, ElementsAre("mail:ann@example"));
    EXPECT_FALSE(AlertShows());

    const auto mail = Find<UiEmailEntryButtonPopulator>("Mail");
    // Here the text is set directly, with no keyboard and no frame stepped, so the alert has to
    // follow within the call. The failing rows have the @ first, the @ last, a dot at the very
    // end, no @ and no text at all. The text is printed on failure to show which row broke.
    for (const auto& [text, valid] : std::vector<std::pair<std::string, bool>>{{"a@b.c", true},
                                                                               {"@ann.org", false},
                                                                               {"ann.org@", false},
                                                                               {"ann@org.", false},
                                                                               {"ann.org", false},
                                                                               {"", false}}) {
        mail->SetCurrentText(text);
        EXPECT_EQ(AlertShows(), !valid) << text;
    }
}

TEST_F(TextEntryPopulatorTest, ALinkButtonShowsItsFormattedTextAndHandsItsPressToTheNode) {
    // The label's pattern names two parts the button can fill and one it can't. The second button
    // has neither a display text nor a title, which covers the fallback.
    LoadPanel(R"({
        "label": { "type": "UiDataStorageNodeLocalisationValue", "value": "{title}: {url} {other}" },
        "title": { "type": "UiDataStorageNodeLocalisationValue", "value": "Help" },
        "help": { "type": "UiDataStorageNodeUrlButton", "url": "https://example.org/help", "displayText": "#label",
                  "titleText": "#title", "openUrl": true },
        "bare": { "type": "UiDataStorageNodeUrlButton", "url": "https://example.org" } })",
              R"([{ "name": "Help", "components": { "Image": {}, "Button": {},
                    "UiUrlButtonPopulator": { "node": "#help", "button": ".", "text": "Label" } },
                    "children": [{ "name": "Label", "components": { "RichText": {} } }] },
                  { "name": "Bare", "components": { "RectTransform": { "anchoredPosition": [0, 200] },
                    "UiUrlButtonPopulator": { "node": "#bare", "button": ".", "text": "." }, "RichText": {},
                    "Button": {} } }])");
    // {title} and {url} are replaced, while the unknown {other} stays as written and raises no
    // error.
    EXPECT_EQ(Find<Engine::RichText>("Label")->GetText(), "Help: https://example.org/help {other}");
    // With no display text in its node, the button shows the address itself.
    EXPECT_EQ(Find<Engine::RichText>("Bare")->GetText(), "https://example.org");
    // A text that changes without a word still shows at the next frame.
    GetNode<UiDataStorageNodeLocalisationValue>("title")->Override(LocalisationString("Support", uiManager));
    Step();
    EXPECT_EQ(Find<Engine::RichText>("Label")->GetText(), "Support: https://example.org/help {other}");

    // The Help button has no offset and so lies at the centre, while Bare sits 200 above it and
    // isn't hit by this tap.
    Tap(At(0));
    EXPECT_THAT(urlOpener.opened, ElementsAre("https://example.org/help"));
    GetNode<UiDataStorageNodeUrlButton>("help")->pressEnabled.SetValue(false);
    Step();
    Tap(At(0));
    // The opener's list is never cleared, so a size of 1 means that the second tap added nothing.
    EXPECT_EQ(urlOpener.opened.size(), 1u);
}

}  // namespace
}  // namespace Quorbit::Ui
