#pragma once

#include "framework/data/save/template_save_game_manager.h"
#include "support/framework/framework_test.h"

namespace Testing {

/// An initialiser that brings up the store alone.
class SaveHost : public TestInitialiser, public Template::ISaveGameHost {
public:
    bool GetFirstSession() const override { return firstSession; }
    void Restart() override { ++restartCount; }

    bool firstSession = true;
    int restartCount = 0;
};

/// Launches a store again and again over one real preferences file.
class SaveTest : public FrameworkTest {
protected:
    using Store = Template::TemplateSaveGameManager;

    SaveTest() { OpenPreferences(); }

    /// Ends the running store without a word, as a crash does, and starts another from what is on disk.
    template <class Manager = Store>
    Engine::Handle<Manager> Launch(bool firstSession = true) {
        if (host) {
            for (const auto& manager : host->GetAcquiredManagers()) Engine::DestroyImmediate(&manager->GetGameObject());
            Engine::DestroyImmediate(&host->GetGameObject());
            OpenPreferences();
        }
        host = Create<SaveHost>();
        host->firstSession = firstSession;
        host->setup = [](TestInitialiser& started) { started.AcquireManagers<Manager>(); };
        EXPECT_TRUE(StepUntil([this] { return host->IsActivated(); }));
        return host->GetManager<Manager>();
    }

    static Engine::Preferences& GetPreferences() { return Engine::Service<Engine::Preferences>(); }
    static std::string GetStoredText() { return GetPreferences().GetString(Store::ContentsKey); }

    Engine::Handle<SaveHost> host;

private:
    void OpenPreferences() {
        // The old ones hold the folder's lock.
        Engine::Provide(std::make_shared<Engine::Preferences>());
        Engine::Provide(std::make_shared<Engine::Preferences>(folder.GetPath()));
    }

    Base::TemporaryFolder folder;
};

}  // namespace Testing
