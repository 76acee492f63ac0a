/*
 * Drives the kit's widgets in a running UI: a panel is built from JSON, its nodes or components
 * are changed or tapped, frames are stepped, and the resulting objects are checked. Populators
 * carry values from data nodes to views, so a change made on a node shows after a Step, whereas a
 * call on the badge itself acts at once. Expected positions are worked out from frame counts at 60
 * frames a second. The web view test plays the platform's part by sending the plugin's messages
 * itself.
 */
#include <fstream>
#include <iterator>

#include "engine/animation/clip_player.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/sprite.h"
#include "engine/core/machine/screen.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/text/rich_text.h"
#include "platform/plugins/plugin_messages.h"
#include "screens/kit/badge.h"
#include "screens/kit/register_types.h"
#include "screens/kit/report_entry.h"
#include "screens/kit/tab_view.h"
#include "screens/kit/ui_data_storage_node_bounce.h"
#include "screens/kit/ui_data_storage_node_tab_view.h"
#include "screens/kit/web_view.h"
#include "support/base/paths.h"
#include "support/ui/ui_test.h"
#include "template/ui/template_panel_data.h"

namespace Game {
namespace {

using ::testing::ElementsAre;

class KitTest : public Testing::UiTest {
protected:
    // Registration has to come before a test body calls LoadPanel, because the JSON names
    // component and node types such as TabView as plain strings.
    KitTest() { RegisterKitTypes(Base::GetTypes()); }

    // Half the screen size. The bar and the report row give no anchoredPosition and sit here, so a
    // tap's offset from this point equals a tab's anchoredPosition: Centre() + (-50, 0) lands on
    // Tab1.
    static Base::Vec2 Centre() { return Engine::Service<Engine::Screen>().GetSize() * 0.5f; }
    Base::Vec2 AnchoredPosition(std::string_view name) const {
        return Find<Engine::RectTransform>(name)->GetAnchoredPosition();
    }
    // Place among the siblings, counted from 0. The bar has five children, the background and four
    // tabs, so the index runs from 0 at the back to 4 in front.
    int Sibling(std::string_view name) const { return Find(name)->GetSiblingIndex(); }
};

// A bar of four tabs, 100 pixels apart, behind which the background starts: no tab is current at first. Tab 0 carries
// a badge; tab 1's is hidden when the bar is made, and so is not its badge.
constexpr const char* TabNodes = R"({ "tabs": { "type": "UiDataStorageNodeTabView" } })";
// The populator ties the node #tabs to the TabView on the same object and reports under the id
// bar, which the signals in the tests carry. Inactive tabs slide by y = -20 and the minimised bar
// by y = -300, so the two movements cannot be confused.
constexpr const char* TabObjects = R"([{ "name": "Bar",
    "components": { "RectTransform": { "sizeDelta": [400, 100] },
        "TabView": { "background": "Background", "tabs": ["Tab0", "Tab1", "Tab2", "Tab3"],
                     "inactiveOffet": [0, -20], "minimisedOffset": [0, -300] },
        "UiTabViewPopulator": { "tabViewData": "#tabs", "tabView": ".", "id": "bar" } },
    "children": [
      { "name": "Background", "components": { "RectTransform": { "sizeDelta": [400, 100] } } },
      { "name": "Tab0", "components": { "RectTransform": { "anchoredPosition": [-150, 0], "sizeDelta": [90, 80] },
          "Image": {}, "Button": {} },
        "children": [{ "name": "Badge", "components": { "Badge": { "text": "Count" } },
                       "children": [{ "name": "Count", "components": { "RichText": { "text": "?" } } }] }] },
      { "name": "Tab1", "components": { "RectTransform": { "anchoredPosition": [-50, 0], "sizeDelta": [90, 80] },
          "Image": {}, "Button": {} },
        "children": [{ "name": "HiddenBadge", "active": false, "components": { "Badge": {} } }] },
      { "name": "Tab2", "components": { "RectTransform": { "anchoredPosition": [50, 0], "sizeDelta": [90, 80] },
          "Image": {}, "Button": {} } },
      { "name": "Tab3", "components": { "RectTransform": { "anchoredPosition": [150, 0], "sizeDelta": [90, 80] },
          "Image": {}, "Button": {} } }] }])";

