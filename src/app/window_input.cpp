/*
 * Translates SDL events into the touches, keys and text of Engine::Input. Mouse and finger events
 * meet in Touch, which gives each source a slot whose index is the finger number that the game
 * sees. HandleWheel starts an imitated pinch and moves its target, and Update closes in on that
 * target frame by frame. Real touches and the pinch exclude each other: a new touch ends the
 * pinch, and the wheel starts none while a finger is down. SDL counts y from the top, the queued
 * positions from the bottom.
 */
#include "app/window_input.h"

#include <algorithm>
#include <limits>

#include <SDL_events.h>

#include "engine/core/machine/gestures.h"

namespace App {
namespace {

using Engine::TouchPhase;

// The mouse shares the table of fingers, so it needs a value that a finger id is not expected to
// take.
constexpr std::int64_t MouseSource = std::numeric_limits<std::int64_t>::min();

// Distances between the wheel's two fingers, in screen widths.
constexpr float StartingSpan = 0.6f;
constexpr float SmallestSpan = 0.02f;
constexpr float SpanPerNotch = 0.14f;
/// The share of the remaining way that the fingers cover in a second is 1 - e^-rate.
constexpr float PinchRate = 22;
constexpr float SettledPixels = 0.5f;

}  // namespace

void WindowInput::SetSize(Base::Vec2 inPoints, Base::Vec2 inPixels) {
    // At least 1, because HandleMouse divides by it.
    pointSize = glm::max(inPoints, 1.0f);
    pixelSize = inPixels;
}

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return HandleMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                               event.button.which, event.button.x, event.button.y);
        case SDL_MOUSEMOTION: return HandleMouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
        case SDL_MOUSEWHEEL:
            // A wheel turn needs a place, so none is queued until the mouse has been seen once.
            if (pointer) input.QueueWheelTurn({*pointer, {event.wheel.preciseX, event.wheel.preciseY}});
            return HandleWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN: return HandleFinger(TouchPhase::Began, event);
        case SDL_FINGERMOTION: return HandleFinger(TouchPhase::Moved, event);
        case SDL_FINGERUP: return HandleFinger(TouchPhase::Ended, event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return HandleKey(event);
        case SDL_TEXTINPUT:
            if (input.IsTextEntryActive()) input.QueueText(event.text.text);
            return;
    }
}

void WindowInput::HandleMouse(TouchPhase phase, std::uint32_t device, int x, int y) {
    if (device == SDL_TOUCH_MOUSEID) return;  // An echo of a real finger.
    // In a window of 800x600 points and 1600x1200 pixels, the mouse at (100, 50) becomes (200,
    // 1100).
    pointer = Base::Vec2(x, pointSize.y - static_cast<float>(y)) * pixelSize / pointSize;
    Touch(MouseSource, phase, *pointer);
}

void WindowInput::HandleFinger(TouchPhase phase, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;  // An echo of the mouse.
    Touch(finger.fingerId, phase, Base::Vec2(finger.x, 1 - finger.y) * pixelSize);
}

void WindowInput::Touch(Source source, TouchPhase phase, Base::Vec2 position) {
    auto slot = std::ranges::find_if(fingers, [&](const auto& finger) { return finger && finger->source == source; });
    if (slot == fingers.end()) {
        // Drops moves and releases that had no press: a hovering mouse, or the rest of a touch
        // that ReleaseAll has cancelled.
        if (phase != TouchPhase::Began) return;
        // Queued before the new finger's Began, so that the game does not see the pinch and the
        // touch together.
        EndPinch();
        slot = std::ranges::find_if(fingers, [](const auto& finger) { return !finger; });
        if (slot == fingers.end()) slot = fingers.emplace(slot);
    }

    input.QueueTouch(static_cast<int>(slot - fingers.begin()), phase, position);
    *slot = Finger{source, position};
    // Emptied rather than erased, as erasing would renumber the fingers after it.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) slot->reset();
}

void WindowInput::HandleKey(const SDL_Event& event) {
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) input.QueueKey(Engine::Key::Escape, down);

    if (!down || !input.IsTextEntryActive()) return;
    if (key == SDLK_BACKSPACE) input.QueueText({Engine::Input::Backspace});
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.QueueText({Engine::Input::Enter});
}

void WindowInput::HandleWheel(float notches) {
    const bool touching = std::ranges::any_of(fingers, [](const auto& finger) { return finger.has_value(); });
    if (notches == 0 || touching) return;

    if (!pinch) {
        const float span = StartingSpan * pixelSize.x;
        pinch = Pinch{pointer.value_or(pixelSize / 2.0f), span, span};
        Engine::Gestures::QueuePinchStep(input, TouchPhase::Began, pinch->centre, span);
    }
    // On a screen 1000 pixels wide a pinch starts at 600, and a notch of +1 aims for 740. Further
    // notches add to the target, not to the present span.
    pinch->targetSpan += notches * SpanPerNotch * pixelSize.x;
}

void WindowInput::Update(float seconds) {
    // Adds no step while earlier events are still queued, so that steps do not pile up.
    if (!pinch || input.HasQueuedEvents()) return;

    const float remaining = pinch->targetSpan - pinch->span;
    if (std::abs(remaining) < SettledPixels) return EndPinch();

    const float smallest = SmallestSpan * pixelSize.x;
    if (pinch->span <= smallest && remaining < 0) {
        // The fingers have met: lift them, and go on from a fresh pinch.
        EndPinch();
        // At a width of 1000, five notches down aim for 600 - 700 = -100. At the floor of 20
        // another 120 are owed, so the new pinch starts at 600 and aims for 480.
        return HandleWheel(remaining / (SpanPerNotch * pixelSize.x));
    }
    // The exponential makes the speed independent of the frame rate. A frame of 1/60 second covers
    // about 31% of the way, so 600 on its way to 740 becomes about 643.
    pinch->span = std::max(smallest, pinch->span + remaining * (1 - std::exp(-PinchRate * seconds)));
    Engine::Gestures::QueuePinchStep(input, TouchPhase::Moved, pinch->centre, pinch->span);
}

void WindowInput::EndPinch() {
    if (pinch) Engine::Gestures::QueuePinchStep(input, TouchPhase::Cancelled, pinch->centre, pinch->span);
    pinch.reset();
}

void WindowInput::ReleaseAll() {
    EndPinch();
    for (const std::optional<Finger>& finger : fingers) {
        // Touch finds the existing slot and only empties it, so the list does not change size
        // during the loop.
        if (finger) Touch(finger->source, TouchPhase::Cancelled, finger->position);
    }
    input.QueueKey(Engine::Key::Escape, false);
}

}  // namespace App
