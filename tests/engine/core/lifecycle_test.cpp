/*
 * Checks the exact order in which components hear their lifecycle hooks. A test loads or creates
 * objects with probes, steps the runtime and compares the probes' log with one string. On attaches
 * extra work to a named hook, so objects are created, switched off or destroyed from inside a
 * running callback. Heard empties the log it returns, so an expectation covers only what happened
 * since the call before it.
 */
#include "engine/core/transform.h"
#include "probe.h"

namespace Testing {
namespace {

using namespace Engine;

class Lifecycle : public ProbeTest {
protected:
    /// A, with the children B and C.
    Handle<GameObject> LoadFamily() {
        const auto root = LoadObject(R"({"name": "A", "components": {"Probe": {}}, "children": [
            {"name": "B", "components": {"Probe": {}}}, {"name": "C", "components": {"Probe": {}}}]})");
        // Drops the Awake and Enable notes of loading, so that a test starts from an empty log.
        Heard();
        return root;
    }
};

TEST_F(Lifecycle, AFrameRunsItsHooksInOrder) {
    const auto probe = Create<FrameProbe>("A");
    EXPECT_EQ(Heard(), "A.Awake A.Enable");

    probe->CallAfter(0, [&] { probe->Note("Timed"); });
    // This Destroy is put off to the end of the frame: Late and End are still heard before Disable
    // and Destroy.
    On("A.Update", [&] { Destroy(&probe->GetGameObject()); });
    GetRuntime().Step(0.045);
    EXPECT_EQ(Heard(), "A.Start A.Fixed A.Fixed A.Update A.Timed A.Late A.End A.Disable A.Destroy");
    EXPECT_THROW(probe->Note("Gone"), Base::NullReferenceError);
}

TEST_F(Lifecycle, DisabledComponentsWakeButNeverStartAndInactiveOnesHearNothing) {
    LoadObjects(R"([{"name": "A", "components": {"Probe": {"enabled": false}}},
                    {"name": "B", "active": false, "components": {"Probe": {}}}])");
    Step();
    GetRuntime().SetPaused(true);
    // Pausing twice is one change, so the log holds a single A.Pause.
    GetRuntime().SetPaused(true);
    EXPECT_EQ(Heard(), "A.Awake A.Pause");

    // Every switch is heard at once, but Start waits for the next frame and comes once, although
    // two frames follow.
    Find<Probe>("A")->SetEnabled(true);
    Find<Probe>("A")->SetEnabled(false);
    Find<Probe>("A")->SetEnabled(true);
    Step(2);
    GetRuntime().Quit();
    EXPECT_EQ(Heard(), "A.Enable A.Disable A.Enable A.Start A.Quit A.Disable A.Destroy");
}

TEST_F(Lifecycle, WhatIsMadeInAHookStartsAfterThatHookAndBeforeItsOwnUpdates) {
    const auto a = Create<FrameProbe>("A");
    // B wakes inside Create, before A notes Returns, but its Start waits until A's hook is over.
    On("A.Start", [&] {
        Create<Probe>("B");
        a->Note("Returns");
    });
    // C arrives during the updates: it starts and gets Late and End in this frame, but no Update.
    On("A.Update", [&] { Create<FrameProbe>("C"); });
    Heard();
    Step();
    EXPECT_EQ(Heard(),
              "A.Start B.Awake B.Enable A.Returns B.Start A.Update C.Awake C.Enable C.Start A.Late C.Late A.End C.End");
}

TEST_F(Lifecycle, SwitchingOffInsideActivationLeavesTheRestAsleep) {
    const auto root = LoadFamily();
    root->SetActive(false);
    Heard();
    // Activation has reached A and B when B's hook reverses it. C was never enabled, so it hears
    // neither Enable nor Disable.
    On("B.Enable", [&] { root->SetActive(false); });
    root->SetActive(true);
    EXPECT_EQ(Heard(), "A.Enable B.Enable A.Disable B.Disable");
}

TEST_F(Lifecycle, HandlesWorkUntilTheWholeBatchHasBeenDestroyed) {
    const auto root = LoadFamily();
    const auto b = Find<Probe>("B");
    // B.Destroy has already run by now, yet the handle still works, because handles go empty only
    // after the whole batch.
    On("C.Destroy", [&] { b->Note("Reached"); });
    DestroyImmediate(root);
    EXPECT_EQ(Heard(), "A.Disable B.Disable C.Disable A.Destroy B.Destroy C.Destroy B.Reached");
    EXPECT_FALSE(b);
    EXPECT_EQ(GetScenes().CountObjects(), 0);
}

