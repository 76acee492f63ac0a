#pragma once

#include "framework/runtime/hierarchy/scene_initialiser.h"
#include "framework/runtime/managers/manager.h"
#include "support/platform/platform_test.h"

namespace Testing {

/// The smallest scene initialiser: the framework's own five managers, and then whichever a test asks for.
class TestInitialiser : public Quorbit::SceneInitialiser {
public:
    using Setup = std::function<void(TestInitialiser&)>;

    /// Acquires these in order. One that is a save-game manager becomes the scene's.
    template <class... Managers>
    void AcquireManagers() {
        (NoteSaveGame(AcquireManager<Managers>()), ...);
    }

    Engine::Handle<Quorbit::SaveGameManager> GetSaveGameManager() const override { return saveGameManager; }

    /// Runs in OnInitialise.
    Setup setup;
    /// The message of everything that was reported as a failure of start-up.
    std::vector<std::string> failures;
    bool halted = false;
    bool loadingComplete = false;

protected:
    void OnInitialise() override;
    void OnLoadingComplete() override { loadingComplete = true; }
    void OnInitialisationException(const std::exception_ptr& exception, const std::string& marker,
                                   bool forceHalt) override;

private:
    template <class T>
    void NoteSaveGame([[maybe_unused]] Engine::Handle<T> manager) {
        if constexpr (std::is_convertible_v<T*, Quorbit::SaveGameManager*>) saveGameManager = manager;
    }

    Engine::Handle<Quorbit::SaveGameManager> saveGameManager;
};

/// A run with the framework's types, in which a test starts the managers that it needs:
///
///     StartManagers<FileManager, CacheManager>();
///     GetManager<CacheManager>()->...
class FrameworkTest : public PlatformTest {
protected:
    FrameworkTest();

    /// Loads a scene with a TestInitialiser, and steps until its asset phase is over or has failed. A second call hands
    /// the managers over to a new scene, as a restart does.
    template <class... Managers>
    Engine::Handle<TestInitialiser> StartManagers(const std::string& assetSceneName = {}) {
        return StartInitialiser([](TestInitialiser& started) { started.AcquireManagers<Managers...>(); },
                                assetSceneName);
    }
    /// The same, with code of the test's own in OnInitialise, and with any registered class derived from
    /// TestInitialiser.
    Engine::Handle<TestInitialiser> StartInitialiser(TestInitialiser::Setup setup,
                                                     const std::string& assetSceneName = {},
                                                     const std::string& initialiserType = "TestInitialiser");

    /// The one that was started last.
    Engine::Handle<TestInitialiser> GetInitialiser() const { return initialiser; }
    template <class T>
    Engine::Handle<T> GetManager() const {
        return initialiser->GetManager<T>();
    }

    /// Adds a scene file made of these root objects, without loading it.
    void AddScene(const std::string& name, const std::string& objectsJson = "[]");

private:
    Engine::Handle<TestInitialiser> initialiser;
    int mainSceneCount = 0;
};

}  // namespace Testing
