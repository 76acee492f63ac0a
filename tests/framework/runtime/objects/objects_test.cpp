/*
 * Exercises the lifetimes of framework objects: registrations for updates, notification objects,
 * the setup guard, the single QuorbitRoot, newly created game objects and components that remove
 * themselves. Most tests build objects from JSON or through Create, advance frames with Step and
 * then look at the state. Problems met inside a frame or an engine callback do not reach the test
 * as exceptions; they are logged, and TakeErrors hands them over for comparison.
 */
#include "engine/core/transform.h"
#include "engine/render/mesh_renderer.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"
#include "framework/runtime/hierarchy/quorbit_root.h"
#include "framework/runtime/objects/base_notification_object.h"
#include "framework/runtime/objects/behaviour_setup_handler.h"
#include "framework/runtime/scenes/lightmap_merger.h"
#include "support/framework/framework_test.h"

namespace Quorbit {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::ThrowsWith;
using Objects = Testing::FrameworkTest;

struct Ticker : VantleBehaviour {
    // Every third tick returns Finished, which ends the registration from within the update.
    UpdateState OnUpdate() override { return ++*ticks % 3 == 0 ? UpdateState::Finished : UpdateState::Updating; }
    // Shared so that a test can hold the counter and still read it after the Ticker has been
    // destroyed.
    std::shared_ptr<int> ticks = std::make_shared<int>();
};

TEST_F(Objects, ARegistrationLastsUntilFinishedUnregisteredOrDestroyed) {
    const auto ticker = Create<Ticker>();
    const auto ticks = ticker->ticks;
    ticker->RegisterForUpdate(UpdateType::Update);
    EXPECT_THROW(ticker->RegisterForUpdate(UpdateType::Update), Base::ArgumentError);
    Step(5);
    // Five steps give only three ticks, since the third one finished the registration.
    EXPECT_EQ(*ticks, 3);
    EXPECT_FALSE(ticker->IsRegisteredForUpdate(UpdateType::Update));
    // Finishing has already removed the entry, so there is none left to unregister.
    EXPECT_THROW(ticker->UnregisterForUpdate(UpdateType::Update), Base::KeyNotFoundError);

    ticker->RegisterForUpdate(UpdateType::Update);
    Step();
    ticker->UnregisterForUpdate(UpdateType::Update);
    Step();
    ticker->RegisterForUpdate(UpdateType::Update);
    Engine::DestroyImmediate(ticker);
    Step();
    // Only the first of these three steps ticks, making 3 + 1. The second follows the
    // unregistering and the third the destruction, which needs no unregistering of its own.
    EXPECT_EQ(*ticks, 4);
}

TEST_F(Objects, MisusedRegistrationsAreErrors) {
    // The object is inactive from the start, and in that condition the query answers false while
    // registering throws.
    const auto asleep = LoadObject(R"({ "name": "Asleep", "active": false })")->AddComponent<Ticker>();
    EXPECT_FALSE(asleep->IsRegisteredForUpdate(UpdateType::Update));
    EXPECT_THROW(asleep->RegisterForUpdate(UpdateType::Update), Base::NullReferenceError);

    const auto ticker = Create<Ticker>();
    EXPECT_THAT([&] { ticker->RegisterForUpdate(UpdateType{7}); }, ThrowsWith<Base::ArgumentError>("update-type 7"));
    // Ticker overrides OnUpdate alone, so this registration is accepted but each late update lands
    // in the base method, which logs an error instead of throwing.
    ticker->RegisterForUpdate(UpdateType::LateUpdate);
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Don't call down to this base method")));
}

TEST_F(Objects, UnregisteringWhileQuittingIsHarmless) {
    struct Careless : VantleBehaviour {
        // Nothing was ever registered here. In normal running that makes UnregisterForUpdate
        // throw, but during Quit no error may come of it.
        void OnDisable() override { UnregisterForUpdate(UpdateType::Update); }
    };
    Create<Careless>();
    GetRuntime().Quit();
    EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(Objects, ANotificationObjectListensUntilResetOrDisposed) {
    struct Ping : BaseNotification {};
    struct Screen : VantleWrapper::BaseNotificationObjectOf<int> {};
    const auto initialiser = StartManagers<>();
    // This type carries a proxy, so the Create that takes only the initialiser is refused.
    EXPECT_THAT([&] { Screen::Create<Screen>(initialiser); },
                ThrowsWith<Base::InvalidOperationError>("Call Create(initialiser, proxy) instead."));

    const auto screen = Screen::Create<Screen>(initialiser, 5);
    EXPECT_EQ(screen->GetProxy(), 5);
    screen->Listen<Ping>(screen, [](const Ping&) {});
    // Reset ends the listening but leaves the object usable: it can listen again straight away.
    screen->Reset();
    EXPECT_FALSE(screen->IsListening<Ping>(screen));

    screen->Listen<Ping>(screen, [](const Ping&) {});
    screen->Dispose();
    EXPECT_FALSE(screen->IsListening<Ping>(screen));
    // Dispose also gives up the proxy, so 5 falls back to the default int.
    EXPECT_EQ(screen->GetProxy(), 0);
}

TEST_F(Objects, SetupAndShutdownMustAlternate) {
    VantleWrapper::BehaviourSetupHandler handler;
    const auto& type = Base::TypeOf<Hierarchy::QuorbitRoot>();
    // No setup has named a type yet, which is why the expected message has two spaces where the
    // type would stand.
    EXPECT_THAT([&] { handler.Validate("Gate"); }, ThrowsWith<Base::InvalidOperationError>("for  with name Gate."));
    EXPECT_THROW(handler.UnregisterSetup(), Base::InvalidOperationError);
    handler.RegisterSetup(type);
    handler.Validate("Gate");
    EXPECT_THAT([&] { handler.RegisterSetup(type); }, ThrowsWith<Base::InvalidOperationError>("once for QuorbitRoot."));
    handler.UnregisterSetup();
    VantleWrapper::BehaviourSetupHandler::SetEnableValidation(false);
    // The setup has been unregistered again, so this would throw if validation were still on.
    EXPECT_NO_THROW(handler.Validate("Gate"));
}

TEST_F(Objects, ThereIsOneRootWhichOutlivesScenesAndASecondRoot) {
    const auto scene = LoadObjects("[]");
    // The first request creates the child below the root; later requests return the same one.
    const auto child = HierarchyHelper::GetChildOfQuorbitRoot<Ticker>();
    Engine::GetScenes().Unload(scene);

    // The second root reports itself as an error. Destroying it must not make the helper forget
    // the first root, or the last line would get a new child.
    Engine::DestroyImmediate(Create<Hierarchy::QuorbitRoot>());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("You can only ever instantiate one QuorbitRoot.")));
    // A handle to a destroyed object tests false, so this shows that the child survived the
    // unloading of the scene.
    ASSERT_TRUE(child);
    EXPECT_EQ(HierarchyHelper::GetChildOfQuorbitRoot<Ticker>(), child);
}

