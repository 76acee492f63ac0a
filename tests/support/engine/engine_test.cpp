/*
 * Gives each test an engine runtime on a simulated machine, stepped frame by frame under the
 * test's control. Content added by a test is kept as a list of actions, which StartRun replays, so
 * a new run sees the same content as the one before. Input helpers queue events and then step
 * until the queue is empty. Errors that the engine catches are gathered over all runs and fail the
 * test at the end.
 */
#include "support/engine/engine_test.h"

#include <cmath>

#include "engine/canvas/events/screen_queries.h"
#include "engine/core/internal/frame_time.h"
#include "engine/core/machine/gestures.h"
#include "engine/register_types.h"
#include "support/base/paths.h"

namespace Testing {

EngineTest::EngineTest() {
    Engine::RegisterTypes(Base::GetTypes());
    machine.application.contentFolder = GetSourceFolder() / "tests/content";
    machine.application.dataFolder = dataFolder.GetPath();
    StartRun();
}

// Replaces any earlier runtime. The error handler is connected before the machine and the content
// are provided, so errors raised while these are set up are gathered too.
void EngineTest::StartRun() {
    runtime.emplace();
    runtime->ErrorCaught.Connect([this](const auto&, const std::string& line) { errors.push_back(line); }).Detach();
    Engine::ProvideMachine(machine);
    for (const auto& add : contentAdditions) add();
}

void EngineTest::StartNewRun() {
    runtime->Quit();
    StartRun();
}

// The runtime is destroyed before the check, so errors from its destruction count as well.
EngineTest::~EngineTest() {
    runtime.reset();
    EXPECT_THAT(errors, ::testing::IsEmpty()) << "The engine caught errors";
}

// Quits here rather than in the destructor, while the members of a derived fixture still exist.
void EngineTest::TearDown() {
    runtime->Quit();
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step(frameSeconds);
}

// Rounds to whole frames, since division may fall just short: 49.9999 frames become 50 instead of
// 49.
void EngineTest::StepSeconds(double seconds) {
    Step(static_cast<int>(std::lround(seconds / frameSeconds)));
}

void EngineTest::SetRunTime(double seconds) {
    auto& time = Engine::Service<Engine::FrameTime>();
    // The wall clock, which follows the unscaled time, stays where it is.
    Engine::Service<Engine::ManualClock>().Advance(time.unscaledTime - seconds);
    time.time = seconds;
    time.unscaledTime = seconds;
    time.fixedTime = seconds;
}

// The condition is tried before the first frame and again after the last one, so with a limit of 0
// it is tried once and no frame runs.
bool EngineTest::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    for (double waited = 0; !condition(); waited += frameSeconds) {
        if (waited >= limitSeconds) return false;
        Step();
    }
    return true;
}

void EngineTest::Touch(Engine::TouchPhase phase, Base::Vec2 position, int finger) {
    Engine::Service<Engine::Input>().QueueTouch(finger, phase, position);
    PlayInput();
}

void EngineTest::Tap(Base::Vec2 position) {
    Engine::Gestures::QueueTap(Engine::Service<Engine::Input>(), position);
    PlayInput();
}

void EngineTest::Drag(Base::Vec2 from, Base::Vec2 to, int frames) {
    Engine::Gestures::QueueDrag(Engine::Service<Engine::Input>(), from, to, frames);
    PlayInput();
}

void EngineTest::PressKey(Engine::Key key) {
    Engine::Gestures::QueueKeyStroke(Engine::Service<Engine::Input>(), key);
    PlayInput();
}

// Events may be spread over several frames, as in a drag, so it steps until none is left; callers
// see the state after the last one.
void EngineTest::PlayInput() {
    while (Engine::Service<Engine::Input>().HasQueuedEvents()) Step();
}

void EngineTest::Press(std::string_view buttonName) {
    Tap(Engine::ScreenQueries::GetButtonCentre(buttonName));
}

std::vector<std::string> EngineTest::GetVisibleButtons() {
    return Engine::ScreenQueries::GetButtonNames();
}

std::vector<std::string> EngineTest::GetVisibleTexts() {
    return Engine::ScreenQueries::GetTexts();
}

// Runs the action now, for the present run, and keeps it for those that StartNewRun begins.
void EngineTest::AtEachRun(std::function<void()> action) {
    contentAdditions.push_back(std::move(action));
    contentAdditions.back()();
}

void EngineTest::AddContent(const std::string& path, std::string json) {
    const std::string fileName = path + std::string(Engine::ContentFiles::jsonExtension);
    // emplace_back returns the stored action, and the trailing parentheses call it at once. It
    // holds its own copies of name and text, since it runs again in later runs.
    contentAdditions.emplace_back(
        [fileName, json = std::move(json)] { Engine::GetContentFiles().AddFile(fileName, json); })();
}

void EngineTest::AddContentFolder(const std::string& folder) {
    contentAdditions.emplace_back(
        [folder] { Engine::GetContentFiles().AddFolder(GetSourceFolder() / "tests/content" / folder); })();
}

// The counter gives each call a scene name of its own, so a second load does not replace the
// content of the first.
Engine::Handle<Engine::Scene> EngineTest::LoadObjects(const std::string& jsonArray) {
    const std::string name = fmt::format("Test{}", ++sceneCount);
    AddContent("scenes/" + name, "{ \"objects\": " + jsonArray + "\n}");
    return Engine::GetScenes().Load(name);
}

// Returns only the first root, or null when the scene has none.
Engine::Handle<Engine::GameObject> EngineTest::LoadObject(const std::string& json) {
    const auto roots = LoadObjects("[" + json + "\n]")->GetRoots();
    return roots.empty() ? nullptr : roots.front();
}

// Searches the roots of all scenes in order and returns the first match. It throws instead of
// returning null, so callers can use the result directly.
Engine::Handle<Engine::GameObject> EngineTest::Find(std::string_view name) const {
    for (const auto& root : Engine::GetScenes().GetAllRoots()) {
        if (const auto found = root->FindBelow(name)) return found;
    }
    throw Base::KeyNotFoundError("No object is called '{}'", name);
}

}  // namespace Testing
