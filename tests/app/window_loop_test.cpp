/*
 * Runs the real window loop without a display and checks that a minimised game pauses, uses hardly
 * any processor time, and saves when closed. The loop runs on the main thread while a second
 * thread plays the user, pushing window events and measuring the main thread's processor time. A
 * component writes what it hears into the preferences, and the saved text then shows the order of
 * events and their frames.
 */
#include "app/window_loop.h"

#include <atomic>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>
#include <pthread.h>

#include "base/files.h"
#include "base/type_registry.h"
#include "engine/core/component.h"
#include "engine/core/time.h"
#include "support/base/paths.h"

namespace App {
namespace {

using namespace std::chrono_literals;

/// Set on the main thread once the game has heard that it is in the background.
std::atomic<bool> hasPaused = false;

/// Tells the story of the game's life in its preferences, which only the game itself flushes.
class Chronicler : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<Chronicler>& type) { type.Extends<Engine::Component>(); }

protected:
    void OnApplicationPause(bool paused) override {
        if (paused) hasPaused = true;
        Note(fmt::format("{} in frame {}", paused ? "paused" : "resumed", Engine::Time::GetFrameCount()));
    }
    void OnApplicationQuit() override { Note("quit"); }

private:
    static void Note(const std::string& what) {
        auto& preferences = Engine::Service<Engine::Preferences>();
        const std::string story = preferences.GetString("story");
        preferences.SetString("story", story.empty() ? what : story + " " + what);
    }
};

void Push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
}

// Reads a thread's processor clock, which stands still while that thread sleeps; 2 seconds and
// 500000000 nanoseconds give 2.5.
double SecondsOnProcessor(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

TEST(WindowLoop, AMinimisedGameIsPausedAndSleepsAndClosingItSaves) {
    // SDL reads this when its video starts, so it must be set before the loop is built.
    setenv("SDL_VIDEODRIVER", "offscreen", /*overwrite=*/1);
    Base::GetTypes().Add<Chronicler>("Chronicler");
    const Testing::TemporaryFolder folder;
    Base::WriteFileAtomically(folder.GetPath() / "scenes/Boot.jsonc",
                              R"({ "objects": [{ "name": "A", "components": { "Chronicler": {} } }] })");
    const LaunchOptions options{
        .dataFolder = folder.GetPath(), .contentFolder = folder.GetPath(), .width = 90, .height = 160};
    WindowLoop loop(GameSetup({}, options));

    clockid_t mainThreadClock{};
    // Taken here because pthread_self names the calling thread; the player can then read this
    // thread's clock from outside.
    ASSERT_EQ(pthread_getcpuclockid(pthread_self(), &mainThreadClock), 0);
    double busySeconds = 0;
    Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
    std::thread player([&] {
        // Waiting for the pause keeps start-up work out of the measurement. After about 10 seconds
        // it goes on regardless, so a missing pause fails the test instead of hanging it.
        for (int tries = 0; !hasPaused && tries < 1000; ++tries) std::this_thread::sleep_for(10ms);
        const double before = SecondsOnProcessor(mainThreadClock);
        std::this_thread::sleep_for(1s);
        busySeconds = SecondsOnProcessor(mainThreadClock) - before;
        Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
        // Leaves the resumed game time to draw further frames, which the frame count below relies
        // on.
        std::this_thread::sleep_for(200ms);
        Push(SDL_QUIT);
    });
    loop.Run();
    // Joining also makes the player's write to busySeconds visible before it is read.
    player.join();

    // Waking a thousand times a second, as waiting for an event does with this video driver, takes more than this.
    EXPECT_LT(busySeconds, 0.01);
    EXPECT_GT(Engine::Time::GetFrameCount(), 1);
    // The same frame number on both sides shows that no frame went by during the pause.
    EXPECT_THAT(Base::ReadFile(folder.GetPath() / "preferences.json"),
                testing::HasSubstr("paused in frame 1 resumed in frame 1 quit"));
}

}  // namespace
}  // namespace App
