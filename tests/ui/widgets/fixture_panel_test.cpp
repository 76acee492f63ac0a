/*
 * Loads a whole panel of widgets, drives it with touches and checks it through pictures and object
 * state. PanelObjects is laid out around the middle of a 540 by 960 screen, and the touch points
 * and pixels in the test are worked out from it, so moving the carousel or the button there means
 * changing those numbers too. The steps build on each other: the first picture shows page 0, the
 * swipe brings page 1, and the second picture is taken with the button held, after the carousel
 * has come to rest.
 */
#include "engine/canvas/rect_transform.h"
#include "support/engine/screenshot.h"
#include "support/framework/framework_test.h"
#include "ui/widgets/buttons/quorbit_button.h"
#include "ui/widgets/register_types.h"
#include "ui/widgets/scroll/scroll_view_page_snap.h"

namespace Quorbit::Ui {
namespace {

using Engine::Rgba8;

// A panel with one of each main widget: the image's four kinds, a layout group, a snapping carousel with its dots,
// and a hold-to-repeat button whose glow shows while it is pressed.
constexpr std::string_view PanelObjects = R"([
    { "name": "Events", "components": { "StandaloneInputModule": {} } },
    { "name": "Canvas", "components": { "GraphicRaycaster": {} }, "children": [
        { "name": "Back", "components": { "RectTransform": { "anchor": "Fill" }, "Image": { "color": "#203040" } } },
        { "name": "Simple", "components": { "RectTransform": { "at": [-195, 360], "size": 110 },
            "QuorbitImage": { "sprite": "@sprites/coin" } } },
        { "name": "Sliced", "components": { "RectTransform": { "at": [-65, 360], "size": [110, 70] },
            "QuorbitImage": { "sliced": "@sprites/panel", "type": "Sliced", "color": "#e0a040" } } },
        { "name": "Tiled", "components": { "RectTransform": { "at": [65, 360], "size": [96, 96] },
            "QuorbitImage": { "sprite": "@sprites/coin", "type": "Tiled", "pixelsPerUnitMultiplier": 2 } } },
        { "name": "Filled", "components": { "RectTransform": { "at": [195, 360], "size": 110 },
            "QuorbitImage": { "sprite": "@sprites/coin", "type": "Filled", "fillAmount": 0.6 } } },
        { "name": "Row", "components": { "RectTransform": { "at": [0, 190], "size": [440, 80] },
            "QuorbitLayoutGroup": { "mode": "Horizontal", "spacing": 10, "control": "Both", "expand": "Both" } },
          "children": [
            { "name": "R1", "components": { "QuorbitImage": { "sliced": "@sprites/panel", "type": "Sliced",
                "color": "#ff5050" } } },
            { "name": "R2", "components": { "QuorbitImage": { "sliced": "@sprites/panel", "type": "Sliced",
                "color": "#50ff50" } } },
            { "name": "R3", "components": { "QuorbitImage": { "sliced": "@sprites/panel", "type": "Sliced",
                "color": "#5050ff" } } }] },
        { "name": "View", "components": { "RectTransform": { "at": [0, -40], "size": [300, 200] }, "Image": { "color": "#203040" },
            "Mask": {}, "ScrollRect": { "content": "Content", "horizontal": true, "vertical": false },
            "ScrollViewPageSnap": { "scrollRect": ".", "content": "Content" } }, "children": [
            { "name": "Content", "components": { "RectTransform": { "anchor": "Left", "pivot": [0, 0.5],
                "size": [900, 200] } }, "children": [
                { "name": "Page0", "components": { "RectTransform": { "anchor": "Left", "pivot": [0, 0.5],
                    "at": [0, 0], "size": [300, 200] }, "Image": { "sprite": "@sprites/panel", "type": "Sliced",
                    "color": "#c04040" } }, "children": [
                    { "name": "Title0", "components": { "RectTransform": { "anchor": "Fill", "anchorMin": [0, 0.6] },
                        "QuorbitLettrix": { "text": "Basic training", "fontSize": 30, "alignment": "Centre",
                                            "color": "#ffffff" } } }] },
                { "name": "Page1", "components": { "RectTransform": { "anchor": "Left", "pivot": [0, 0.5],
                    "at": [300, 0], "size": [300, 200] }, "Image": { "sprite": "@sprites/panel", "type": "Sliced",
                    "color": "#40c040" } }, "children": [
                    { "name": "Title1", "components": { "RectTransform": { "anchor": "Fill", "anchorMin": [0, 0.6] },
                        "QuorbitLettrix": { "text": "Obstacle course", "fontSize": 30, "alignment": "Centre",
                                            "color": "#ffffff" } } }] },
                { "name": "Page2", "components": { "RectTransform": { "anchor": "Left", "pivot": [0, 0.5],
                    "at": [600, 0], "size": [300, 200] }, "Image": { "sprite": "@sprites/panel", "type": "Sliced",
                    "color": "#4040c0" } }, "children": [
                    { "name": "Title2", "components": { "RectTransform": { "anchor": "Fill", "anchorMin": [0, 0.6] },
                        "QuorbitLettrix": { "text": "Graduation", "fontSize": 30, "alignment": "Centre",
                                            "color": "#ffffff" } } }] }] }] },
        { "name": "Dots", "components": { "RectTransform": { "at": [0, -165], "size": [120, 24] },
            "HorizontalLayoutGroup": { "spacing": 12, "childAlignment": "MiddleCenter" },
            "ScrollViewPageDots": { "scrollView": "../View", "dot": "Dot", "activeColour": "#ffffff",
                                    "inactiveColour": "#606060" } }, "children": [
            { "name": "Dot", "components": { "RectTransform": { "size": 16 }, "QuorbitImage": {
                "sprite": "@sprites/dot" } } }] },
        { "name": "Hint", "components": { "RectTransform": { "at": [0, -230], "size": [440, 50] },
            "QuorbitLettrix": { "text": "Swipe the courses, hold to buy", "fontSize": 26, "alignment": "Centre",
                                "color": "#c8d0e0" } } },
        { "name": "Hold", "components": { "RectTransform": { "at": [0, -320], "size": [240, 90] },
            "QuorbitImage": { "sliced": "@sprites/panel", "type": "Sliced", "color": "#ffd040" },
            "QuorbitButton": { "transition": "None" } }, "children": [
            { "name": "Label_on", "components": { "RectTransform": { "anchor": "Fill" },
                "Text": { "text": "Hold to buy", "fontSize": 30, "alignment": "Centre", "color": "#202020" } } },
            { "name": "Glow_down", "active": false, "components": { "RectTransform": { "anchor": "Fill" },
                "Text": { "text": "Buying...", "fontSize": 30, "alignment": "Centre", "color": "#c02020" } } }] }
    ] }])";