TEST_F(KitTest, ATabComesInFrontOfTheBackgroundAndTheOthersSlideBackOverAQuarterSecond) {
    LoadPanel(TabNodes, TabObjects);
    const auto node = GetNode<UiDataStorageNodeTabView>("tabs");
    const auto view = Find<TabView>("Bar");
    EXPECT_EQ(view->GetCurrent(), -1);
    EXPECT_EQ(view->GetCount(), 4);

    node->current.SetValue(2);
    Step();
    EXPECT_EQ(view->GetCurrent(), 2);
    // The chosen tab lies directly in front of the background, and every other tab behind it.
    EXPECT_EQ(Sibling("Tab2"), 4);
    EXPECT_EQ(Sibling("Background"), 3);
    EXPECT_EQ(view->GetActiveTab(), Find<Engine::RectTransform>("Tab2"));
    // Each move snaps to rest and slides out from there, a frame being 1/60 s.
    Step(5);
    // A slide covers its whole offset in 0.25 s, so it moves 4 offsets a second. One Step after
    // the change and five more make six frames, 0.1 s: 20 * 4 * 0.1 = 8 pixels down.
    EXPECT_NEAR(AnchoredPosition("Tab0").y, -20.0f * 4.0f * 6.0f / 60.0f, 1e-3f);
    // 0.1 s plus 0.2 s is past the quarter of a second, so the slide has ended and the positions
    // must match exactly, without a tolerance.
    StepSeconds(0.2);
    EXPECT_EQ(AnchoredPosition("Tab0"), Base::Vec2(-150, -20));
    EXPECT_EQ(AnchoredPosition("Tab2"), Base::Vec2(50, 0));

    // One past the end is no tab: the background goes behind them all, and every tab moves back.
    view->SetCurrent(4);
    StepSeconds(0.3);
    EXPECT_EQ(view->GetCurrent(), -1);
    EXPECT_EQ(Sibling("Background"), 0);
    EXPECT_EQ(view->GetActiveTab(), nullptr);
    EXPECT_EQ(AnchoredPosition("Tab2"), Base::Vec2(50, -20));
}

// With tracking, a tap flows from the view into the node's value; without it, the node's value
// stays and flows back over the tap. The heard list keeps the order of the signals, so it also
// shows that none came twice.
TEST_F(KitTest, ATappedTabIsHeardAndBecomesTheSlotValueOnlyWhileChangesAreTracked) {
    LoadPanel(TabNodes, TabObjects);
    const auto node = GetNode<UiDataStorageNodeTabView>("tabs");
    const auto view = Find<TabView>("Bar");
    // The view registered itself at its first refresh, with no tab current.
    EXPECT_EQ(node->GetFirstInstanceCurrent(), -1);
    // The listeners connect after LoadPanel, when the first registration has already happened, so
    // no registered entry is expected from it.
    std::vector<std::string> heard;
    const auto registered =
        node->InstanceHasRegistered.Connect([&](const std::string& id) { heard.push_back("registered " + id); });
    // The handler reads the index from instanceMap while the signal is being raised, so the entry
    // has to be updated before the listeners are called.
    const auto changed = node->InstanceCurrentHasChanged.Connect(
        [&](const std::string& id) { heard.push_back(id + " " + std::to_string(node->instanceMap.At(id).current)); });

    Tap(Centre() + Base::Vec2(-50, 0));
    Step();
    EXPECT_EQ(view->GetCurrent(), 1);
    EXPECT_EQ(node->current.GetValue(), 1);
    EXPECT_EQ(node->GetFirstInstanceCurrent(), 1);
    EXPECT_THAT(heard, ElementsAre("bar 1"));

    // Untracked, the tap is heard, and the populator's next refresh puts back the tab it last applied.
    heard.clear();
    node->trackChanges = false;
    Tap(Centre() + Base::Vec2(150, 0));
    Step();
    EXPECT_EQ(node->current.GetValue(), 1);
    // First the tap on Tab3, then the return to the stored tab 1: two changes and two signals,
    // with the node's value still 1.
    EXPECT_THAT(heard, ElementsAre("bar 3", "bar 1"));

    // Unregistered, it registers anew at the next refresh.
    heard.clear();
    node->UnregisterInstance("bar");
    node->UnregisterInstance("");
    Step();
    // A new registration is followed by a report of the current tab, so listeners get index 1
    // again although nobody tapped.
    EXPECT_THAT(heard, ElementsAre("registered bar", "bar 1"));
}

