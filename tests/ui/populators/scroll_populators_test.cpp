/*
 * Drives scroll views and a paging carousel from both sides: values set on their data nodes must
 * reach the widgets, and drags on the widgets must come back as reports on the nodes. Every test
 * starts with Open, which loads one panel holding both widgets and fills the handles that the
 * tests read. A value set on a node shows on its widget after a frame, so each change is followed
 * by a step before it is checked.
 */
#include "support/ui/ui_test.h"
#include "ui/model/nodes/input/ui_data_storage_node_scroll_view.h"
#include "ui/widgets/scroll/scroll_rect.h"
#include "ui/widgets/scroll/scroll_view_page_snap.h"

namespace Quorbit::Ui {
namespace {

// The middle of a 540 by 960 screen. The carousel sits here, and the list's offset counts from
// here.
const Base::Vec2 Centre(270, 480);

class ScrollPopulatorsTest : public Testing::UiTest {
protected:
    /// A carousel of three pages 200 wide in the middle of the screen, of which the second has a priority, and a list
    /// three times as tall as its view.
    void Open() {
        std::string pages;
        // Page 0 is at 0 without a leading comma, page 1 at 200 and page 2 at 400, which fills the
        // content's width of 600. Only page 1 gets the priority components.
        for (int i = 0; i < 3; ++i)
            pages += fmt::format(R"({}{{ "name": "Page{}", "components": {{ "RectTransform": {{ "anchor": "Left",
                "pivot": [0, 0.5], "at": [{}, 0], "size": 200 }}, "Image": {{}} {} }} }})",
                                 i == 0 ? "" : ",", i, i * 200,
                                 i == 1 ? R"(, "ScrollViewPagePriority": {}, "UiScrollViewPagePriorityPopulator": {
                                     "node": "#priority", "scrollViewPagePriority": "." })"
                                        : "");
        LoadPanel(R"({ "carousel": { "type": "UiDataStorageNodeScrollView" },
                       "list": { "type": "UiDataStorageNodeScrollView" },
                       "snap": { "type": "UiDataStorageNodeScrollViewPageSnap" },
                       "priority": { "type": "UiDataStorageNodeScrollViewPagePriority" } })",
                  R"([{ "name": "Carousel", "components": { "RectTransform": { "size": 200 }, "Image": {},
                        "ScrollRect": { "content": "Content", "horizontal": true, "vertical": false },
                        "ScrollViewPageSnap": { "scrollRect": ".", "content": "Content" },
                        "UiScrollViewPopulator": { "node": "#carousel", "scrollRect": "." },
                        "UiScrollViewPageSnapPopulator": { "node": "#snap", "scrollViewPageSnap": ".", "id": "offers" } },
                      "children": [{ "name": "Content", "components": { "RectTransform": { "anchor": "Left",
                          "pivot": [0, 0.5], "size": [600, 200] } }, "children": [)" +
                      pages + R"(] }] },
                    { "name": "List", "components": { "RectTransform": { "at": [0, 300], "size": 100 }, "Image": {},
                        "ScrollRect": { "content": "Content", "horizontal": false, "vertical": true },
                        "UiScrollViewPopulator": { "node": "#list", "scrollRect": "." } },
                      "children": [{ "name": "Content", "components": { "RectTransform": { "anchor": "Top",
                          "pivot": [0.5, 1], "size": [100, 300] } } }] }])");
        carousel = Find<ScrollRect>("Carousel");
        snap = Find<ScrollViewPageSnap>("Carousel");
        list = Find<ScrollRect>("List");
    }

    // The three handles are empty until Open has run.
    Engine::Handle<ScrollRect> carousel;
    Engine::Handle<ScrollViewPageSnap> snap;
    Engine::Handle<ScrollRect> list;
};

