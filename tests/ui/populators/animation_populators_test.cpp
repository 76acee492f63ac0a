/*
 * Moves animation nodes through their states and checks what the bound populators do to scene
 * objects. With a UiDataStorageNodeAnimate the node holds the timeline, and populators turn its
 * progress into scale, alpha, tint, material floats or the pose of a clip. With a
 * UiDataStorageNodeAnimator, writes to the node's slots are passed on to an Animator, which
 * reports a completed state back through the node. Most reads follow a Step(), because a populator
 * may show a node's new state only in the next frame.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/image.h"
#include "engine/render/material.h"
#include "support/ui/ui_test.h"
#include "ui/populators/animation/ui_animate_populator.h"
#include "ui/populators/animation/ui_animator_populator.h"

namespace Quorbit::Ui {
namespace {

using State = UiDataStorageNodeAnimate::State;

using AnimatePopulatorTest = Testing::UiTest;

TEST_F(AnimatePopulatorTest, ACurveSetsTheTimelinesLengthAndScalesNoFurtherThanTheDesign) {
    LoadPanel(R"({ "pop": { "type": "UiDataStorageNodeAnimate" } })",
              R"([{ "name": "Badge", "scale": 2, "components": { "UiAnimatePopulatorScale": { "node": "#pop",
                        "curve": [[0, 0], [0.25, 1.2], [0.5, 0.5]] } } }])");
    const auto node = GetNode<UiDataStorageNodeAnimate>("pop");
    const auto populator = Find<UiAnimatePopulatorScale>("Badge");
    // The last key of the curve, at 0.5 s, sets the length of both the node's timeline and the
    // populator. The first key's value of 0 is shown as soon as the panel has loaded.
    EXPECT_EQ(node->GetAnimationLength(), 0.5f);
    EXPECT_EQ(populator->GetTotalAnimationTime(), 0.5f);
    EXPECT_EQ(Find("Badge")->GetTransform().GetLocalScale(), Base::Vec3(0));

    node->SetAnimateState(State::Forward);
    // Half of the playback is 0.25 s, where the curve gives 1.2. Times the designed scale of 2
    // that would be 2.4, but the result is held at 2.
    ASSERT_TRUE(StepUntil([&] { return populator->GetNormalizedPlaybackTime() >= 0.5f; }));
    EXPECT_EQ(Find("Badge")->GetTransform().GetLocalScale(), Base::Vec3(2)) << "the curve is above 1 here";
    // About 0.25 s of the timeline is left, so 0.3 s is enough to reach the end. The further step
    // lets the populator show the last key: 0.5 times the designed 2 is 1.
    ASSERT_TRUE(StepUntil([&] { return node->GetAnimateState() == State::End; }, 0.3));
    Step();
    EXPECT_EQ(populator->GetNormalizedPlaybackTime(), 1.0f);
    EXPECT_EQ(Find("Badge")->GetTransform().GetLocalScale(), Base::Vec3(1));
}

TEST_F(AnimatePopulatorTest, AnObjectHidesWhileTheTimelineRestsInItsStateAndShowsWhenItMoves) {
    LoadPanel(R"({ "fade": { "type": "UiDataStorageNodeAnimate" } })",
              R"([{ "name": "Veil", "components": { "CanvasGroup": {}, "UiAnimatePopulatorAlpha": { "node": "#fade",
                        "canvasGroup": ".", "curve": [[0, 0], [0.1, 1]], "allowDisableGameObjectOnState": true,
                        "disableGameObjectState": "Start" } } }])");
    const auto node = GetNode<UiDataStorageNodeAnimate>("fade");
    const auto veil = Find("Veil");
    node->SetAnimateState(State::Forward);
    ASSERT_TRUE(StepUntil([&] { return node->GetAnimateState() == State::End; }, 1));
    Step();
    EXPECT_EQ(Find<Engine::CanvasGroup>("Veil")->GetAlpha(), 1.0f);
    node->SetAnimateState(State::Backward);
    ASSERT_TRUE(StepUntil([&] { return node->GetAnimateState() == State::Start; }, 1));
    EXPECT_FALSE(veil->IsActiveSelf());

    // No frame is stepped between this write and the check, so the hidden object has to come back
    // during the write itself and not in some later update.
    node->SetAnimateState(State::Forward);
    EXPECT_TRUE(veil->IsActiveSelf());

    // The node may forbid it.
    node->allowDisableGameObjectState.SetValue(false);
    Step();
    // The populator's own allowDisableGameObjectOnState is still true here, so the object hides
    // only if the node and the populator both allow it.
    node->SetAnimateState(State::Start);
    EXPECT_TRUE(veil->IsActiveSelf());
}

TEST_F(AnimatePopulatorTest, CurvesDriveAGraphicsTintAndTheFloatsOfMaterialsOfTheirOwn) {
    AddContent("glow", R"({ "type": "Material", "floats": { "_Glow": 0.5 } })");
    LoadPanel(R"({ "pulse": { "type": "UiDataStorageNodeAnimate" } })",
              R"([{ "name": "Icon", "components": { "Image": { "material": "@glow" },
                        "UiAnimatePopulatorAlpha": { "node": "#pulse", "canvasRenderer": ".",
                                                     "curve": [[0, 0.25], [1, 0.75]] },
                        "UiAnimatePopulatorShaderFloatProperty": { "node": "#pulse", "maskableGraphic": ".",
                            "shaderPropertyName": "_Glow", "curve": [[0, 1], [1, 3]] } } },
                  { "name": "Tank", "components": { "MeshRenderer": { "material": "@glow" },
                        "Ui3dAnimatePopulatorShaderFloatProperty": { "node": "#pulse", "meshRenderer": ".",
                            "shaderPropertyName": "_Glow", "curve": [[0, 2], [1, 4]] } } },
                  { "name": "Plain", "components": { "Image": { "material": "@glow" } } }])");
    const auto icon = Find<Engine::Image>("Icon");
    const auto copy = Find<UiAnimatePopulatorShaderFloatProperty>("Icon")->GetMaterialCopy();
    const auto shared = Find<Engine::Image>("Plain")->GetMaterial();
    // The populator puts its own copy of the material on the image. Without the copy, the write of
    // 1 would also reach Plain, which was loaded with the same "@glow".
    EXPECT_EQ(icon->GetMaterial(), copy);
    EXPECT_EQ(icon->GetTint().a, 0.25f);
    EXPECT_EQ(copy->GetFloat("_Glow"), 1.0f);

    // Setting End skips the playback: after a single step each curve shows its last key, without
    // waiting for the second that the curves last.
    GetNode<UiDataStorageNodeAnimate>("pulse")->SetAnimateState(State::End);
    Step();
    EXPECT_EQ(icon->GetTint().a, 0.75f);
    EXPECT_EQ(copy->GetFloat("_Glow"), 3.0f);
    EXPECT_EQ(Find<Engine::MeshRenderer>("Tank")->GetSharedMaterial()->GetFloat("_Glow"), 4.0f);
    // Icon and Tank have driven their floats to 3 and 4, while the material that Plain uses keeps
    // the 0.5 it was loaded with.
    EXPECT_EQ(shared->GetFloat("_Glow"), 0.5f);
}

TEST_F(AnimatePopulatorTest, ASingleClipPosesAtThePlaybackTimeAndLeavesARestingTimelineAlone) {
    AddContent("slide", R"({ "type": "AnimationClip", "tracks": { "Bar:position.x": [[0, 0], [2, 10]] } })");
    LoadPanel(R"({ "slide": { "type": "UiDataStorageNodeAnimate" } })",
              R"([{ "name": "Drawer", "components": { "ClipPlayer": { "clip": "@slide", "playAutomatically": true },
                        "UiAnimatePopulatorSingleClip": { "node": "#slide", "cachedAnimation": "." } },
                    "children": [{ "name": "Bar" }] }])");
    const auto node = GetNode<UiDataStorageNodeAnimate>("slide");
    const auto bar = Find("Bar");
    // The clip asks to play automatically, but the populator poses it from the timeline, so the
    // player must not run on its own clock as well. The timeline takes its length of 2 s from the
    // clip.
    EXPECT_FALSE(Find<Engine::ClipPlayer>("Drawer")->IsPlaying());
    EXPECT_EQ(node->GetAnimationLength(), 2.0f);

    node->SetAnimateState(State::Forward);
    // One second of the two is half of the way from 0 to 10, hence 5. The tolerance covers one
    // frame of 1/60 s, in which the bar moves about 0.08.
    StepSeconds(1);
    EXPECT_NEAR(bar->GetTransform().GetLocalPosition().x, 5.0f, 0.1f);

    node->SetAnimateState(State::End);
    Step();
    EXPECT_EQ(bar->GetTransform().GetLocalPosition().x, 10.0f);
    // This position stands in for a change made by other code. If the populator posed the clip in
    // each frame while the timeline rests, the bar would jump back to 10.
    bar->GetTransform().SetLocalPosition({3, 0, 0});
    Step();
    EXPECT_EQ(bar->GetTransform().GetLocalPosition().x, 3.0f) << "a timeline at rest is shown once";
}

// Loads a pole whose Animator is driven by a UiDataStorageNodeAnimator, and counts the completions
// that the node reports. The Wave state can be entered from any state through its trigger, and its
// clip loops every 0.5 s.
class AnimatorPopulatorTest : public Testing::UiTest {
protected:
    AnimatorPopulatorTest() {
        AddContent("wave", R"({ "type": "AnimationClip", "loop": true, "length": 0.5,
                                "tracks": { "Flag:position.y": [[0, 0], [0.5, 1]] } })");
        AddContent("flag", R"({ "type": "AnimatorController",
            "parameters": { "Wave": "trigger", "Up": "bool", "height": "float", "rank": "int" },
            "states": { "Idle": {}, "Wave": { "clip": "wave" } },
            "transitions": [{ "from": "*", "to": "Wave", "when": "Wave" }] })");
    }

    // The given fields are pasted in straight after the node's type, so they must be empty or
    // begin with a comma.
    void Load(const std::string& nodeFields) {
        LoadPanel(R"({ "flag": { "type": "UiDataStorageNodeAnimator")" + nodeFields + "} }",
                  R"([{ "name": "Pole", "components": { "Animator": { "controller": "@flag" },
                            "UiAnimatorPopulator": { "node": "#flag", "animator": "." } },
                        "children": [{ "name": "Flag" }] }])");
        node = GetNode<UiDataStorageNodeAnimator>("flag");
        animator = Find<Engine::Animator>("Pole");
        node->stateComplete.Connect([this] { ++completions; }).Detach();
    }

    Engine::Handle<UiDataStorageNodeAnimator> node;
    Engine::Handle<Engine::Animator> animator;
    int completions = 0;
};

TEST_F(AnimatorPopulatorTest, ValuesGoToTheAnimatorAtSetUpAndOnEveryWrite) {
    Load(R"(, "stringBoolValue": { "key": "Up", "value": true }, "animatorSpeedValue": 0.5 )");
    EXPECT_TRUE(animator->GetBool("Up"));
    EXPECT_EQ(animator->GetSpeed(), 0.5f);
    // The content does not ask for this setting, so it comes from the populator: the animator's
    // state has to survive its object being switched off.
    EXPECT_TRUE(animator->GetKeepStateOnDisable());

    node->stringFloatValue.SetValue({"height", 2.5f});
    node->stringIntValue.SetValue({"rank", 3});
    node->animatorSpeedValue.SetValue(1.0f);
    EXPECT_EQ(animator->GetFloat("height"), 2.5f);
    EXPECT_EQ(animator->GetInteger("rank"), 3);
    EXPECT_EQ(animator->GetSpeed(), 1.0f);

    // The same trigger again fires again.
    node->triggerValue.SetValue("Wave");
    EXPECT_TRUE(animator->IsTriggerSet("Wave"));
    animator->ResetTrigger("Wave");
    // The slot already holds "Wave", so this write changes no value. It still has to fire, which
    // is why the populator must listen for assignments and not for changes. No frame is stepped
    // before the check, as the animator could use up the trigger.
    node->triggerValue.SetValue("Wave");
    EXPECT_TRUE(animator->IsTriggerSet("Wave"));
}

TEST_F(AnimatorPopulatorTest, ATriggerWrittenBeforeSetUpFiresOnceAndALoopCompletesOnce) {
    Load(R"(, "triggerValue": "Wave" )");
    ASSERT_TRUE(StepUntil([&] { return animator->GetCurrentState().name == "Wave"; }, 1));
    // Two seconds hold about four passes of the 0.5 s loop, and just the first of them may count
    // as a completion.
    StepSeconds(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(animator->IsTriggerSet("Wave"));

    // Playing it afresh starts another pass.
    animator->Play("Wave");
    // One second is about two passes, yet the count goes up by one, from 1 to 2.
    StepSeconds(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(AnimatorPopulatorTest, ANodeThatOutlivesThePopulatorNoLongerDrivesTheAnimator) {
    Load("");
    EXPECT_TRUE(node->triggerValue.onAssigned.HasHandlers());
    Engine::Destroy(Find<UiAnimatorPopulator>("Pole"));
    Step();
    EXPECT_FALSE(node->triggerValue.onAssigned.HasHandlers());
    EXPECT_FALSE(node->stringBoolValue.onAssigned.HasHandlers());
    EXPECT_FALSE(node->animatorSpeedValue.onAssigned.HasHandlers());
    // The node still takes the value, but nothing passes it on. A handler left behind would set
    // the trigger on an animator that is still alive.
    node->triggerValue.SetValue("Wave");
    EXPECT_FALSE(animator->IsTriggerSet("Wave"));
}

}  // namespace
}  // namespace Quorbit::Ui