TEST_F(Objects, NewObjectsShareAContainerUnlessTheyArePlaced) {
    LoadObjects(R"([{ "name": "Hill", "position": [0, 5, 0] }])");
    EXPECT_EQ(HierarchyHelper::CreateGameObject("A")->GetPath(), "Game Objects/A");
    HierarchyHelper::CreateGameObjectWithComponent<Ticker>("B");
    // A and B are both below the one container, which was made for A and reused for B.
    EXPECT_EQ(Find("Game Objects")->GetChildCount(), 2);

    const auto placed = HierarchyHelper::CreateGameObject("C", {1, 0, 0}, {1, 0, 0, 0}, Find("Hill"));
    // The position given is in world space. Below Hill, at height 5, a world height of 0 becomes a
    // local height of -5.
    EXPECT_EQ(placed->GetTransform().GetLocalPosition(), Base::Vec3(1, -5, 0));
}

TEST_F(Objects, EditingAidsRemoveThemselves) {
    const auto scene = LoadObjects(R"([
        { "name": "Note", "components": { "DebugObject": {} } },
        { "name": "Merged", "components": { "LightmapMerger": { "lightMapIndex": 2 } },
          "children": [{ "name": "Wall", "components": { "MeshRenderer": {} } }] }])");
    // The object with the DebugObject is already gone when loading returns, without a Step.
    EXPECT_THAT(scene->GetRoots(), ElementsAre(Find("Merged")));
    EXPECT_EQ(Find<Engine::MeshRenderer>("Wall")->GetLightmapIndex(), 2);
    Step();
    // The index was handed to the child renderer during loading. The merger component itself lasts
    // no longer than the next Step.
    EXPECT_FALSE(Find<Utilities::LightmapMerger>("Merged"));
}

}  // namespace
}  // namespace Quorbit
