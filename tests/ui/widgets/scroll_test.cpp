/*
 * Drives the scroll widgets with simulated touches and checks where the view comes to rest. The
 * carousel tests share a fixture that builds the scene, keeps handles to the view and its snap,
 * and records the view's drag signals in two vectors. The selector test builds a scene of its own.
 * Both helpers register for updates only while they have work to do, so the tests wait for that
 * registration to end before they read a position.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "support/framework/framework_test.h"
#include "ui/widgets/scroll/register_types.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "ui/widgets/scroll/scroll_view_page_snap.h"
#include "ui/widgets/scroll/scroll_view_selector.h"

namespace Quorbit::Ui {
namespace {

using testing::ElementsAre;

// The middle of a screen of 540 by 960. The views are 200 wide around it, so a touch that starts
// within 100 units of it lands on them.
const Base::Vec2 Centre(270, 480);

class ScrollWidgetsTest : public Testing::FrameworkTest {
protected:
    // The types must be known before a scene is loaded, since the scenes name their components as
    // text.
    ScrollWidgetsTest() { RegisterScrollWidgets(Base::GetTypes()); }

    /// A view 200 wide in the middle of the screen, over three pages of its width side by side.
    void LoadCarousel() {
        std::string pages;
        // The pages start at x = 0, 200 and 400. Content of 600 in a view of 200 leaves 400 to
        // scroll, so the pages rest at the normalized positions 0, 0.5 and 1.
        for (int i = 0; i < 3; ++i)
            pages += fmt::format(R"({}{{ "name": "Page{}", "components": {{ "RectTransform": {{ "anchor": "Left",
                "pivot": [0, 0.5], "at": [{}, 0], "size": 200 }}, "Image": {{}} }} }})",
                                 i == 0 ? "" : ",", i, i * 200);
        LoadObjects(R"([{ "name": "Events", "components": { "StandaloneInputModule": {} } },
            { "name": "Canvas", "components": { "GraphicRaycaster": {} }, "children": [
                { "name": "View", "components": { "RectTransform": { "size": 200 }, "Image": {},
                    "ScrollRect": { "content": "Content", "horizontal": true, "vertical": false },
                    "ScrollViewPageSnap": { "scrollRect": ".", "content": "Content" } }, "children": [
                    { "name": "Content", "components": { "RectTransform": { "anchor": "Left", "pivot": [0, 0.5],
                        "size": [600, 200] } }, "children": [)" +
                    pages + "] }] }] }]");
        Step();
        view = Find<ScrollRect>("View");
        snap = Find<ScrollViewPageSnap>("View");
        view->draggingChanged.Connect([this](bool dragging) { draggings.push_back(dragging); }).Detach();
        view->draggingOverLimit
            .Connect([this](Base::Vec2 limit, Base::Vec2, bool held) {
                // The number comes first so that std::stof can read it back from the entry; it
                // stops at the space.
                overLimits.push_back(fmt::format("{:.2f} {}", limit.x, held));
            })
            .Detach();
    }

    /// Steps until the snap has stopped, and answers where the view is.
    float Settle() {
        // The snap leaves the update list when it finishes or is cancelled, so this also returns
        // at once when nothing is moving.
        EXPECT_TRUE(StepUntil([&] { return !snap->IsRegisteredForUpdate(UpdateType::Update); }));
        return view->GetHorizontalNormalizedPosition();
    }

    Engine::Handle<ScrollRect> view;
    Engine::Handle<ScrollViewPageSnap> snap;
    std::vector<bool> draggings;
    std::vector<std::string> overLimits;
};

TEST_F(ScrollWidgetsTest, AReleasedDragSnapsToAPage) {
    LoadCarousel();
    EXPECT_EQ(snap->GetPageCount(), 3);
    EXPECT_FLOAT_EQ(Settle(), 0);

    // A flick goes on by one page; a slow drag goes back to the page that shows most.
    Drag(Centre + Base::Vec2(40, 0), Centre - Base::Vec2(40, 0), 8);
    EXPECT_FLOAT_EQ(Settle(), 0.5f);
    EXPECT_EQ(snap->GetActivePage(), 1);
    EXPECT_TRUE(snap->IsFinished());
    // Pulled back by 60 of 200, page 1 still shows 140 units and wins. Pulled by 120 in the next
    // drag, it shows only 80 against the 120 of page 0.
    Drag(Centre, Centre + Base::Vec2(60, 0), 90);
    EXPECT_FLOAT_EQ(Settle(), 0.5f);
    Drag(Centre, Centre + Base::Vec2(120, 0), 90);
    EXPECT_FLOAT_EQ(Settle(), 0);
    // Each of the three drags reports one start and one end; the snapping that follows reports
    // nothing.
    EXPECT_THAT(draggings, ElementsAre(true, false, true, false, true, false));

    // A flick past the first page stays on it, and reports the pull while it is held and once at its release.
    Drag(Centre - Base::Vec2(40, 0), Centre + Base::Vec2(40, 0), 8);
    EXPECT_FLOAT_EQ(Settle(), 0);
    // This has to stop the test, because the line after next reads the second entry from the end.
    ASSERT_GE(overLimits.size(), 2u);
    EXPECT_THAT(overLimits.back(), testing::EndsWith("false"));
    EXPECT_THAT(overLimits.end()[-2], testing::EndsWith("true"));
    EXPECT_LT(std::stof(overLimits.back()), 0);
}

TEST_F(ScrollWidgetsTest, APageAskedForIsClampedAndADragCancelsTheSnap) {
    LoadCarousel();
    snap->SetActivePage(7);
    // With three pages the last index is 2, and it is the active page at once, before the view has
    // moved there.
    EXPECT_EQ(snap->GetActivePage(), 2);
    Step(3);
    // After three steps the view is on its way: it has left page 0 and not yet reached page 2 at
    // position 1, so the snap is a movement and not a jump.
    EXPECT_GT(view->GetHorizontalNormalizedPosition(), 0.2f);
    EXPECT_LT(view->GetHorizontalNormalizedPosition(), 0.99f);

    Press(Centre);
    MoveTo(Centre + Base::Vec2(30, 0));
    MoveTo(Centre + Base::Vec2(31, 0));
    EXPECT_TRUE(view->IsDragging());
    // While a finger holds the view a request for a page is dropped, so the active page stays 2.
    snap->SetActivePage(0);
    EXPECT_EQ(snap->GetActivePage(), 2);
    // The snap notices the drag in its own update, so its state is read only after a step.
    Step();
    EXPECT_TRUE(snap->IsCancelled());
    EXPECT_FALSE(snap->IsRegisteredForUpdate(UpdateType::Update));

    // Switching the view off during a drag ends it once; its release then does nothing.
    view->SetInteractable(false);
    Release(Centre + Base::Vec2(31, 0));
    EXPECT_THAT(draggings, ElementsAre(true, false));
    view->SetInteractable(true);
    // Which page wins depends on how far the snap had come, so the test asks only that the view
    // rests exactly on the active one: index 0, 1 or 2 at 0, 0.5 or 1.
    EXPECT_FLOAT_EQ(Settle(), 0.5f * static_cast<float>(snap->GetActivePage()));
}

TEST_F(ScrollWidgetsTest, ThePagesFollowTheContentsActiveChildren) {
    LoadCarousel();
    Settle();
    Find("Page1")->SetActive(false);
    Step(2);
    // Switching a page off changes neither the number of children nor their order, so the old
    // count stands until a refresh is asked for.
    EXPECT_EQ(snap->GetPageCount(), 3);
    snap->RefreshPages();
    Step();
    EXPECT_EQ(snap->GetPageCount(), 2);

    // A new child is noticed without any change of size.
    Find("Page1")->SetActive(true);
    // The copy brings the children to four, and that alone makes the snap count again, which also
    // picks up the page switched on just before.
    Engine::Instantiate(Find<Engine::RectTransform>("Page2"), Find("Content"));
    Step(2);
    EXPECT_EQ(snap->GetPageCount(), 4);
    // Moving the first page to the end changes the order but must neither lose a page nor count
    // one twice.
    Find("Content")->GetChild(0).SetSiblingIndex(3);
    Step(2);
    EXPECT_EQ(snap->GetPageCount(), 4);
}

TEST_F(ScrollWidgetsTest, ASelectorScrollsToALocatorOnceItIsReady) {
    // Makes a locator whose id is also its object's name. Its y is measured from the bottom of the
    // content, and the view can scroll 1000 - 200 = 800 units.
    const auto locator = [](const char* name, int y, bool active = true) {
        return fmt::format(
            R"({{ "name": "{}", "active": {}, "components": {{ "RectTransform": {{ "anchor": "BottomLeft",
            "pivot": [0, 0], "at": [200, {}], "size": 20 }}, "ScrollViewLocator": {{ "locatorId": "{}" }} }} }})",
            name, active, y, name);
    };
    LoadObjects(R"([{ "name": "Events", "components": { "StandaloneInputModule": {} } },
        { "name": "Canvas", "components": { "GraphicRaycaster": {} }, "children": [
            { "name": "View", "components": { "RectTransform": { "size": 200 }, "Image": {},
                "ScrollRect": { "content": "Content", "movementType": "Clamped" },
                "ScrollViewSelector": { "scrollRect": ".", "content": "Content", "smoothing": 0.5,
                    "locatorList": ["Content/A", "Content/B", "Content/C"] } }, "children": [
                { "name": "Content", "components": { "RectTransform": { "anchor": "BottomLeft", "pivot": [0, 0],
                    "size": [200, 1000] } }, "children": [)" +
                locator("A", 600) + "," + locator("B", 150) + "," + locator("C", 1000, false) + "] }] }] }]");
    const auto selector = Find<ScrollViewSelector>("View");
    const auto view = Find<ScrollRect>("View");
    const auto settle = [&] {
        EXPECT_TRUE(StepUntil([&] { return !selector->IsRegisteredForUpdate(UpdateType::Update); }));
        return view->GetVerticalNormalizedPosition();
    };
    // Before the first step the selector is not ready and refuses; the same call succeeds one step
    // later.
    EXPECT_FALSE(selector->Select("A"));
    Step();
    EXPECT_TRUE(selector->Select("A"));
    // The locator is brought to the top edge of the view: (600 - 200) / 800 = 0.5. In the same way
    // C, at 1000, ends at 1.
    EXPECT_NEAR(settle(), 0.5f, 0.01f);
    EXPECT_TRUE(selector->IsFinished());

    // An unknown id starts nothing; an inactive locator is waited for.
    EXPECT_TRUE(selector->Select("Z"));
    EXPECT_FALSE(selector->IsRegisteredForUpdate(UpdateType::Update));
    selector->Select("C");
    // A whole second passes without movement, so the selector is waiting for the locator and has
    // not just been slow to start.
    StepSeconds(1);
    EXPECT_NEAR(view->GetVerticalNormalizedPosition(), 0.5f, 0.01f);
    Find("C")->SetActive(true);
    EXPECT_NEAR(settle(), 1, 0.01f);

    selector->Select("B");
    Step(3);
    Press(Centre);
    MoveTo(Centre + Base::Vec2(0, 30));
    MoveTo(Centre + Base::Vec2(0, 31));
    // Left alone, B would end at 0, since 150 - 200 is negative and the movement is clamped. Any
    // other position shows that the drag stopped the scroll on its way.
    EXPECT_NE(settle(), 0);
    EXPECT_TRUE(selector->IsCancelled());
    Release(Centre + Base::Vec2(0, 31));
}

}  // namespace
}  // namespace Quorbit::Ui
