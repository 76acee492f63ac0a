/*
 * Checks that a clip swapped for the screen's orientation takes over at the place the animation
 * populator has reached. The node "slide" starts the populator, and the adjustment puts "narrow"
 * in for the designed "wide" while the screen is portrait.
 */
#include "engine/animation/clip_player.h"
#include "engine/core/machine/screen.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/populators/animation/ui_animate_populator.h"
#include "ui/widgets/adjust/ui_adjust_animation.h"

namespace Quorbit::Ui::UiAdjust {
namespace {

class AdjustAnimationTest : public Testing::UiTest {
protected:
    AdjustAnimationTest() {
        AddContent("wide",
                   R"({ "type": "AnimationClip", "length": 1, "tracks": { "position.x": [[0, 0], [1, 100]] } })");
        AddContent("narrow",
                   R"({ "type": "AnimationClip", "length": 1, "tracks": { "position.x": [[0, 0], [1, 40]] } })");
    }
};

TEST_F(AdjustAnimationTest, AnEntrySwitchesTheClipAndKeepsThePopulatorsPlace) {
    Engine::Screen& screen = Engine::Service<Engine::Screen>();
    // Portrait has to be set before the load, so that the entry already applies when the panel
    // comes up.
    screen.SetSize(540, 960);
    LoadPanel(
        R"({ "slide": { "type": "UiDataStorageNodeAnimate" } })",
        R"([{ "name": "Controller", "components": { "UiAdjustSceneController": { "forceAdjustType": "iPhoneX" } } },
                  { "name": "Banner", "components": { "CanvasGroup": {},
                        "ClipPlayer": { "clip": "@wide", "playAutomatically": false },
                        "UiAnimatePopulatorAlpha": { "node": "#slide", "canvasGroup": ".", "curve": [[0, 0], [2, 1]] },
                        "UiAdjustAnimation": { "adjustInfos": [
                            { "screenOrientation": "Portrait", "adjustDelta": "@narrow" }] } } }])");
    const auto player = Find<Engine::ClipPlayer>("Banner");
    const auto populator = Find<UiAnimatePopulator>("Banner");
    EXPECT_EQ(player->GetClip()->GetName(), "narrow");

    GetNode<UiDataStorageNodeAnimate>("slide")->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    ASSERT_TRUE(StepUntil([&] { return populator->GetNormalizedPlaybackTime() >= 0.5f; }));
    // Turned to landscape, the designed clip comes back where the populator is.
    screen.SetSize(960, 540);
    Step();
    EXPECT_EQ(player->GetClip()->GetName(), "wide");
    EXPECT_TRUE(player->IsPlaying());
    // The populator's curve ends at 2 and the clips at 1, so the two places are compared as
    // fractions and not in seconds.
    EXPECT_NEAR(player->GetNormalizedTime(), populator->GetNormalizedPlaybackTime(), 0.05f);
    // Halfway, wide gives x = 50 and narrow 20, so a tolerance of 5 still tells which clip moves
    // the object.
    EXPECT_NEAR(Find("Banner")->GetTransform().GetLocalPosition().x, 100 * player->GetNormalizedTime(), 5.0f);
}

}  // namespace
}  // namespace Quorbit::Ui::UiAdjust
