/*
 * Tests the queue of additive scene loads and the change of the main scene. Load asks the
 * SceneManager for a scene and notes its ending in the log: the name on success, "no" and the name
 * on failure, "cancel" and the name on cancellation. Loads are worked off as Step advances frames,
 * so a test queues several, steps often enough and compares the log. The remaining tests cover
 * activation, persistence and refusals.
 */
#include "framework/runtime/scenes/scene_manager.h"

#include "framework/runtime/scenes/managed_scene.h"
#include "support/framework/framework_test.h"

namespace Quorbit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::ThrowsWith;

class SceneLoading : public Testing::FrameworkTest {
protected:
    SceneLoading() {
        for (const char* name : {"A", "B", "C"}) AddScene(name);
        scenes = StartManagers<>()->GetSceneManager();
    }

    std::shared_ptr<ISceneLoadHandle> Load(const std::string& name, bool synchronous = false) {
        return scenes->LoadSceneAdditive(
            name, synchronous, [this, name](const auto& scene) { log.push_back(scene ? name : "no " + name); },
            [this, name] { log.push_back("cancel " + name); });
    }

    static bool IsLoaded(std::string_view name) { return static_cast<bool>(Engine::GetScenes().Find(name)); }

    Engine::Handle<SceneManager> scenes;
    std::vector<std::string> log;
};

TEST_F(SceneLoading, AdditiveLoadsRunOneAtATimeInOrderAndPastFailures) {
    const auto loaded = Load("B");
    const auto missing = Load("Missing", true);
    Load("");
    Load("A", true);
    // A load of A is already waiting, and a second one under the same name is refused.
    EXPECT_THROW(Load("A"), Base::ArgumentError);
    // Even a synchronous load waits its turn: B was asked for first and is still running.
    EXPECT_FALSE(IsLoaded("A"));
    Step(8);

    // The missing scene and the empty name fail only when their turn comes, and A still follows
    // them.
    EXPECT_THAT(log, ElementsAre("B", "no Missing", "no ", "A"));
    EXPECT_FALSE(scenes->IsManagedSceneLoad("A"));
    // Once a load has completed there is nothing left to cancel, and Cancel says so by returning
    // false.
    EXPECT_FALSE(loaded->Cancel());
    EXPECT_EQ(dynamic_cast<ManagedScene&>(*missing).GetState(), ManagedScene::State::Failed);
}

TEST_F(SceneLoading, CancellingAWaitingLoadDropsItWithoutStartingTheNext) {
    Load("A");
    const auto waiting = Load("B", true);
    Load("C", true);
    EXPECT_TRUE(waiting->Cancel());
    EXPECT_FALSE(scenes->IsManagedSceneLoad("B"));
    // A is still running, so taking B out of the queue must not let C begin.
    EXPECT_FALSE(IsLoaded("B") || IsLoaded("C"));

    Load("B");
    Step(8);
    // The cancellation is reported at once, ahead of A. The name B is then free again, and its new
    // load queues behind C.
    EXPECT_THAT(log, ElementsAre("cancel B", "A", "C", "B"));
}

TEST_F(SceneLoading, CancellingTheRunningLoadUnloadsItsSceneAndNotALaterOneOfThatName) {
    const auto running = Load("A", true);
    const auto abandoned = Engine::GetScenes().Find("A");
    // The same name is accepted here because the first load is running and no longer waiting.
    const auto again = Load("A", true);
    running->Cancel();
    Step(4);

    EXPECT_THAT(log, ElementsAre("cancel A", "A"));
    // The handle belongs to the first engine scene, so it turns false when that one is unloaded,
    // whatever the second load of the name has produced.
    EXPECT_FALSE(abandoned);
    EXPECT_TRUE(dynamic_cast<IScene&>(*again).GetEngineScene());
    EXPECT_FALSE(scenes->IsManagedSceneLoad("A"));
}

TEST_F(SceneLoading, NeitherABrokenSceneNorAThrowingCallbackStallsTheQueue) {
    AddScene("Broken", R"([{ "name": "X", "components": { "Nonsense": {} } }])");
    Load("Broken", true);
    scenes->LoadSceneAdditive("A", false, [](const auto&) { throw Base::Error("careless"); });
    Load("B");
    Step(8);
    EXPECT_THAT(log, ElementsAre("no Broken", "B"));
    // The unknown component and the exception from the callback are both logged, and B loads after
    // them. A is missing from the log because its callback throws instead of writing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nonsense"), HasSubstr("careless")));
}

TEST_F(SceneLoading, ASceneMayUnloadItselfFromItsCompletion) {
    const int managedBefore = scenes->GetManagedCount();
    scenes->LoadSceneAdditive("A", false, [](const auto& scene) { scene->Unload(true); });
    Step(4);
    EXPECT_FALSE(IsLoaded("A"));
    // Compared with an earlier count, since managed scenes may exist before the test adds its own.
    EXPECT_EQ(scenes->GetManagedCount(), managedBefore);
}

TEST_F(SceneLoading, SwitchingASceneOnRestoresOnlyWhatWasOn) {
    const auto on = Engine::GameObject::Create("On");
    const auto scene = scenes->CreateScene("Made", false, {on});
    const auto off = scene->CreateGameObject();
    const auto doomed = scene->CreateGameObject();
    off->SetActive(false);

    scene->SetActive(false);
    EXPECT_FALSE(on->IsActiveSelf());
    // Destroyed while the scene is off, so switching it on again has to cope with an object that
    // no longer exists.
    Engine::DestroyImmediate(doomed);
    scene->SetActive(true);
    EXPECT_TRUE(on->IsActiveSelf());
    // It was off before the scene was, so it is not among the objects to restore.
    EXPECT_FALSE(off->IsActiveSelf());
}

TEST_F(SceneLoading, OnlyPersistentScenesSurviveAHandover) {
    scenes->CreateScene("Kept", true);
    const auto passing = scenes->CreateScene("Passing");
    // Starting the managers a second time hands over from the old ones, and the scene that is not
    // persistent goes.
    StartManagers<>();
    EXPECT_TRUE(IsLoaded("Kept"));
    EXPECT_FALSE(IsLoaded("Passing"));
    EXPECT_EQ(passing->GetName(), "Passing");
    // The test still holds the unloaded scene. Its name remains readable and unloading it again
    // does nothing harmful.
    EXPECT_NO_THROW(passing->Unload(true));
}

TEST_F(SceneLoading, TheMainSceneStaysWhenItsChangeIsRefusedOrFails) {
    // Main1 is the current main scene, and it cannot be replaced by itself.
    EXPECT_THAT([&] { scenes->LoadScene("Main1"); }, ThrowsWith<Base::ArgumentError>("from within itself (Main1)"));
    EXPECT_THAT([&] { scenes->SetLoadAssetsAction([](auto) {}); },
                ThrowsWith<Base::InvalidOperationError>("only be assigned from Initialiser.OnInitialise"));

    scenes->LoadScene("Missing");
    // The failure of the missing scene is not known yet, so the manager is still busy and refuses
    // a second change.
    EXPECT_THAT([&] { scenes->LoadScene("A"); }, ThrowsWith<Base::InvalidOperationError>("in state LoadingScene"));
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to load scene: 'Missing'.")));
    EXPECT_FALSE(scenes->IsBusy());
    EXPECT_TRUE(IsLoaded("Main1"));
}

}  // namespace
}  // namespace Quorbit