TEST_F(ScrollPopulatorsTest, AScrollViewFollowsItsNodeAndReportsDrags) {
    Open();
    const auto node = GetNode<UiDataStorageNodeScrollView>("list");
    int started = 0;
    node->startedScrolling.Connect([&] { ++started; }).Detach();

    // Unassigned slots keep the view as it was designed.
    const Base::Vec2 onList(270, 780);
    EXPECT_TRUE(list->IsInteractable());
    EXPECT_TRUE(list->GetVertical());
    // The list is 300 above the middle, so its centre is at 480 + 300 = 780. It is 100 tall, so a
    // drag of 40 from there ends inside it.
    Drag(onList, onList + Base::Vec2(0, 40));
    EXPECT_EQ(started, 1);

    // Both values are the opposite of what the panel was designed with, so a slot that did not
    // reach the widget would show.
    node->interactable.SetValue(false);
    node->horizontal.SetValue(true);
    Step();
    EXPECT_FALSE(list->IsInteractable());
    EXPECT_TRUE(list->GetHorizontal());
    // The same drag as before now leaves the count at 1, as the list no longer takes input.
    Drag(onList, onList + Base::Vec2(0, 40));
    EXPECT_EQ(started, 1);

    node->normalizedVerticalPosition.SetValue(0.25f);
    Step();
    EXPECT_NEAR(list->GetVerticalNormalizedPosition(), 0.25f, 1e-4f);
    // The reset takes the list to 0 although the position slot was last given 0.25.
    node->resetNormalizedPosition = true;
    Step();
    EXPECT_NEAR(list->GetVerticalNormalizedPosition(), 0.0f, 1e-4f);
}

TEST_F(ScrollPopulatorsTest, APageSnapReportsItsPagesAndGoesToThePageAskedFor) {
    Open();
    const auto node = GetNode<UiDataStorageNodeScrollViewPageSnap>("snap");
    const auto priority = GetNode<UiDataStorageNodeScrollViewPagePriority>("priority");
    // The getters below speak of the first instance, so the test stops here if the snap has not
    // joined the node.
    ASSERT_EQ(node->GetInstanceCount(), 1);
    EXPECT_EQ(node->GetFirstInstancePageCount(), 3);
    EXPECT_EQ(node->GetFirstInstancePriorityPage(), 0);

    // The page's priority is the node's plus its modifier.
    priority->priority.SetValue(2);
    // 2 - 2 = 0 does not lift page 1 above page 0. With the modifier at 1 the sum is 3, and page 1
    // becomes the priority page.
    priority->modifier.SetValue(-2);
    Step();
    EXPECT_EQ(node->GetFirstInstancePriorityPage(), 0);
    priority->modifier.SetValue(1);
    Step();
    EXPECT_EQ(node->GetFirstInstancePriorityPage(), 1);

    node->targetPage.SetValue(2);
    // The move to the page takes time, so two seconds are stepped and not a single frame.
    StepSeconds(2);
    EXPECT_EQ(snap->GetActivePage(), 2);
    EXPECT_EQ(node->GetFirstInstancePage(), 2);
    // The content is 600 wide in a view of 200, which leaves 400 to scroll. Page 2 starts at 400,
    // so the position is 400 / 400 = 1.
    EXPECT_NEAR(carousel->GetHorizontalNormalizedPosition(), 1.0f, 1e-3f);

    node->interactable.SetValue(false);
    Step();
    EXPECT_FALSE(snap->IsInteractable());
}

TEST_F(ScrollPopulatorsTest, ADragPastTheEndsIsReportedUnderTheSnapsId) {
    Open();
    const auto node = GetNode<UiDataStorageNodeScrollViewPageSnap>("snap");
    std::vector<std::string> heard;
    node->instanceDraggedOverLimit
        .Connect([&](const std::string& id, Base::Vec2 limit, bool held) {
            // A negative limit.x stands for the end before the first page. fmt writes the bool as
            // true or false.
            heard.push_back(fmt::format("{} {} {}", id, limit.x < 0 ? "before" : "after", held));
        })
        .Detach();
    // The carousel is on its first page, so pulling it 90 to the right goes past that end.
    Drag(Centre, Centre + Base::Vec2(90, 0), 5);
    Release(Centre + Base::Vec2(90, 0));
    ASSERT_FALSE(heard.empty());
    // Further reports may follow, so only the first is compared. It has to carry the id from the
    // panel, "offers", and not the name of the node or the object.
    EXPECT_EQ(heard.front(), "offers before true");
}

}  // namespace
}  // namespace Quorbit::Ui
