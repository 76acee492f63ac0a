/*
 * Checks which clip a UiSelectorPopulatorAnimation shows for each selector state, and when it
 * reports a state as started or complete. It either plays clips itself on its animationObject, or
 * hands them to a UiAnimatePopulatorSingleClip, whose timeline then decides when a state is
 * complete. TakeHeard empties the record, so each expectation covers just the reports since the
 * one before.
 */
#include "ui/populators/selectors/animation_selector.h"

#include "selector_populator_fixture.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"

namespace Quorbit::Ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnimationSelectorTest : public SelectorPopulatorTest {
protected:
    AnimationSelectorTest() {
        // Both clips last 0.5 s, so the full second that the tests step is enough for either to
        // finish.
        for (const char* clip : {"open", "shut"}) {
            AddContent(clip, R"({ "type": "AnimationClip", "tracks": { "Leaf:position.x": [[0, 0], [0.5, 1]] } })");
        }
    }
};

TEST_F(AnimationSelectorTest, ItPlaysEachStatesClipAndReportsOnlyWhatStillHasARecord) {
    Load(R"([{ "name": "Door", "components": { "ClipPlayer": {},
        "UiSelectorPopulatorAnimation": { "selectorData": "#state", "animationObject": ".", "animateAtStartup": false,
            "stateList": [{ "state": "Open", "animation": "@open" }, { "state": "Shut", "animation": "@shut" }] } },
        "children": [{ "name": "Leaf" }] }])");
    const auto player = Find<Engine::ClipPlayer>("Door");

    // The first state found shows without playing, even after states that have no record.
    SetState("Open");
    EXPECT_FALSE(player->IsPlaying());
    SetState("Shut");
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->GetClip()->GetName(), "shut");
    StepSeconds(1);
    // Open has no "complete" here, because it was shown without playing and so owed no report.
    EXPECT_THAT(TakeHeard(), ElementsAre("started Open", "started Shut", "complete Shut"));

    // Leaving for a state without a record drops the report that the clip owed.
    SetState("Open", 10);
    SetState("Gone");
    // The second is longer than the dropped clip, so a report that was still owed would turn up in
    // it.
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("started Open"));

    // And the next state plays again.
    SetState("Open");
    EXPECT_TRUE(player->IsPlaying());
    StepSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("started Open", "complete Open"));
}

TEST_F(AnimationSelectorTest, WithASingleClipTheStateCompletesAtTheTimelinesNextChange) {
    Load(R"([{ "name": "Door", "components": { "ClipPlayer": {},
            "UiAnimatePopulatorSingleClip": { "node": "#timeline", "cachedAnimation": "." } },
            "children": [{ "name": "Leaf" }] },
        { "name": "Chooser", "components": { "UiSelectorPopulatorAnimation": { "selectorData": "#state",
            "animateSingleClip": "../Door", "stateList": [
                { "state": "Open", "animation": "@open" }, { "state": "Shut", "animation": "@shut" }] } } }])",
         R"(, "timeline": { "type": "UiDataStorageNodeAnimate" })");
    const auto timeline = GetNode<UiDataStorageNodeAnimate>("timeline");
    // Each change is followed by a frame, so that the populators see the timeline's states one by
    // one.
    const auto play = [&](UiDataStorageNodeAnimate::State to) {
        timeline->SetAnimateState(to);
        Step();
    };

    SetState("Open");
    EXPECT_EQ(Find<Engine::ClipPlayer>("Door")->GetClip()->GetName(), "open");
    play(UiDataStorageNodeAnimate::State::Forward);
    play(UiDataStorageNodeAnimate::State::End);
    // The timeline changed twice, to Forward and to End, but Open is reported complete just once.
    EXPECT_THAT(TakeHeard(), ElementsAre("started Open", "complete Open"));

    // Two states before the timeline moves owe one report, for the state shown now.
    SetState("Shut");
    SetState("Open");
    play(UiDataStorageNodeAnimate::State::Backward);
    EXPECT_THAT(TakeHeard(), ElementsAre("started Shut", "started Open", "complete Open"));

    // A state without a record owes none.
    SetState("Shut");
    SetState("Gone");
    play(UiDataStorageNodeAnimate::State::Start);
    EXPECT_THAT(TakeHeard(), ElementsAre("started Shut"));
}

TEST_F(AnimationSelectorTest, ItNeedsSomethingToAnimate) {
    // Neither animationObject nor animateSingleClip is given. The populator then switches itself
    // off, and even "started" is not reported.
    Load(R"([{ "name": "Chooser", "components": { "UiSelectorPopulatorAnimation": { "selectorData": "#state",
        "stateList": [{ "state": "Open", "animation": "@open" }] } } }])");
    EXPECT_FALSE(Find<UiSelectorPopulatorAnimation>("Chooser")->IsEnabled());
    SetState("Open");
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

}  // namespace
}  // namespace Quorbit::Ui
