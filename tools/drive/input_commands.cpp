#include <fmt/format.h>

#include "base/errors.h"
#include "base/text.h"
#include "drive/command.h"
#include "drive/driver.h"
#include "engine/canvas/events/screen_queries.h"
#include "engine/core/machine/gestures.h"

namespace Drive {
namespace {

constexpr int PinchFrames = 15;
/// The greatest distance between a pinch's fingers, in screen widths.
constexpr float WidestPinch = 0.8f;
constexpr double LongestDragSeconds = 3600;

void Tap(Driver& driver, Call& call) {
    driver.Tap(Driver::ToScreen(call.GetNumber(0), call.GetNumber(1)));
}

void Press(Driver& driver, Call& call) {
    driver.Tap(Engine::ScreenQueries::GetButtonCentre(call.GetText(0)));
}

void Drag(Driver& driver, Call& call) {
    const Base::Vec2 from = Driver::ToScreen(call.GetNumber(0), call.GetNumber(1));
    const Base::Vec2 to = Driver::ToScreen(call.GetNumber(2), call.GetNumber(3));
    const double seconds = call.GetSeconds(4);
    if (seconds > LongestDragSeconds) throw Base::ArgumentOutOfRangeError("A drag lasts an hour at most");

    const int frames = std::max(1, Driver::ToFrames(seconds));
    driver.Play([&](Engine::Input& input) { Engine::Gestures::QueueDrag(input, from, to, frames); });
}

void Pinch(Driver& driver, Call& call) {
    const double factor = call.GetNumber(0);
    if (factor <= 0) throw Base::ArgumentOutOfRangeError("The factor must be above 0");

    const Base::Vec2 size = Engine::Service<Engine::Screen>().GetSize();
    const double fromSpan = WidestPinch * size.x / std::max(1.0, factor);
    driver.Play([&](Engine::Input& input) {
        Engine::Gestures::QueuePinch(input, size / 2.0f, static_cast<float>(fromSpan),
                                     static_cast<float>(fromSpan * factor), PinchFrames);
    });
}

Engine::Key ParseKey(const std::string& name) {
    const std::string wanted = Base::ToLower(name);
    if (wanted == "back") return Engine::Key::Escape;

    std::vector<std::string> names;
    for (const Engine::Key key : Base::ValuesOf<Engine::Key>()) {
        if (Base::ToLower(names.emplace_back(Base::NameOf(key))) == wanted) return key;
    }
    throw Base::ArgumentError("There is no key '{}', only Back, {}", name, fmt::join(names, ", "));
}

void PressKey(Driver& driver, Call& call) {
    const Engine::Key key = ParseKey(call.GetText(0));
    driver.Play([&](Engine::Input& input) { Engine::Gestures::QueueKeyStroke(input, key); });
}

}  // namespace

void AddInputCommands(Commands& commands) {
    commands.push_back({"tap X Y", Tap});
    commands.push_back({"press NAME", Press});
    commands.push_back({"drag X1 Y1 X2 Y2 SECONDS", Drag});
    commands.push_back({"pinch FACTOR", Pinch});
    commands.push_back({"key NAME", PressKey});
}

}  // namespace Drive
