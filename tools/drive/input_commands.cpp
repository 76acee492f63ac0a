/*
 * Implements the commands that touch, drag, pinch, press keys and visit a building. A command
 * reads its arguments, turns script coordinates into the engine's, and hands a gesture to the
 * driver, which steps the game until the input is handled. By the time a command returns, its
 * gesture is over, so the next one can follow directly. Failures are thrown, mostly before any
 * input is queued.
 */
#include <fmt/format.h>

#include "base/errors.h"
#include "base/text.h"
#include "drive/command.h"
#include "drive/driver.h"
#include "engine/canvas/events/screen_queries.h"
#include "engine/core/machine/gestures.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/camera/drag_camera_controller.h"
#include "game/world/game_idle_template_initialiser.h"
#include "game/world/idle_game_manager.h"

namespace Drive {
namespace {

// A quarter of a second at 60 frames per second.
constexpr int PinchFrames = 15;
/// The greatest distance between a pinch's fingers, in screen widths.
constexpr float WidestPinch = 0.8f;
// At 60 frames per second this limits a drag to 216000 frames.
constexpr double LongestDragSeconds = 3600;
/// How long a visit may take to come to rest.
constexpr double LongestVisitSeconds = 30;

void Tap(Driver& driver, Call& call) {
    driver.Tap(Driver::ToScreen(call.GetNumber(0), call.GetNumber(1)));
}

void Press(Driver& driver, Call& call) {
    // The button's centre is already in the engine's screen space, so it must not go through
    // ToScreen, which would flip it.
    driver.Tap(Engine::ScreenQueries::GetButtonCentre(call.GetText(0)));
}

/// Where the button that `press` would tap lies, in a script's coordinates.
void Rect(Driver&, Call& call) {
    const Base::Rect rect = Engine::ScreenQueries::GetButtonRect(call.GetText(0));
    const float height = Engine::Service<Engine::Screen>().GetSize().y;
    call.answer.Add("x", rect.x);
    // The engine counts y from the bottom, so the distance from the top of the screen to the
    // button's upper edge is the height less the rectangle's largest y.
    call.answer.Add("y", height - rect.GetMax().y);
    call.answer.Add("w", rect.width);
    call.answer.Add("h", rect.height);
}

void Drag(Driver& driver, Call& call) {
    const Base::Vec2 from = Driver::ToScreen(call.GetNumber(0), call.GetNumber(1));
    const Base::Vec2 to = Driver::ToScreen(call.GetNumber(2), call.GetNumber(3));
    const double seconds = call.GetSeconds(4);
    if (seconds > LongestDragSeconds) throw Base::ArgumentOutOfRangeError("A drag lasts an hour at most");

    // A drag of 0 seconds would round to no frames, so it gets one.
    const int frames = std::max(1, Driver::ToFrames(seconds));
    driver.Play([&](Engine::Input& input) { Engine::Gestures::QueueDrag(input, from, to, frames); });
}

void Pinch(Driver& driver, Call& call) {
    const double factor = call.GetNumber(0);
    if (factor <= 0) throw Base::ArgumentOutOfRangeError("The factor must be above 0");

    const Base::Vec2 size = Engine::Service<Engine::Screen>().GetSize();
    // Chooses the starting span so that the wider end of the pinch is 0.8 of the screen's width. A
    // factor of 2 goes from 0.4 to 0.8 of the width, and a factor of 0.5 from 0.8 to 0.4.
    const double fromSpan = WidestPinch * size.x / std::max(1.0, factor);
    driver.Play([&](Engine::Input& input) {
        Engine::Gestures::QueuePinch(input, size / 2.0f, static_cast<float>(fromSpan),
                                     static_cast<float>(fromSpan * factor), PinchFrames);
    });
}

Game::IdleGameManager& FindGame() {
    const auto initialisers = Engine::GetScenes().FindComponents<Game::GameIdleTemplateInitialiser>();
    // With several initialisers the last one found counts, as in Driver::FindInitialiser, so that
    // during a restart the commands reach the new game.
    const auto game = initialisers.empty() ? nullptr : initialisers.back()->GetGameManager();
    if (!game) throw Base::InvalidOperationError("The game has not started");
    return *game;
}

Game::Building& FindBuilding(const Game::BuildingsController& controller, const std::string& area) {
    for (const auto& building : controller.GetBuildings()) {
        // The list may hold empty entries, which are skipped. The area must match the name of the
        // id exactly, including its case.
        if (building && Base::NameOf(building->GetAreaId()) == area) return *building;
    }
    throw Base::KeyNotFoundError("The camp has no building for the area '{}'", area);
}

/// Where the main camera is and looks; equal twice running once the view has come to rest.
std::pair<Base::Vec3, Base::Quat> GetView() {
    const auto camera = Engine::Camera::GetMain();
    // Without a camera the view is the same default value each time, which counts as being at
    // rest. Visit therefore checks for a camera itself before it taps.
    if (!camera) return {};
    const Engine::Transform& transform = camera->GetTransform();
    return {transform.GetPosition(), transform.GetRotation()};
}

void Visit(Driver& driver, Call& call) {
    Game::IdleGameManager& game = FindGame();
    const auto controller = game.GetBuildingsController();
    const auto cameraController = game.GetCameraController();
    if (!controller) throw Base::InvalidOperationError("The game has no camp to visit");
    Game::Building& building = FindBuilding(*controller, call.GetText(0));
    if (!building.GetGameObject().IsActiveInHierarchy()) {
        throw Base::InvalidOperationError("The building of '{}' is switched off", call.GetText(0));
    }
    // An open popup would make the check after the tap pass although the tap had opened nothing.
    if (controller->IsViewingBuildingMenu()) throw Base::InvalidOperationError("Another popup is open");

    // A camp without a camera that follows the player looks at every building from where it stands. The camera drops
    // a pan asked for during another, and turns back from a building's close-up over a while after its popup has
    // closed, so the view comes to rest before the pan, and again before the tap.
    const auto isPanning = [&] { return cameraController && cameraController->IsPanning(); };
    const auto comesToRest = [&] {
        auto view = GetView();
        // One step has to lie between the first two looks at the view. StepUntil tests its
        // condition before stepping, so without this the view would be compared with itself and
        // seem at rest at once.
        driver.Step();
        return driver.StepUntil(
            [&] {
                const auto now = GetView();
                const bool same = now == view;
                view = now;
                // The view alone is not enough: a pan that is still running may leave it unchanged
                // for a frame.
                return same && !isPanning();
            },
            LongestVisitSeconds);
    };
    if (!comesToRest()) throw Base::InvalidOperationError("The view never came to rest");
    if (cameraController) cameraController->PanToTarget(building, 0, -1);
    if (!comesToRest()) throw Base::InvalidOperationError("The camera never reached the building");
    // Looked up only now, after the pan, so that the point is worked out with the camera that
    // shows the building at the moment of the tap.
    const auto camera = Engine::Camera::GetMain();
    if (!camera) throw Base::InvalidOperationError("Nothing shows the camp");
    driver.Tap(Base::Vec2(camera->WorldToScreenPoint(building.GetTransform().GetPosition())));
    // Tap returns once the game has handled the touch, so the popup must be open by now.
    if (!controller->IsViewingBuildingMenu()) {
        throw Base::InvalidOperationError("Tapping the building of '{}' opened no popup", call.GetText(0));
    }
    // Leaves the camera still, so that a command after this one doesn't aim at a moving view.
    if (!comesToRest()) throw Base::InvalidOperationError("The view never came to rest");
}

Engine::Key ParseKey(const std::string& name) {
    const std::string wanted = Base::ToLower(name);
    // "back" is an extra name for Escape and is tested first, so it is not in the list of names
    // and the message below adds it by hand.
    if (wanted == "back") return Engine::Key::Escape;

    std::vector<std::string> names;
    for (const Engine::Key key : Base::ValuesOf<Engine::Key>()) {
        // Collects the names while searching. The message is reached only when no key matched, and
        // by then the list is complete. Case is ignored on both sides.
        if (Base::ToLower(names.emplace_back(Base::NameOf(key))) == wanted) return key;
    }
    throw Base::ArgumentError("There is no key '{}', only Back, {}", name, fmt::join(names, ", "));
}

void PressKey(Driver& driver, Call& call) {
    // Parsed before anything is queued, so an unknown name leaves the game untouched.
    const Engine::Key key = ParseKey(call.GetText(0));
    driver.Play([&](Engine::Input& input) { Engine::Gestures::QueueKeyStroke(input, key); });
}

}  // namespace

// The words after each name stand in the order in which the function reads its arguments: for
// drag, X1 is argument 0 and SECONDS argument 4. A change to one has to be made in the other.
void AddInputCommands(Commands& commands) {
    commands.push_back({"tap X Y", Tap});
    commands.push_back({"press NAME", Press});
    commands.push_back({"rect NAME", Rect});
    commands.push_back({"visit AREA", Visit});
    commands.push_back({"drag X1 Y1 X2 Y2 SECONDS", Drag});
    commands.push_back({"pinch FACTOR", Pinch});
    commands.push_back({"key NAME", PressKey});
}

}  // namespace Drive
