/*
 * Plays a timeline of two overlapping clips and checks what each clip's behaviour is told, and
 * when. The JSON asset creates a NotingPlayableAsset for each clip, which makes a NotingBehaviour
 * that writes its events to the shared ClipLog. The tests move time on by stepping frames or by
 * Evaluate, then empty the log with TakeLog, so each expectation covers only what happened since
 * the one before.
 */
#include "engine/timeline/timeline.h"

#include "support/engine/engine_test.h"

namespace Engine {
namespace {

/// Notes what its clip hears, with the clip's time, in a log shared by the run.
struct ClipLog {
    std::vector<std::string> entries;
};

class NotingBehaviour : public PlayableBehaviour {
public:
    NotingBehaviour(std::string name, Handle<GameObject> target) : name(std::move(name)), target(target) {}

    void OnBehaviourPlay(const Playable& playable, const FrameInfo&) override { Note("play", playable); }
    void OnBehaviourPause(const Playable& playable, const FrameInfo& info) override {
        Note(info.seekOccurred ? "pause after seek" : "pause", playable);
    }
    // Frames are counted rather than logged, and the total appears in the destroy entry.
    void ProcessFrame(const Playable&, const FrameInfo&) override { ++frames; }
    void OnPlayableDestroy(const Playable& playable) override {
        Note(fmt::format("destroy after {} frames", frames), playable);
    }

private:
    // The time is the clip's own, not the timeline's, rounded to one decimal. A reference that did
    // not resolve is written as nothing.
    void Note(const std::string& what, const Playable& playable) {
        Shared<ClipLog>().entries.push_back(
            fmt::format("{} {} at {:.1f} on {}", name, what, playable.time, target ? target->GetName() : "nothing"));
    }

    std::string name;
    Handle<GameObject> target;
    int frames = 0;
};

class NotingPlayableAsset : public PlayableAsset {
public:
    // The names given here are the keys that the JSON of each clip must use.
    static void Describe(Base::TypeBuilder<NotingPlayableAsset>& type) {
        type.Extends<PlayableAsset>()
            .Field("label", &NotingPlayableAsset::label)
            .Field("target", &NotingPlayableAsset::target);
    }

    // Looks the target up through the graph's resolver, so the same asset can point at different
    // objects under different directors.
    std::shared_ptr<PlayableBehaviour> CreatePlayable(const PlayableGraph& graph) override {
        return std::make_shared<NotingBehaviour>(label, target.Resolve<GameObject>(graph.resolver));
    }

private:
    std::string label;
    ExposedReference target;
};

class TimelineTest : public Testing::EngineTest {
protected:
    TimelineTest() {
        // The type is registered under the name that the clips in the JSON below refer to.
        Base::GetTypes().Add<NotingPlayableAsset>("NotingPlayableAsset");
        // The first clip covers 0 to 1 and the second 0.5 to 2, so both run between 0.5 and 1. No
        // director supplies the name missing, which leaves the second without a target.
        AddContent("Timelines/intro", R"({ "type": "TimelineAsset", "clips": [
            { "start": 0, "duration": 1, "asset": { "type": "NotingPlayableAsset", "label": "first",
              "target": { "exposedName": "hero" } } },
            { "start": 0.5, "duration": 1.5, "asset": { "type": "NotingPlayableAsset", "label": "second",
              "target": { "exposedName": "missing" } } }] })");
    }

    static std::vector<std::string> TakeLog() { return std::exchange(Shared<ClipLog>().entries, {}); }
};

TEST_F(TimelineTest, AFixtureTimelinePlaysItsClipsInTurnWithTheirReferences) {
    LoadObjects(R"([{ "name": "Hero" }, { "name": "Director", "components": { "PlayableDirector": {
        "playableAsset": "@Timelines/intro", "references": { "hero": "Hero" } } } }])");
    const auto director = Find<PlayableDirector>("Director");
    EXPECT_TRUE(director->IsPlaying());
    // The duration is the latest clip end: 0.5 + 1.5 = 2.
    EXPECT_DOUBLE_EQ(director->GetDuration(), 2.0);
    EXPECT_THAT(TakeLog(), ::testing::ElementsAre("first play at 0.0 on Hero"));

    StepSeconds(0.75);
    EXPECT_THAT(TakeLog(), ::testing::ElementsAre("second play at 0.0 on nothing"));
    StepSeconds(0.5);
    EXPECT_THAT(TakeLog(), ::testing::ElementsAre("first pause at 1.0 on Hero"));
    StepSeconds(1);
    EXPECT_FALSE(director->IsPlaying());
    // The steps add up to 2.25 seconds, past the end at 2. Clips are destroyed only when the whole
    // timeline ends, so the first one's destroy comes after the second one's pause. At 60 frames a
    // second, 1 and 1.5 seconds give 60 and 90 frames.
    EXPECT_THAT(TakeLog(),
                ::testing::ElementsAre("second pause at 1.5 on nothing", "first destroy after 60 frames at 1.0 on Hero",
                                       "second destroy after 90 frames at 1.5 on nothing"));

    director->Play();
    EXPECT_THAT(TakeLog(), ::testing::ElementsAre("first play at 0.0 on Hero")) << "played again, it starts afresh";
    director->SetPlayableAsset(nullptr);
    EXPECT_FALSE(director->IsPlaying());
    // The clip that was playing pauses, and then both are destroyed, though the second never
    // started.
    EXPECT_EQ(TakeLog().size(), 3U) << "a new timeline ends the old one's clips";
}

TEST_F(TimelineTest, AJumpByHandEndsTheClipsItLeaves) {
    LoadObjects(R"([{ "name": "Hero" }, { "name": "Director", "components": { "PlayableDirector": {
        "playableAsset": "@Timelines/intro", "playOnAwake": false, "references": { "hero": "Hero" } } } }])");
    const auto director = Find<PlayableDirector>("Director");
    Step(10);
    EXPECT_THAT(TakeLog(), ::testing::IsEmpty());
    director->Evaluate(0.8);
    director->Evaluate(1.8);
    // At 0.8 the second clip is 0.8 - 0.5 = 0.3 in. The jump to 1.8 leaves the first clip, which
    // reports a seek and a time held at its end, 1.0.
    EXPECT_THAT(TakeLog(), ::testing::ElementsAre("first play at 0.8 on Hero", "second play at 0.3 on nothing",
                                                  "first pause after seek at 1.0 on Hero"));
    Step(10);
    EXPECT_THAT(TakeLog(), ::testing::IsEmpty()) << "it does not play by itself";
    director->Stop();
    // One pause for the second clip, still active at 1.8, and a destroy for each of the two.
    EXPECT_EQ(TakeLog().size(), 3U);
}

}  // namespace
}  // namespace Engine