TEST_F(KitTest, EnabledTabsAreThoseBelowTheCountAndBadgesShowTheirNodeCounts) {
    LoadPanel(TabNodes, TabObjects);
    const auto node = GetNode<UiDataStorageNodeTabView>("tabs");
    const auto view = Find<TabView>("Bar");
    EXPECT_EQ(view->GetEnabledCount(), 4);
    node->count.SetValue(2);
    Step();
    EXPECT_FALSE(Find("Tab2")->IsActiveSelf());
    EXPECT_FALSE(Find("Tab3")->IsActiveSelf());
    EXPECT_EQ(view->GetEnabledCount(), 2);

    // No count stored is 0, which hides the badge.
    EXPECT_EQ(node->GetBadgeCount(0), 0);
    EXPECT_FALSE(Find("Badge")->IsActiveSelf());
    node->SetBadgeCount(0, 7);
    Step();
    EXPECT_TRUE(Find("Badge")->IsActiveSelf());
    EXPECT_EQ(Find<Engine::RichText>("Count")->GetText(), "7");
    // A tab without a badge, or whose badge was hidden when the bar was made, ignores its count.
    node->SetBadgeCount(3, 5);
    // Tab 3 has no badge object at all, and tab 1's was inactive at load. Both counts can be
    // stored, but the next Step must neither fail on the first nor wake the second.
    node->SetBadgeCount(1, 5);
    Step();
    EXPECT_FALSE(Find("HiddenBadge")->IsActiveSelf());
    EXPECT_EQ(Find<Badge>("HiddenBadge")->GetCount(), 0);
}

// Minimising moves the whole bar, 300 * 4 * 3 / 60 = 60 pixels in three frames. The restore does
// not carry on from there: it jumps to the full 300 and comes back, so the bar first drops
// further.
TEST_F(KitTest, ARestoreStartsFromFullyMinimisedAndSlidesBackOverAQuarterSecond) {
    LoadPanel(TabNodes, TabObjects);
    const auto node = GetNode<UiDataStorageNodeTabView>("tabs");
    const Base::Vec2 rest = AnchoredPosition("Bar");
    node->minimised.SetValue(true);
    Step(3);
    EXPECT_NEAR(AnchoredPosition("Bar").y, rest.y - 300.0f * 4.0f * 3.0f / 60.0f, 1e-3f);

    node->minimised.SetValue(false);
    Step();
    // One frame back from the full offset leaves 300 * (1 - 4 / 60) = 280 below rest. Continuing
    // from 60 would put the bar well above that.
    EXPECT_NEAR(AnchoredPosition("Bar").y, rest.y - 300.0f * (1.0f - 4.0f / 60.0f), 1e-3f);
    StepSeconds(0.25);
    EXPECT_EQ(AnchoredPosition("Bar"), rest);
    EXPECT_FALSE(Find<TabView>("Bar")->GetMinimised());
}

TEST_F(KitTest, ABadgeShowsOnlyWhileItCountsAndKeepsItsLastTextWhenHidden) {
    LoadPanel(R"({ "badge": { "type": "UiDataStorageNodeBadge" } })",
              R"([{ "name": "Holder", "components": { "UiBadgePopulator": { "badgeData": "#badge", "badge": "Badge" } },
                    "children": [{ "name": "Badge", "components": { "Badge": { "text": "Count", "count": 2 } },
                      "children": [{ "name": "Count", "components": { "RichText": {} } }] }] }])");
    const auto badge = Find<Badge>("Badge");
    // Without a value the designed count shows.
    EXPECT_EQ(Find<Engine::RichText>("Count")->GetText(), "2");
    badge->Reset();
    EXPECT_FALSE(Find("Badge")->IsActiveSelf());
    badge->Increment();
    EXPECT_TRUE(Find("Badge")->IsActiveSelf());
    EXPECT_EQ(Find<Engine::RichText>("Count")->GetText(), "1");

    const auto node = GetNode<UiDataStorageNodeBadge>("badge");
    // An assigned 0 hides the badge, unlike a value that was never assigned, which leaves the
    // designed count alone. The text stays at 1 because hiding does not write it.
    node->count.SetValue(0);
    Step();
    EXPECT_FALSE(Find("Badge")->IsActiveSelf());
    EXPECT_EQ(Find<Engine::RichText>("Count")->GetText(), "1");
    node->count.SetValue(12);
    Step();
    EXPECT_TRUE(Find("Badge")->IsActiveSelf());
    EXPECT_EQ(badge->GetCount(), 12);
    EXPECT_EQ(Find<Engine::RichText>("Count")->GetText(), "12");
}

class BounceTest : public KitTest {
protected:
    BounceTest() {
        for (const char* name : {"default", "alert", "highlight", "attract", "wiggle", "sassywiggle"}) {
            const std::string path = std::string("Animation/animation_bounce_") + name;
            std::ifstream clip(Testing::GetSourceFolder() / "content" / (path + ".jsonc"));
            // Reads the whole file into one string; the empty iterator marks the end. The clip is
            // stored under its path without the extension, and before a test body can load a panel
            // that plays it.
            AddContent(path, std::string(std::istreambuf_iterator<char>(clip), {}));
        }
    }
};

