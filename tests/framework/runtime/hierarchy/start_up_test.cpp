/*
 * Follows managers and initialisers from scene load through activation, asset loading, handover,
 * pause and quit. Their hooks write lines to one shared journal, and most tests compare those
 * lines in order. A line can also trigger a reaction, which lets a test check state, acquire a
 * manager or throw at an exact point of the sequence. Scenes and templates are added as JSON under
 * the registered type names. Since the order of hooks is the contract here, a changed list means
 * changed behaviour for managers.
 */
#include "framework/data/assets/asset_manager.h"
#include "framework/runtime/notifications/notification_manager.h"
#include "framework/runtime/scenes/scene_manager.h"
#include "support/framework/framework_test.h"

namespace Quorbit {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Testing::TestInitialiser;
using Testing::ThrowsWith;

/// What the managers and initialisers of a test have heard.
struct Journal {
    std::vector<std::string> lines;
    /// Things to do on hearing a line.
    std::map<std::string, std::function<void()>> reactions;
    // Overwritten by whichever witness is asked to load last. A test passes it on as a parent so
    // that its own load counts towards the asset phase.
    AssetLoadHandle phaseHandle;
};

// The line is stored before its reaction runs, so a reaction that throws still leaves its line.
// The exception then leaves through the hook that called this, as if the manager itself had
// failed.
void Note(const std::string& line) {
    Journal& journal = Engine::Shared<Journal>();
    journal.lines.push_back(line);
    if (journal.reactions.contains(line)) journal.reactions.at(line)();
}

// A manager that reports its hooks as lines such as "Kept activate". The name comes from the
// runtime type, so derived types need no code of their own.
struct Witness : Manager {
    // Makes rank a field that a template's JSON can set.
    static void Describe(Base::TypeBuilder<Witness>& type) { type.Extends<Manager>().Field("rank", &Witness::rank); }

    void Say(std::string_view hook) const { Note(fmt::format("{} {}", GetType().GetName(), hook)); }

    void OnInitialise() override { Say("initialise"); }
    void OnRegister() override { Say("register"); }
    // The base goes first, so a reaction that throws here does so after the manager's own
    // activation work. Deactivation and shutdown keep the same order.
    void OnActivate(bool firstActivation) override {
        Manager::OnActivate(firstActivation);
        Say(firstActivation ? "activate" : "reactivate");
    }
    void OnDeactivate() override {
        Manager::OnDeactivate();
        Say("deactivate");
    }
    void OnShutdown() override {
        Manager::OnShutdown();
        Say("shutdown");
    }
    void OnPause(bool paused) override { Say(paused ? "pause" : "resume"); }
    void OnLoadSceneAssets(const AssetLoadHandle& parentHandle) override {
        // Stored before the line is noted, so a reaction to it can already use the handle.
        Engine::Shared<Journal>().phaseHandle = parentHandle;
        Say("load");
    }
    void OnAssetSceneLoaded(const std::shared_ptr<IScene>& scene, const AssetLoadHandle&) override {
        Say("loaded " + scene->GetName());
    }
    void OnAssetLoadingComplete(const std::shared_ptr<IScene>&) override { Say("complete"); }

    int rank = 0;
};

struct Kept : Witness {};
struct Lost : Witness {};
struct Extra : Witness {};

/// Acquires Kept, and Lost as well unless its scene has no asset scene.
struct WitnessInitialiser : TestInitialiser {
    // Starts with the scene's name, which tells the initialisers of Boot and Restart apart in the
    // journal.
    void Say(std::string_view hook) const { Note(fmt::format("{} {}", GetScene()->GetName(), hook)); }

    // Acquiring is possible only from here; a later call throws. Boot names World as its asset
    // scene and so gets both managers, while Restart gets Kept alone, which is what makes Lost
    // disappear in a handover.
    void OnInitialise() override {
        TestInitialiser::OnInitialise();
        AcquireManager<Kept>();
        if (!GetAssetSceneName().empty()) AcquireManager<Lost>();
    }
    void OnActivate() override {
        TestInitialiser::OnActivate();
        Say("activate");
    }
    void OnDeactivate() override {
        TestInitialiser::OnDeactivate();
        Say("deactivate");
    }
    void OnShutdown() override {
        TestInitialiser::OnShutdown();
        Say("shutdown");
    }
    void OnPause(bool paused) override { Say(paused ? "pause" : "resume"); }
    void OnLoadingComplete() override { Say("done"); }
    // Answers after 0.1 seconds, so tests have to step past that before loading starts. The flag
    // is read when the answer is given, which lets a test change it after the scene has been
    // loaded.
    void PrepareLoadAssets(std::function<void(bool)> completionAction) override {
        CallAfter(0.1f, [this, completionAction] { completionAction(mayLoad); });
    }

