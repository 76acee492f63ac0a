#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/temporary_folder.h"
#include "base/type_registry.h"
#include "engine/core/content_files.h"
#include "engine/core/machine/input.h"
#include "engine/core/machine/machine.h"
#include "engine/core/resources.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace Testing {

/// A fresh run of the engine for each test, on a deterministic machine with a temporary data folder and preferences in
/// memory. An exception that the engine catches fails the test, unless the test takes it with TakeErrors.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double frameSeconds = 1.0 / 60;

    EngineTest();
    ~EngineTest() override;

    /// Quits the run while the test's own members are still there.
    void TearDown() override;

    Engine::Runtime& GetRuntime() { return *runtime; }
    /// Quits, and begins another run with the same preferences, clocks, data folder and added content.
    void StartNewRun();

    void Step(int frames = 1);
    void StepSeconds(double seconds);
    /// Moves the game clocks, scaled and unscaled, to this long since the run began, as if it had run that long. The
    /// wall clock stays where it is.
    static void SetRunTime(double seconds);
    /// Steps until the condition holds; false when it still does not after that much game time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double limitSeconds = 10);

    // Input, in pixels from the bottom left. Each steps until its last event has had its frame.

    void Press(Base::Vec2 position, int finger = 0) { Touch(Engine::TouchPhase::Began, position, finger); }
    void MoveTo(Base::Vec2 position, int finger = 0) { Touch(Engine::TouchPhase::Moved, position, finger); }
    void Release(Base::Vec2 position, int finger = 0) { Touch(Engine::TouchPhase::Ended, position, finger); }
    void Touch(Engine::TouchPhase phase, Base::Vec2 position, int finger = 0);
    void Tap(Base::Vec2 position);
    void Drag(Base::Vec2 from, Base::Vec2 to, int frames = 10);
    /// Down for one frame, and up in the next.
    void PressKey(Engine::Key key);
    /// Steps until whatever was queued on the Input service has been handled.
    void PlayInput();

    /// Taps the topmost visible button whose object has that name. Without one it throws, naming those there are.
    void Press(std::string_view buttonName);
    /// Object names, topmost first.
    static std::vector<std::string> GetVisibleButtons();
    static std::vector<std::string> GetVisibleTexts();

    /// Adds a JSON content file at a resource path, such as "Managers/Sound".
    void AddContent(const std::string& path, std::string json);
    /// Adds the files in a folder of tests/content.
    void AddContentFolder(const std::string& folder);
    /// Loads a scene made of these root objects: `[{ "name": "A", ... }, ...]`.
    Engine::Handle<Engine::Scene> LoadObjects(const std::string& jsonArray);
    /// Loads one object, written as in a content file, into a scene of its own.
    Engine::Handle<Engine::GameObject> LoadObject(const std::string& json);

    /// A new root object with that component.
    template <class T>
    Engine::Handle<T> Create(std::string name = "Object") {
        return Engine::GameObject::Create(std::move(name))->AddComponent<T>();
    }

    /// The first object of that name in any scene, active or not. Throws when there is none.
    Engine::Handle<Engine::GameObject> Find(std::string_view name) const;
    template <class T>
    Engine::Handle<T> Find(std::string_view name) const {
        return Find(name)->GetComponent<T>();
    }

    /// Does that now, and again at the start of each new run.
    void AtEachRun(std::function<void()> action);

    /// What the engine has caught since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

private:
    void StartRun();

    Engine::Machine machine;
    /// Each adds something to the current run: content, or what AtEachRun was given.
    std::vector<std::function<void()>> contentAdditions;
    std::vector<std::string> errors;
    int sceneCount = 0;
    Base::TemporaryFolder dataFolder;
    std::optional<Engine::Runtime> runtime;
};

/// Matches a callable that throws an E with this text in its message.
template <class E>
auto ThrowsWith(const std::string& text) {
    return ::testing::ThrowsMessage<E>(::testing::HasSubstr(text));
}

}  // namespace Testing
