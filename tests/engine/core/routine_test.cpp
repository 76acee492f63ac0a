/*
 * Tests routines, coroutines that a component starts and that frames carry on: when a wait ends,
 * and what an error, a stop, deactivation or the owner's destruction does to them. The fixture
 * keeps one probe named A, and the routines write to its log, so the expected strings show the
 * order in which they resumed.
 */
#include "engine/core/transform.h"
#include "probe.h"

namespace Testing {
namespace {

using namespace Engine;

class Routines : public ProbeTest {
protected:
    // The member initialiser has already created the probe, so this Step covers its first hooks,
    // and Heard throws their entries away.
    Routines() {
        Step();
        Heard();
    }

    template <class Awaited>
    Routine NoteAfter(Awaited awaited, std::string what) {
        co_await awaited;
        probe->Note(what);
    }

    Routine Fail() {
        co_await NextFrame();
        throw Base::InvalidOperationError("jammed");
    }

    // The coroutine holds its own copy of the shared pointer, so the use count tells a test
    // whether the coroutine has been freed.
    Routine Tick(std::shared_ptr<int> ticks) {
        for (;;) {
            probe->Note(std::to_string(++*ticks));
            co_await NextFrame();
        }
    }

    Handle<Probe> probe = Create<Probe>("A");
};

TEST_F(Routines, WaitsEndOnTimeAndInTheOrderTheyBegan) {
    // At half speed the scaled second takes 120 frames, while the RealSeconds waits end at frame
    // 60. Hence the steps of 59, 1 and 60.
    Time::SetTimeScale(0.5f);
    const RoutineHandle scaled = probe->StartRoutine(NoteAfter(Seconds(1), "scaled"));
    probe->StartRoutine(NoteAfter(scaled, "joined"));
    probe->StartRoutine(NoteAfter(RealSeconds(1), "first"));
    probe->StartRoutine(NoteAfter(RealSeconds(1), "second"));
    probe->StartRoutine(NoteAfter(EndOfFrame(), "end"));
    probe->StartRoutine(NoteAfter(NextFrame(), "next"));

    Step(59);
    EXPECT_EQ(Heard(), "A.next A.end");
    Step();
    EXPECT_EQ(Heard(), "A.first A.second");
    Step(60);
    EXPECT_EQ(Heard(), "A.scaled A.joined");
}

TEST_F(Routines, AWaitForAFrameNeverEndsInTheFrameItBegan) {
    Create<Probe>("B");
    // The routine begins in the middle of a frame, from B's Start. If NextFrame could end in that
    // same frame, A.next would follow B.Start in the first Step.
    On("B.Start", [&] { probe->StartRoutine(NoteAfter(NextFrame(), "next")); });
    Step();
    EXPECT_THAT(Heard(), ::testing::EndsWith("B.Start"));
    Step();
    EXPECT_EQ(Heard(), "A.next");
}

TEST_F(Routines, AnErrorEndsTheRoutinesThatAwaitIt) {
    // The throw passes from Fail through the co_await in NoteAfter, so the outer routine ends
    // before its note, and the error is reported once.
    const RoutineHandle outer = probe->StartRoutine(NoteAfter(Fail(), "unreached"));
    Step(2);
    EXPECT_FALSE(outer.IsRunning());
    EXPECT_EQ(Heard(), "");
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre(::testing::HasSubstr("jammed")));
    outer.Stop();
}

TEST_F(Routines, OneStoppedInItsOwnStepIsFreedBetweenFrames) {
    const auto ticks = std::make_shared<int>();
    const RoutineHandle routine = probe->StartRoutine(Tick(ticks));
    On("A.2", [&] {
        routine.Stop();
        // The test and the coroutine hold one pointer each. The routine is still executing when it
        // stops itself, so it can be freed only later, which the count of 1 after the steps shows.
        EXPECT_EQ(ticks.use_count(), 2);
    });
    Step(3);
    EXPECT_EQ(*ticks, 2);
    EXPECT_EQ(ticks.use_count(), 1);
}

TEST_F(Routines, SurviveDisablingAndAChangeOfSceneButNotDeactivation) {
    const auto ticks = std::make_shared<int>();
    probe->StartRoutine(Tick(ticks));
    probe->SetEnabled(false);
    GetScenes().Create("Other")->Adopt(probe->GetGameObject());
    Step();
    probe->GetGameObject().SetActive(false);
    EXPECT_FALSE(probe->StartRoutine(Tick(ticks)).IsRunning());
    probe->GetGameObject().SetActive(true);
    Step();
    // One tick comes as the routine starts and one in the Step while the probe is disabled. Had
    // deactivation merely paused it, the last Step would make three.
    EXPECT_EQ(*ticks, 2);
}

TEST_F(Routines, TimedCallsFireWhileInactiveAndEndWithCancellationOrTheirOwner) {
    int calls = 0;
    for (const float delay : {0.5f, 1.5f, 3.0f}) probe->CallAfter(delay, [&] { ++calls; });
    probe->CallAfter(1, [&] { calls += 100; }).Cancel();
    probe->GetGameObject().SetActive(false);
    StepSeconds(2);
    DestroyImmediate(probe);
    StepSeconds(2);
    // The calls at 0.5 and 1.5 seconds fire although A is inactive. The one at 3 seconds goes with
    // its owner, and the cancelled one would have added 100.
    EXPECT_EQ(calls, 2);
}

TEST_F(Routines, WhoeverWaitsForASceneResumesBeforeItStarts) {
    AddContent("scenes/Range", R"({"objects": [{"name": "B", "components": {"Probe": {}}}]})");
    const auto load = GetScenes().LoadAsync("range");
    const auto missing = GetScenes().LoadAsync("Nowhere");
    probe->StartRoutine(NoteAfter(load, "loaded"));
    EXPECT_FALSE(load->IsDone() || missing->IsDone());

    Step();
    // The waiting routine resumes between the new objects' Enable and Start, so it can still
    // prepare the scene before anything in it starts.
    EXPECT_EQ(Heard(), "B.Awake B.Enable A.loaded B.Start");
    EXPECT_EQ(load->GetScene(), GetScenes().Find("Range"));
    // A scene that cannot be found still completes, with a null scene, so whoever waits for it is
    // not left hanging.
    EXPECT_TRUE(missing->IsDone() && !missing->GetScene());
}

}  // namespace
}  // namespace Testing
