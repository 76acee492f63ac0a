/*
 * Starts the framework as a scene would: it writes a scene holding one initialiser, loads it, and
 * steps until start-up has settled. The test's setup reaches the initialiser through the
 * SceneLoaded event, and OnInitialise then runs it. Failures of start-up are kept on the
 * initialiser for the test to read.
 */
#include "support/framework/framework_test.h"

#include "framework/register_types.h"
#include "framework/runtime/scenes/scene_manager.h"

namespace Testing {

void TestInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    if (setup) setup(*this);
}

void TestInitialiser::OnInitialisationException(const std::exception_ptr& exception, const std::string&,
                                                bool forceHalt) {
    failures.push_back(Base::GetMessage(exception));
    // Stays true once any failure has forced a halt.
    halted = halted || forceHalt;
}

FrameworkTest::FrameworkTest() {
    Quorbit::RegisterTypes(Base::GetTypes());
    Base::GetTypes().Add<TestInitialiser>("TestInitialiser");
}

void FrameworkTest::AddScene(const std::string& name, const std::string& objectsJson) {
    AddContent("scenes/" + name, "{ \"objects\": " + objectsJson + "\n}");
}

Engine::Handle<TestInitialiser> FrameworkTest::StartInitialiser(TestInitialiser::Setup setup,
                                                                const std::string& assetSceneName,
                                                                const std::string& initialiserType) {
    // A new name for each start, Main1 and then Main2, so the handler below can tell its scene
    // from others.
    const std::string name = fmt::format("Main{}", ++mainSceneCount);
    AddScene(name,
             fmt::format(R"([{{ "name": "Initialiser", "components": {{ "{}": {{ "assetSceneName": "{}" }} }} }}])",
                         initialiserType, assetSceneName));

    // Cleared so that isSettled waits for the new initialiser and is not satisfied by the earlier
    // one, which is already activated.
    const auto earlier = std::exchange(initialiser, nullptr);
    const auto onLoaded = Engine::GetScenes().SceneLoaded.Connect([&](Engine::Handle<Engine::Scene> scene) {
        if (scene->GetName() != name) return;
        initialiser = scene->GetRoots().front()->GetComponent<TestInitialiser>();
        initialiser->setup = setup;
    });
    // A later start goes through the running scene manager, which is what hands the managers over.
    if (earlier) {
        earlier->GetSceneManager()->LoadScene(name);
    } else {
        Engine::GetScenes().SetActive(Engine::GetScenes().Load(name));
    }

    const auto isSettled = [this] {
        if (!initialiser) return false;
        if (initialiser->IsActivated() && !initialiser->GetSceneManager()->IsBusy()) return true;
        // A failure ends the wait as well, so a test of failing start-up gets its initialiser
        // back.
        return !initialiser->failures.empty();
    };
    EXPECT_TRUE(StepUntil(isSettled)) << "Start-up never ended";
    return initialiser;
}

}  // namespace Testing