TEST_F(Lifecycle, HooksMayDestroyTheirOwnObjectOrItsAncestor) {
    const auto root = LoadFamily();
    // A plain reference, since a handle goes empty once the batch is gone, while the hook still
    // uses its own object.
    Probe& b = *Find<Probe>("B");
    On("B.Start", [&] {
        DestroyImmediate(&b.GetGameObject());
        b.Note("StillThere");
    });
    // Destroying B sets off the destruction of its ancestor. B is not disabled a second time, and
    // C is gone before its turn to start.
    On("B.Disable", [&] { DestroyImmediate(root); });
    Step(2);
    EXPECT_EQ(Heard(), "A.Start B.Start B.Disable A.Disable C.Disable A.Destroy B.Destroy C.Destroy B.StillThere");
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfInItsOwnEventHandler) {
    Probe& a = *Create<Probe>("A");
    const auto b = Create<Probe>("B");
    Step();
    Heard();
    Base::Event<> alarm;
    alarm.Add(&a, [&] {
        DestroyImmediate(&a.GetGameObject());
        a.Note("StillThere");
    });
    // A owns this handler too, so it is skipped once the first one has destroyed A; B's handler
    // still runs.
    alarm.Add(&a, [&] { a.Note("Unreached"); });
    alarm.Add(b.Get(), [&] { b->Note("Heard"); });

    alarm.Raise();
    EXPECT_EQ(Heard(), "A.Disable A.Destroy A.StillThere B.Heard");
    Step();
    alarm.Raise();
    EXPECT_EQ(Heard(), "B.Heard");
}

TEST_F(Lifecycle, AnExceptionAbandonsOnlyItsOwnHook) {
    LoadFamily();
    On("B.Start", [] { throw Base::KeyNotFoundError("no rifle"); });
    Step();
    EXPECT_EQ(Heard(), "A.Start B.Start C.Start");
    EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("KeyNotFoundError: no rifle (in A/B:Probe)"));
    // Taking the errors out of the log does not lower the runtime's own count.
    EXPECT_EQ(GetRuntime().GetErrorCount(), 1);
}

TEST_F(Lifecycle, DelayedDestructionFollowsScaledTimeAndMayTakeOneComponent) {
    const auto probe = Create<Probe>("A");
    Destroy(probe, 1);
    // At half speed 1.9 seconds count as 0.95, short of the delay of 1; another 0.1 brings the
    // scaled time to 1.0.
    Time::SetTimeScale(0.5f);
    StepSeconds(1.9);
    EXPECT_TRUE(probe);
    StepSeconds(0.1);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(Find("A")->GetComponent<Probe>());
}

TEST_F(Lifecycle, ReparentingKeepsAPoseAndMovesTheSubtreeToTheParentsScene) {
    const auto parent = LoadObject(
        R"({"name": "P", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2, "components": {"FrameProbe": {}}})");
    const auto child = LoadFamily();
    const auto oldScene = child->GetScene();
    child->GetTransform().SetPosition({12, 0, 0});
    const auto leaf = Find("C");
    // The answer is dropped. Reading before the move means that a remembered world pose, if not
    // renewed, would fail the last check.
    leaf->GetTransform().GetPosition();

    child->SetParent(parent);
    EXPECT_EQ(Heard(), "P.Children");
    // The child lies 2 along the world's x axis from P. Undoing the turn of 90 degrees makes that
    // z, and undoing the scale of 2 makes it 1.
    EXPECT_LT(glm::distance(child->GetTransform().GetLocalPosition(), Base::Vec3(0, 0, 1)), 1e-5f);
    EXPECT_EQ(child->GetTransform().GetLocalScale(), Base::Vec3(0.5f));
    // C is now a descendant of P, so this would close a circle.
    EXPECT_THROW(parent->SetParent(leaf), Base::ArgumentError);

    // The leaf outlives its old scene only if the whole subtree moved to P's scene.
    GetScenes().Unload(oldScene);
    parent->GetTransform().SetPosition({0, 5, 0});
    EXPECT_LT(glm::distance(leaf->GetTransform().GetPosition(), Base::Vec3(2, 5, 0)), 1e-5f);
}

TEST_F(Lifecycle, SearchesGoDepthFirstAndSkipInactiveObjectsUnlessAsked) {
    const auto root = LoadFamily();
    // The children now stand as C, B, which is why c comes before b below.
    Find("C")->SetSiblingIndex(0);
    Find("B")->SetActive(false);
    const auto a = Find<Probe>("A"), b = Find<Probe>("B"), c = Find<Probe>("C");

    EXPECT_EQ(root->GetComponentsInChildren<Probe>(), (std::vector{a, c}));
    EXPECT_EQ(GetScenes().FindComponents<Probe>(Inactive::Include), (std::vector{a, c, b}));
    EXPECT_EQ(Find("C")->GetComponentsInParent<Probe>(), (std::vector{c, a}));
    EXPECT_FALSE(GetScenes().FindObject("B"));

    Find("B")->SetTag("Flag");
    EXPECT_FALSE(GetScenes().FindWithTag("Flag"));
    root->SetTag("Flag");
    EXPECT_EQ(GetScenes().FindWithTag("Flag"), root);
}

}  // namespace
}  // namespace Testing