class FixturePanelTest : public Testing::FrameworkTest {
protected:
    // Both calls come before the load, because PanelObjects names widget types such as
    // QuorbitImage and content such as "@sprites/coin", which have to be known by then.
    FixturePanelTest() {
        RegisterWidgetTypes(Base::GetTypes());
        AddContentFolder("canvas");
    }
};

TEST_F(FixturePanelTest, TheWidgetsDrawAndAnswerRealTouches) {
    // A string_view does not convert to std::string by itself, so the copy is written out.
    LoadObjects(std::string(PanelObjects));
    Step(3);
    const Engine::PixelBuffer first = Testing::TakeScreenshot("widget_panel");
    // View is centred 40 below the middle of the screen, which is 480 + 40 = 520 from the top, so
    // this is the middle of page 0, coloured #c04040 or (192, 64, 64). A title fills only the part
    // of its page above 0.6 of the height, so no letter covers the point.
    EXPECT_EQ(first.GetPixel(270, 520), Rgba8(192, 64, 64, 255));
    // The panel describes a single Dot, and the widget brings the number up to one for each of the
    // three pages.
    EXPECT_EQ(Find<ScrollViewPageDots>("Dots")->GetDotCount(), 3);

    // Swipe one page on, then hold the button. Touches count from the bottom left, the pictures from the top left.
    Drag({370, 440}, {290, 440}, 8);
    // The drag covers 80 of a page's 300 units, so the content still has to travel the rest of the
    // way by itself. Waiting for that keeps the second picture from showing the carousel between
    // two pages.
    ASSERT_TRUE(StepUntil([&] { return Find<ScrollViewPageSnap>("View")->IsFinished(); }));
    int repeats = 0;
    // Only the number of repeats matters, so the flag is ignored. The handler is detached and
    // refers to a local, so the press must be over before the test returns, which the Release
    // below sees to.
    Find<QuorbitButton>("Hold")->PressHasRepeated.Connect([&](bool) { ++repeats; }).Detach();
    // Hold lies 320 below the middle, and touches count upwards: 480 - 320 = 160.
    Press({270, 160});
    StepSeconds(1);
    // Taken before the release, so that the picture shows the button in its held state.
    const Engine::PixelBuffer second = Testing::TakeScreenshot("widget_panel_held");
    Release({270, 160});
    // The same point now shows page 1, coloured #40c040 or (64, 192, 64).
    EXPECT_EQ(second.GetPixel(270, 520), Rgba8(64, 192, 64, 255));
    // One second of holding takes in the repeats at about 0.5, 0.75 and 0.95 s.
    EXPECT_EQ(repeats, 3);
    // Once the button is released the label is back, and the glow that took its place during the
    // press is off again.
    EXPECT_TRUE(Find("Label_on")->IsActiveSelf());
    EXPECT_FALSE(Find("Glow_down")->IsActiveSelf());
}

}  // namespace
}  // namespace Quorbit::Ui