TEST_F(BounceTest, ATriggerReplaysTheClipOnceAndItsEndIsReportedOnce) {
    LoadPanel(R"({ "bounce": { "type": "UiDataStorageNodeBounce" } })",
              R"([{ "name": "Coin", "components": { "UiBouncePopulator": { "bounceData": "#bounce" } } }])");
    const auto node = GetNode<UiDataStorageNodeBounce>("bounce");
    int finished = 0;
    const auto ends = node->finishedAction.Connect([&] { ++finished; });
    const auto player = Find<Engine::ClipPlayer>("Coin");
    // The JSON lists only the populator, so the player has to come from there. The test stops here
    // without one, since the lines below go through this handle.
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->IsPlaying());

    node->animation.SetValue(BounceAnimation::Wiggle);
    Step();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->GetClip()->GetName(), "animation_bounce_wiggle");
    StepSeconds(0.3);
    // A trigger restarts it; a second one while the first is still being seen is ignored.
    node->Trigger();
    node->Trigger();
    // The flag stays up until the populator has seen it and a further frame has passed; until then
    // another Trigger adds nothing.
    EXPECT_TRUE(node->GetRestart());
    Step();
    EXPECT_LT(player->GetNormalizedTime(), 0.1f);
    Step();
    EXPECT_FALSE(node->GetRestart());
    EXPECT_TRUE(StepUntil([&] { return finished > 0; }, 2));
    // Half a second more, to catch a late second report. The play that the trigger cut short is
    // not reported: two starts, one end.
    Step(30);
    EXPECT_EQ(finished, 1);

    // Once the reset has run, the next trigger replays it again.
    node->Trigger();
    EXPECT_TRUE(node->GetRestart());
    Step();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(StepUntil([&] { return finished > 1; }, 2));
    EXPECT_EQ(finished, 2);

    // None has no clip: nothing plays, and nothing more is reported.
    node->animation.SetValue(BounceAnimation::None);
    Step(3);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(finished, 2);
}

TEST_F(BounceTest, TheClipKeepsTheUiClockWhenTheGameIsSlowed) {
    LoadPanel(R"({ "bounce": { "type": "UiDataStorageNodeBounce", "animation": "Alert" } })",
              R"([{ "name": "Coin", "components": { "UiBouncePopulator": { "bounceData": "#bounce" } } }])");
    const auto node = GetNode<UiDataStorageNodeBounce>("bounce");
    const auto player = Find<Engine::ClipPlayer>("Coin");
    // Replays the clip at a given time scale and tells how far it is after seven frames. The full
    // second beforehand lets the previous play run out. The scale is global, so it goes back to 1
    // before the lambda returns.
    const auto replay = [&](float timeScale) {
        StepSeconds(1.0);
        Engine::Time::SetTimeScale(timeScale);
        node->Trigger();
        Step(7);
        Engine::Time::SetTimeScale(1.0f);
        return player->GetNormalizedTime();
    };
    const float atFullSpeed = replay(1.0f);
    // Guards the comparison below: two clips standing still at 0 would agree as well.
    ASSERT_GT(atFullSpeed, 0.1f);
    EXPECT_NEAR(replay(0.5f), atFullSpeed, 1e-3f);
}

TEST_F(KitTest, AWebPageIsAskedForAsConfiguredAndItsViewGoesWhenThePageCloses) {
    LoadPanel("{}");
    const auto view = Template::WebView::OpenWebView("https://example.org/help", "Help", "Done", false, true,
                                                     Template::WebView::Orientation::Portrait, true, "bootcamp");
    ASSERT_EQ(webViewPlugin.pages.size(), 1u);
    EXPECT_EQ(webViewPlugin.pages[0],
              (Platform::WebPage{"https://example.org/help", "Help", "Done", "notitle", 2, true, "bootcamp"}));

    std::vector<std::string> heard;
    // Makes a listener that notes its label and the text it receives. The label is captured by
    // value because the listener outlives the call to note.
    const auto note = [&](const char* what) {
        return [&heard, what](const std::string& text) { heard.push_back(std::string(what) + " " + text); };
    };
    const auto opened = view->HasOpened.Connect(note("open"));
    const auto store = view->StoreHasOpened.Connect(note("store"));
    const auto mail = view->MailToHasOpened.Connect(note("mail"));
    const auto closed = view->HasClosed.Connect(note("close"));
    view->Close();
    // Close only asks the plugin to shut the page. The view stays connected until OnClose comes
    // back, so the messages below are still heard.
    EXPECT_EQ(webViewPlugin.closes, 1);
    auto& messages = Engine::Shared<Platform::PluginMessages>();
    for (const char* method : {"OnOpen", "OnStore", "OnMailTo", "OnClose"}) messages.Send("WebView", method, method);
    Step();
    EXPECT_THAT(heard, ElementsAre("open OnOpen", "store OnStore", "mail OnMailTo", "close OnClose"));
    // The view has gone with its object, so a late report reaches nobody; a second page needs a new view.
    Step();
    EXPECT_FALSE(view);
    messages.Send("WebView", "OnOpen", "late");
    Step();
    EXPECT_EQ(heard.size(), 4u);

    const auto second = Template::WebView::OpenWebView("https://example.org/privacy", "Privacy", "Close", true, false,
                                                       Template::WebView::Orientation::Unspecified, false, "");
    ASSERT_EQ(webViewPlugin.pages.size(), 2u);
    EXPECT_EQ(webViewPlugin.pages[1].style, "default");
    EXPECT_EQ(webViewPlugin.pages[1].orientation, 0);
    EXPECT_TRUE(second);
}

TEST_F(KitTest, APanelDataFileHoldsOnlyWhatDiffersAndANamedSpriteSaysItsName) {
    LoadPanel(R"({ "consent": { "type": "UiDataPanelGdpr", "accessTitle": "Show me my data" },
                   "flag": { "type": "UiDataStorageNodeNamedSpriteValue", "spriteName": "flag_fr" } })");
    const auto consent = GetNode<Template::UiDataPanelGdpr>("consent");
    // Every node that the file leaves out is made for it, and the texts keep their defaults.
    EXPECT_TRUE(consent->modeSelector && consent->ageSwitch && consent->deviceSelector && consent->ccpaAllowSaleSwitch);
    EXPECT_EQ(consent->accessTitle, "Show me my data");
    EXPECT_EQ(consent->webClose, "Close");
    EXPECT_EQ(consent->deleteTitle, "Delete my data");
    consent->modeSelector->SetCurrentState(Template::GdprMode::Tracking);
    EXPECT_EQ(consent->modeSelector->GetCurrentStateString(), "Tracking");
    const auto flag = GetNode<Template::UiDataStorageNodeNamedSpriteValue>("flag");
    EXPECT_EQ(flag->GetDisplayName(0, {}), "flag (flag_fr)");
}

