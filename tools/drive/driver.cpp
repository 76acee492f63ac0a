/*
 * Runs the game in frames of a sixtieth of a second, on behalf of the commands. The ways of moving
 * time forward all end in Step, which refuses to run a game that is paused or has quit. Input is
 * queued first and then played out by stepping.
 */
#include "drive/driver.h"

#include "base/errors.h"
#include "base/numbers.h"
#include "engine/core/machine/gestures.h"
#include "engine/core/scene.h"
#include "template/initialisers/base_template_initialiser.h"

namespace Drive {

void Driver::CheckRunning() const {
    if (game.HasQuit()) throw Base::InvalidOperationError("The game has quit");
    if (game.IsPaused()) throw Base::InvalidOperationError("The game is paused");
}

void Driver::Step() {
    CheckRunning();
    game.Step(1 / FramesPerSecond);
}

void Driver::StepSeconds(double seconds) {
    for (int frames = ToFrames(seconds); frames > 0; --frames) Step();
}

bool Driver::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is tested before the first step and again after the last, so a limit of 0
    // still answers whether it holds now.
    for (int frames = ToFrames(limitSeconds); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void Driver::Play(const std::function<void(Engine::Input&)>& queueInput) {
    // Checked before queueing, so that a paused game isn't left with input that would be handled
    // later.
    CheckRunning();
    Engine::Input& input = Engine::Service<Engine::Input>();
    queueInput(input);
    while (input.HasQueuedEvents()) Step();
}

void Driver::Tap(Base::Vec2 position) {
    Play([&](Engine::Input& input) { Engine::Gestures::QueueTap(input, position); });
}

Engine::Handle<Template::BaseTemplateInitialiser> Driver::FindInitialiser() {
    // During a restart the scene "Restart" holds the next one, which is found last.
    const auto found = Engine::GetScenes().FindComponents<Template::BaseTemplateInitialiser>();
    // The scenes may hold no initialiser, and back() on an empty list is undefined.
    return found.empty() ? nullptr : found.back();
}

int Driver::ToFrames(double seconds) {
    // Rounds to the nearest frame: 0.02 seconds is 1.2 frames and gives 1, 0.005 is 0.3 and gives
    // none.
    return Base::SaturatingCast<int>(std::round(seconds * FramesPerSecond));
}

Base::Vec2 Driver::ToScreen(double x, double y) {
    const Base::Vec2 size = Engine::Service<Engine::Screen>().GetSize();
    if (x < 0 || y < 0 || x > size.x || y > size.y) {
        throw Base::ArgumentOutOfRangeError("{}, {} is off the screen", x, y);
    }
    // Flips the y axis: on a screen 960 high, 100 from the top is 860 from the bottom.
    return {x, size.y - y};
}

}  // namespace Drive