    bool mayLoad = true;
};

class StartUp : public Testing::FrameworkTest {
protected:
    // The types are registered here because the scenes name their components by these strings.
    StartUp() {
        Base::GetTypes().Add<Kept>("Kept").Add<Lost>("Lost").Add<Extra>("Extra");
        Base::GetTypes().Add<WitnessInitialiser>("WitnessInitialiser");
        AddScene("World", R"([{ "name": "Camp" }])");
        AddScene("Boot", R"([{ "name": "I", "components": { "WitnessInitialiser": { "assetSceneName": "World" } } }])");
        AddScene("Restart", R"([{ "name": "I", "components": { "WitnessInitialiser": {} } }])");
    }

    // Loads the scene without stepping, so the managers have not been initialised yet when this
    // returns.
    Engine::Handle<WitnessInitialiser> LoadBoot() {
        Engine::GetScenes().Load("Boot");
        return Find<WitnessInitialiser>("I");
    }

    // Empties the journal as it reads it, so that the next check sees only what came after.
    std::vector<std::string> TakeLines() { return std::exchange(journal.lines, {}); }
    void FailAt(const std::string& line) {
        journal.reactions[line] = [] { throw Base::Error("broken"); };
    }

    static std::vector<std::string> GetSceneNames() {
        std::vector<std::string> names;
        for (const auto& scene : Engine::GetScenes().GetLoaded()) names.push_back(scene->GetName());
        return names;
    }

