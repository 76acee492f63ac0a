/*
 * Plays an animation node forwards, backwards and in a loop, and checks its normalised time, its
 * events and the reference count it keeps on the nodes it affects. Each test loads one small
 * panel, sets a length and a state, then steps time and reads the results. Playback events collect
 * in a string, so a missing or extra event shows up as a difference in text.
 */
#include "framework/data/audio/audio_notifications.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"

namespace Quorbit::Ui {

namespace {

using State = UiDataStorageNodeAnimate::State;

class AnimateNodeTest : public Testing::UiTest {
protected:
    void Load(const std::string& fields = R"("looping": false)") {
        // The affected node comes first, and so is initialised before its animation.
        LoadPanel(fmt::format(R"({{
            "affected": {{ "type": "UiDataStorageNodeRawText", "animatorList": ["#animate"] }},
            "in": {{ "type": "UiDataStorageNodeAudioClip", "audioClipProperties": {{ "clipName": "in" }} }},
            "out": {{ "type": "UiDataStorageNodeAudioClip", "audioClipProperties": {{ "clipName": "out" }} }},
            "animate": {{ "type": "UiDataStorageNodeAnimate", {} }} }})",
                              fields));
        animate = GetNode<UiDataStorageNodeAnimate>("animate");
        animate->reachedEndOfPlaybackEvent.Connect([this] { heard += "end "; }).Detach();
        animate->reachedStartOfPlaybackEvent.Connect([this] { heard += "start "; }).Detach();
    }

    Engine::Handle<UiDataStorageNodeAnimate> animate;
    std::string heard;
};

TEST_F(AnimateNodeTest, PlaysEitherWayOnceItHasALengthAndMarksWhatItAffects) {
    Load();
    const auto affected = GetNode("affected");
    animate->SetAnimateState(State::Forward);
    Step(10);
    // Without a length the node waits at 0 in its Forward state, and it starts moving once a
    // length is set.
    EXPECT_EQ(animate->GetNormalizedPlaybackTime(), 0);

    animate->SetAnimationTimeValues(2);
    StepSeconds(1);
    EXPECT_NEAR(animate->GetNormalizedPlaybackTime(), 0.5, 0.01);
    // The count is held while playing and given back at the end, so it reads 1 here and 0 after
    // the state reaches End.
    EXPECT_EQ(affected->GetAnimatorReferenceCount(), 1);
    StepSeconds(1.1);
    EXPECT_EQ(animate->GetAnimateState(), State::End);
    EXPECT_EQ(affected->GetAnimatorReferenceCount(), 0);

    animate->SetAnimationTimeScale(4);
    animate->SetAnimateState(State::Backward);
    // At four times the speed the 2 second length takes 0.5 seconds, so 0.6 is enough to reach the
    // start.
    StepSeconds(0.6);
    // Setting End directly is not playback reaching the end, so no second "end" is heard.
    animate->SetAnimateState(State::End);
    Step();
    EXPECT_EQ(heard, "end start ");
}

TEST_F(AnimateNodeTest, ANodeThatJoinsOrLeavesInMidPlayKeepsATrueCount) {
    Load();
    animate->SetAnimationTimeValues(1);
    animate->SetAnimateState(State::Forward);
    Step();
    animate->RegisterAffectedNode(GetNode("in"));
    animate->UnregisterAffectedNode(GetNode("affected"));
    Step();
    EXPECT_EQ(GetNode("in")->GetAnimatorReferenceCount(), 1);
    EXPECT_EQ(GetNode("affected")->GetAnimatorReferenceCount(), 0);
}

TEST_F(AnimateNodeTest, ALoopWrapsWithoutEnding) {
    Load(R"("looping": true)");
    animate->SetAnimationTimeValues(1);
    animate->SetAnimateState(State::Forward);
    StepSeconds(1.25);
    // 1.25 seconds on a length of 1 wraps to 0.25. Going back 0.5 from there gives -0.25, which
    // wraps to 0.75.
    EXPECT_NEAR(animate->GetNormalizedPlaybackTime(), 0.25, 0.02);
    animate->SetAnimateState(State::Backward);
    StepSeconds(0.5);
    EXPECT_NEAR(animate->GetNormalizedPlaybackTime(), 0.75, 0.02);
    EXPECT_EQ(heard, "");
}

TEST_F(AnimateNodeTest, NoLengthEndsAtOnceEvenWhenNoTimePasses) {
    Load(R"("animationSpeedScale": 0)");
    animate->SetAnimationTimeValues(0);
    animate->SetAnimateState(State::Forward);
    Step();
    EXPECT_EQ(animate->GetNormalizedPlaybackTime(), 1);
    EXPECT_EQ(heard, "end ");
}

TEST_F(AnimateNodeTest, AnnouncesChangesAndSoundsReversals) {
    Load(R"("forwardAudio": "#in", "backwardAudio": "#out")");
    animate->stateHasChangedEvent.Connect([this](bool restarted) { heard += restarted ? "T" : "f"; }).Detach();
    uiManager->Listen<NotificationPlayAudioClip>(uiManager.Get(), [this](const auto& sound) {
        heard += fmt::format("({} {})", sound.properties->clipName, sound.properties->spatialBlend);
    });

    for (const State state : {State::Forward, State::End, State::Backward, State::Start, State::Forward, State::Forward,
                              State::End, State::Forward}) {
        animate->SetAnimateState(state);
    }
    // Eight sets leave seven marks, as the second of two Forwards in a row changes nothing. A
    // sound comes only when the direction reverses, ahead of the mark, and T marks playing Forward
    // again from End.
    EXPECT_EQ(heard, "ff(out 0)ff(in 0)ffT");
}

}  // namespace

}  // namespace Quorbit::Ui
