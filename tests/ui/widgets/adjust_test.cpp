/*
 * Checks the widgets that correct positions, sizes, offsets and canvas scaling for a display type
 * and an orientation. LoadScene builds one scene in portrait, and the tests turn it by swapping
 * the screen's width and height and stepping a frame. Corrections start from the designed values,
 * so a turn takes the old one back instead of adding to it. The widget types must be registered
 * before the scene is loaded, which the fixture's constructor does.
 */
#include "engine/canvas/canvas_scaler.h"
#include "support/framework/framework_test.h"
#include "ui/widgets/adjust/register_types.h"
#include "ui/widgets/adjust/ui_adjustments.h"

namespace Quorbit::Ui::UiAdjust {
namespace {

using Engine::RectTransform;

class AdjustWidgetsTest : public Testing::FrameworkTest {
protected:
    AdjustWidgetsTest() { RegisterAdjustWidgets(Base::GetTypes()); }

    /// A header with corrections for a notch in portrait and in landscape-left, and a few more adjustments, under a
    /// controller that takes the display type given.
    void LoadScene(const std::string& forceAdjustType) {
        // The size comes first so that the scene loads in portrait. The display type is pasted
        // into the JSON between quotes, so it must be plain text that needs no escaping.
        screen.SetSize(500, 900);
        LoadObjects(R"([{ "name": "Controller", "components": { "UiAdjustSceneController": { "forceAdjustType": ")" +
                    forceAdjustType + R"(" } } },
            { "name": "Canvas", "components": { "Canvas": {}, "CanvasScaler": { "matchWidthOrHeight": 0.25 },
                "UiAdjustCanvasScalerWidthHeightMatch": { "adjustInfos": [
                    { "screenOrientation": "LandscapeLeft", "adjustDelta": 1 }] } },
              "children": [
                { "name": "Header", "components": { "RectTransform": { "anchoredPosition": [10, 20], "size": 50 },
                    "UiAdjustAnchoredPosition": { "adjustInfos": [
                        { "screenOrientation": "Portrait", "adjustDelta": [0, -40, 0] },
                        { "screenOrientation": "Portrait", "adjustDelta": [0, -99, 0] },
                        { "screenOrientation": "LandscapeLeft", "adjustDelta": [60, 0, 0] },
                        { "adjustType": "None", "screenOrientation": "LandscapeRight", "adjustDelta": [5, 5, 5] }] },
                    "UiAdjustRectHeight": { "adjustInfos": [
                        { "screenOrientation": "Portrait", "adjustDelta": 30 }] } } },
                { "name": "Panel", "components": { "RectTransform": { "anchor": "Fill" },
                    "UiAdjustUiAnchor": { "adjustInfos": [
                        { "screenOrientation": "Portrait", "adjustDelta": { "top": -44, "bottom": 10 } }] } } },
                { "name": "Late", "active": false, "components": { "RectTransform": {},
                    "UiAdjustLocalPosition": { "adjustInfos": [
                        { "screenOrientation": "Portrait", "adjustDelta": [1, 2, 3] }] } } }] }])");
        Step();
    }

    Base::Vec2 HeaderPosition() { return Find<RectTransform>("Header")->GetAnchoredPosition(); }
    float Match() { return Find<Engine::CanvasScaler>("Canvas")->GetMatchWidthOrHeight(); }

    Engine::Screen& screen = Engine::Service<Engine::Screen>();
};

TEST_F(AdjustWidgetsTest, CorrectionsFollowTheOrientationFromTheDesignedValues) {
    LoadScene("iPhoneX");
    // The first entry for a key applies, and nothing else.
    EXPECT_EQ(HeaderPosition(), Base::Vec2(10, -20));
    // The designed size of 50 gains 30 in height only. On the panel below, each edge has its own
    // delta: -44 at the top and 10 at the bottom.
    EXPECT_EQ(Find<RectTransform>("Header")->GetSizeDelta(), Base::Vec2(50, 80));
    EXPECT_EQ(Find<RectTransform>("Panel")->GetOffsetMax(), Base::Vec2(0, -44));
    EXPECT_EQ(Find<RectTransform>("Panel")->GetOffsetMin(), Base::Vec2(0, 10));
    // The scaler has an entry for LandscapeLeft only, so in portrait it keeps its designed 0.25.
    EXPECT_EQ(Match(), 0.25f);

    // Turned, the portrait corrections are undone before the landscape ones apply; the match is replaced.
    screen.SetSize(900, 500);
    Step();
    // 900 by 500 counts as LandscapeLeft: x is 10 + 60 = 70, and y is back at the designed 20.
    EXPECT_EQ(HeaderPosition(), Base::Vec2(70, 20));
    EXPECT_EQ(Find<RectTransform>("Header")->GetSizeDelta(), Base::Vec2(50, 50));
    EXPECT_EQ(Find<RectTransform>("Panel")->GetOffsetMax(), Base::Vec2(0, 0));
    // Adding the delta, as the positions do, would give 1.25.
    EXPECT_EQ(Match(), 1.0f);

    screen.SetSize(500, 900);
    Step();
    EXPECT_EQ(HeaderPosition(), Base::Vec2(10, -20));
    EXPECT_EQ(Match(), 0.25f);

    // Adjustments that were inactive when the scene came are left alone.
    Find("Late")->SetActive(true);
    screen.SetSize(900, 500);
    Step();
    EXPECT_EQ(Find<RectTransform>("Late")->GetLocalPosition(), Base::Vec3(0, 0, 0));
}

// Entries are chosen by display type as well as orientation. The one entry for the type None is
// for LandscapeRight, so it stays out when the screen turns to 900 by 500; otherwise the header
// would stand at (15, 25).
TEST_F(AdjustWidgetsTest, WithoutADisplayThatNeedsThemNothingIsCorrected) {
    LoadScene("None");
    EXPECT_EQ(HeaderPosition(), Base::Vec2(10, 20));
    screen.SetSize(900, 500);
    Step();
    EXPECT_EQ(HeaderPosition(), Base::Vec2(10, 20));
    EXPECT_EQ(Match(), 0.25f);
}

}  // namespace
}  // namespace Quorbit::Ui::UiAdjust