    // The same object that the hooks reach through Engine::Shared, so reactions set here are seen
    // by them.
    Journal& journal = Engine::Shared<Journal>();
};

TEST_F(StartUp, ManagersAreHandedToASecondSceneAndBack) {
    const auto boot = LoadBoot();
    // Long enough for the 0.1 seconds of preparation and the loading of World.
    StepSeconds(1);
    EXPECT_THAT(TakeLines(),
                ElementsAre("Kept initialise", "Kept register", "Lost initialise", "Lost register", "Kept activate",
                            "Lost activate", "Boot activate", "Kept load", "Lost load", "Kept loaded World",
                            "Lost loaded World", "Kept complete", "Lost complete", "Boot done"));
    EXPECT_EQ(Engine::GetScenes().GetActive()->GetName(), "World");
    const auto kept = boot->GetManager<Kept>();
    const auto lost = boot->GetManager<Lost>();
    const auto scenes = boot->GetSceneManager();
    kept->Listen<NotificationSceneTransitionComplete>(
        kept, [](const auto& change) { Note(change.previousScene + " to " + change.loadedScene); });
    // Runs after Lost has been shut down but while its object still exists, so the handle is
    // usable and validation throws. Once the transition is over the handle is empty.
    journal.reactions["Restart activate"] = [&] {
        EXPECT_FALSE(lost->IsEnabled());
        EXPECT_THAT([&] { lost->ValidateManager(); }, ThrowsWith<Base::InvalidOperationError>("has been shut down"));
    };

    // Restart acquires Kept, which is registered with the new initialiser and reactivated without
    // being initialised again. Lost is not acquired and is shut down, after Kept is active again.
    // Without an asset scene there is no "loaded" or "complete", though the load hook still runs.
    scenes->LoadScene("Restart");
    StepSeconds(1);
    EXPECT_THAT(TakeLines(),
                ElementsAre("Kept pause", "Kept deactivate", "Lost pause", "Lost deactivate", "Boot deactivate",
                            "Kept register", "Kept resume", "Kept reactivate", "Lost shutdown", "Boot shutdown",
                            "Restart activate", "Kept load", "Boot to Restart", "Restart done"));
    EXPECT_THAT(GetSceneNames(), ElementsAre("Restart"));
    EXPECT_FALSE(lost);

    // Goes back to Boot. Lost is made afresh, so it is initialised and activated for the first
    // time, while Kept is still the object from the start. Its listener has survived both moves,
    // as "Restart to Boot" shows.
    scenes->LoadScene(scenes->GetFirstSceneName());
    StepSeconds(1);
    EXPECT_THAT(TakeLines(),
                ElementsAre("Kept pause", "Kept deactivate", "Restart deactivate", "Kept register", "Lost initialise",
                            "Lost register", "Kept resume", "Kept reactivate", "Lost activate", "Restart shutdown",
                            "Boot activate", "Kept load", "Lost load", "Kept loaded World", "Lost loaded World",
                            "Restart to Boot", "Kept complete", "Lost complete", "Boot done"));
    EXPECT_THAT(GetSceneNames(), ElementsAre("Boot", "World"));
    EXPECT_EQ(Find<WitnessInitialiser>("I")->GetManager<Kept>(), kept);
}

TEST_F(StartUp, TheRegistryIsOrderedByTheEndOfOnInitialiseAndMatchesExactTypes) {
    // Lost is acquired in the middle of Kept's OnInitialise and finishes first, so it stands ahead
    // of Kept in the registry. Kept itself cannot be found until its own OnInitialise has
    // returned.
    journal.reactions["Kept initialise"] = [&] {
        GetInitialiser()->AcquireManager<Lost>();
        EXPECT_FALSE(GetManager<Kept>());
        EXPECT_THAT(GetInitialiser()->GetManagerImplementerList<Witness>(), testing::SizeIs(1));
    };
    // Extra is also in the list being started, so it is asked for twice, yet it appears once in
    // the registry.
    journal.reactions["Kept register"] = [&] { GetInitialiser()->AcquireManager<Extra>(); };
    const auto initialiser = StartManagers<Kept, Extra>();

    std::vector<std::string> names;
    for (const auto& manager : initialiser->GetAcquiredManagers()) names.push_back(manager->GetName());
    EXPECT_THAT(names, ElementsAre("ExecutionManager", "NotificationManager", "SceneManager", "AssetManager",
                                   "DebugManager", "Lost", "Kept", "Extra"));
    // A lookup by the base type finds nothing, although three derived managers exist. The
    // implementer list still holds Lost alone, as it did when first asked for inside Kept's
    // OnInitialise, so managers acquired since then are not in it.
    EXPECT_FALSE(GetManager<Witness>());
    EXPECT_THAT(initialiser->GetManagerImplementerList<Witness>(), ElementsAre(GetManager<Lost>()));
    EXPECT_THAT([&] { initialiser->AcquireManager<Kept>(); },
                ThrowsWith<Base::InvalidOperationError>("only be called from the OnInitialise method"));
}

// Kept has one template, which supplies its rank, its object name and its place under the
// initialiser. Lost has two, so neither is used: it is reported once and missing, while Kept is
// unaffected.
TEST_F(StartUp, AManagerComesFromItsOneTemplate) {
    AddContent("Managers/Veteran", R"({ "name": "Veteran", "components": { "Kept": { "rank": 3 } } })");
    for (const std::string name : {"One", "Two"}) AddContent("Managers/" + name, R"({ "components": { "Lost": {} } })");
    const auto initialiser = StartManagers<Kept, Lost>();

    EXPECT_EQ(GetManager<Kept>()->rank, 3);
    EXPECT_EQ(GetManager<Kept>()->GetGameObject().GetPath(), "Initialiser/Veteran");
    EXPECT_FALSE(GetManager<Lost>());
    EXPECT_THAT(initialiser->failures, ElementsAre(HasSubstr("There are 2 manager prefabs for Lost.")));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

// Kept is activated first, so its exception stops the sequence before Lost gets its turn, and the
// initialiser does not count as activated.
TEST_F(StartUp, AFailedActivationIsReportedAndLeavesTheRestInactive) {
    FailAt("Kept activate");
    const auto initialiser = StartManagers<Kept, Lost>();
    EXPECT_THAT(initialiser->failures, ElementsAre("broken"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_THAT(TakeLines(), Not(Contains("Lost activate")));
    EXPECT_FALSE(initialiser->IsActivated());
}

TEST_F(StartUp, AThrowingObserverSilencesLaterOnesAndNothingElse) {
    // The observers are added before activation, while the initialiser is starting. They are
    // called in the order added, so the second would fail the test if the exception did not stop
    // the round.
    const auto initialiser = StartInitialiser([](TestInitialiser& starting) {
        starting.InitialiserHasActivated.Add(&starting, [] { throw Base::Error("dropped"); });
        starting.InitialiserHasActivated.Add(&starting, [] { ADD_FAILURE(); });
    });
    EXPECT_TRUE(initialiser->loadingComplete);
}

TEST_F(StartUp, PausesAreHeardOnAChangeAndQuittingIsOnlyALastPause) {
    LoadBoot();
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    // No step has run since the scene was loaded, so there is no one to hear the pause, and it is
    // not delivered later either.
    EXPECT_THAT(TakeLines(), ElementsAre());
    StepSeconds(1);
    TakeLines();

    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    // Quitting is heard as one more pause, with no deactivate or shutdown line behind it. The list
    // is compared without order, so nothing may rely on who hears a pause first.
    GetRuntime().Quit();
    EXPECT_THAT(TakeLines(),
                testing::UnorderedElementsAre("Boot pause", "Kept pause", "Lost pause", "Boot resume", "Kept resume",
                                              "Lost resume", "Boot pause", "Kept pause", "Lost pause"));
}

TEST_F(StartUp, QuittingWhilePausedIsNotHeardAgain) {
    StartManagers<Kept>();
    TakeLines();
    GetRuntime().SetPaused(true);
    // The manager is already paused, so quitting changes nothing for it and brings no second
    // "pause".
    GetRuntime().Quit();
    EXPECT_THAT(TakeLines(), ElementsAre("Kept pause"));
}

TEST_F(StartUp, TheAssetPhaseWaitsForLoadsUnderItsHandleAndEndsIdle) {
    AddScene("Panel");
    // Starts another load under the phase's handle once World is there. The phase has to wait for
    // it, so "panel" comes before "Kept complete".
    journal.reactions["Kept loaded World"] = [&] {
        GetInitialiser()->GetAssetManager()->LoadAssetScene("Panel",
                                                            [](const std::shared_ptr<IScene>&) { Note("panel"); },
                                                            false, {.parentHandle = journal.phaseHandle});
    };
    // The scene manager is no longer busy by the time completion is announced, so a hook may rely
    // on that.
    journal.reactions["Kept complete"] = [&] { EXPECT_FALSE(GetManager<SceneManager>()->IsBusy()); };
    StartManagers<Kept>("World");
    EXPECT_THAT(TakeLines(), ElementsAre("Kept initialise", "Kept register", "Kept activate", "Kept load",
                                         "Kept loaded World", "panel", "Kept complete"));
}

// The load hook is the last to run: neither "loaded" nor "complete" follows. The scene manager
// still returns to idle, so a failed load does not leave it busy.
TEST_F(StartUp, AMissingAssetSceneIsReportedAndNeverCountsAsComplete) {
    const auto initialiser = StartManagers<Kept>("Missing");
    Step(5);
    EXPECT_THAT(initialiser->failures, ElementsAre("Failed to load scene: 'Missing'."));
    EXPECT_FALSE(initialiser->halted);
    EXPECT_FALSE(initialiser->GetSceneManager()->IsBusy());
    EXPECT_FALSE(initialiser->loadingComplete);
    EXPECT_EQ(TakeLines().back(), "Kept load");
}

// Kept throws on hearing that World is loaded, so Lost is not told and no completion follows.
// Unlike after a missing scene, the state stays at LoadingAssets.
TEST_F(StartUp, AManagerThatThrowsEndsTheAssetPhaseForThoseBehindIt) {
    FailAt("Kept loaded World");
    const auto initialiser = StartManagers<Kept, Lost>("World");
    Step(5);
    EXPECT_THAT(initialiser->failures, Contains("broken"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(TakeLines().back(), "Kept loaded World");
    EXPECT_EQ(initialiser->GetSceneManager()->GetState(), SceneManager::State::LoadingAssets);
}

TEST_F(StartUp, PreparationMayCallTheAssetPhaseOff) {
    const auto boot = LoadBoot();
    // Set before the first step, so it is in place when the delayed answer reads it. Two steps are
    // still short of the 0.1 seconds, which is why the state is checked at PreparingLoad first.
    boot->mayLoad = false;
    Step(2);
    EXPECT_EQ(boot->GetSceneManager()->GetState(), SceneManager::State::PreparingLoad);
    StepSeconds(1);
    EXPECT_FALSE(boot->GetSceneManager()->IsBusy());
    // Refusing skips the whole phase, so no manager is asked to load and "Boot done" does not
    // come.
    EXPECT_EQ(TakeLines().back(), "Boot activate");
}

TEST_F(StartUp, TheInitialisersOwnSceneTakesRootsButCannotBeUnloaded) {
    const auto scene = StartManagers<>("World")->GetScene();
    const auto made = scene->CreateGameObject();
    EXPECT_THAT(scene->GetRootGameObjectList(), Contains(made));
    // The scene that holds the initialiser refuses a manual unload, even though it takes new root
    // objects like another scene.
    EXPECT_THAT([&] { scene->Unload(true); }, ThrowsWith<Base::InvalidOperationError>("Cannot manually unload"));
}

}  // namespace
}  // namespace Quorbit