TEST_F(KitTest, AReportRowShowsItsIconOnlyWithOneAndCallsBackWithItselfWhenTapped) {
    LoadPanel("{}", R"([{ "name": "Row", "components": { "RectTransform": { "sizeDelta": [300, 60] }, "Image": {},
                          "ReportEntry": { "background": ".", "icon": "Icon", "label": "Label" } },
                        "children": [{ "name": "Icon", "components": { "Image": {} } },
                                     { "name": "Label", "components": { "RichText": {} } }] }])");
    const auto row = Find<ReportEntry>("Row");
    std::vector<std::string> clicked;
    const auto texture = Engine::Texture::Create(4, 4);
    row->Init(std::string("Warning"), texture, "Low memory", Base::Color{1, 0, 0, 1},
              [&](Engine::Handle<ReportEntry> entry) { clicked.push_back(entry->GetText()); });
    EXPECT_EQ(row->GetText(), "Low memory");
    // The type is held as std::any, so the cast must name exactly the type that was put in. Hence
    // Init gets a std::string: a literal would be held as const char* and the cast would throw.
    EXPECT_EQ(std::any_cast<std::string>(row->GetType()), "Warning");
    EXPECT_EQ(Find<Engine::Image>("Row")->GetColor(), (Base::Color{1, 0, 0, 1}));
    EXPECT_TRUE(Find("Icon")->IsActiveSelf());
    ASSERT_TRUE(Find<Engine::Image>("Icon")->GetSprite());
    EXPECT_EQ(Find<Engine::Image>("Icon")->GetSprite()->GetSize(), Base::Vec2(4, 4));
    Tap(Centre());
    EXPECT_THAT(clicked, ElementsAre("Low memory"));

    // Without a picture the icon hides; without a callback a tap does nothing.
    row->Init(std::string("Log"), Engine::Handle<Engine::Sprite>(), 3, "Started", Base::Color{0, 0, 1, 1}, nullptr);
    EXPECT_FALSE(Find("Icon")->IsActiveSelf());
    // Without a sprite the 3 passed to Init is not kept, and the index reads 0.
    EXPECT_EQ(row->GetSpriteIndex(), 0);
    Tap(Centre());
    // Still the one click from before: the second Init dropped the first callback.
    EXPECT_EQ(clicked.size(), 1u);
}

}  // namespace
}  // namespace Game
