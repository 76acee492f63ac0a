/*
 * Turns each frame's raw touches into a count of dragging fingers, their average position and
 * movement, and the change between two fingers. Track has to run first in a frame, because the
 * other methods read the slots and the count that it stores. MeasurePinch also moves its own
 * reference forward, so it reports the change since the previous measurement.
 */
#include "game/world/camera/touch_tracker.h"

#include <cmath>

#include "engine/canvas/events/event_system.h"

namespace Game {
namespace {

bool IsDown(const Engine::Touch& touch) {
    return !touch.IsLifted();
}

bool IsOverUi(int fingerId) {
    const auto events = Engine::EventSystem::GetCurrent();
    return events && events->IsPointerOverGameObject(fingerId);
}

}  // namespace

void TouchTracker::Reset() {
    for (int slot = 0; slot < maxTouches; ++slot) {
        touches[slot] = {};
        touches[slot].fingerId = slot;
        touches[slot].phase = Engine::TouchPhase::Ended;
    }
    activeTouches = 0;
}

void TouchTracker::Track(std::span<const Engine::Touch> current) {
    if (current.empty()) {
        active = false;
        return;
    }
    const int previous = activeTouches;
    activeTouches = 0;
    for (const Engine::Touch& touch : current) {
        // The finger id is also the index into touches, so a third finger, with id 2, is dropped
        // here before it could reach past the array.
        if (touch.fingerId < 0 || touch.fingerId >= maxTouches) continue;
        switch (touch.phase) {
            case Engine::TouchPhase::Began:
                // A gesture that begins on the UI is the UI's, wherever the finger goes next.
                if (active) {
                    ++activeTouches;
                } else if (!IsOverUi(touch.fingerId)) {
                    ++activeTouches;
                    active = true;
                }
                break;
            case Engine::TouchPhase::Moved:
            case Engine::TouchPhase::Stationary:
                if (active) ++activeTouches;
                break;
            case Engine::TouchPhase::Ended:
            case Engine::TouchPhase::Cancelled: break;
        }
        touches[touch.fingerId] = touch;
    }
    // The first frame of a pinch only measures it.
    if (activeTouches == 2 && previous != 2) {
        // Without this, the first MeasurePinch would compare with the span left by an earlier
        // pinch and report a jump.
        if (const auto span = GetSpan()) lastAngleVector = *span;
    }
    // With the last finger up, the next one to land is tested against the UI again.
    if (activeTouches == 0) active = false;
}

std::optional<Base::Vec2> TouchTracker::GetSpan() const {
    if (activeTouches < 2 || !IsDown(touches[0]) || !IsDown(touches[1])) return std::nullopt;
    return touches[1].position - touches[0].position;
}

Base::Vec2 TouchTracker::GetAveragePosition() const {
    if (activeTouches <= 0) return {};
    Base::Vec2 sum{};
    for (const Engine::Touch& touch : touches) {
        if (IsDown(touch)) sum += touch.position;
    }
    return sum / static_cast<float>(activeTouches);
}

Base::Vec2 TouchTracker::GetAverageDelta() const {
    if (activeTouches <= 0) return {};
    Base::Vec2 sum{};
    for (const Engine::Touch& touch : touches) {
        if (touch.phase == Engine::TouchPhase::Moved) sum += touch.deltaPosition;
    }
    // A resting finger still counts in the divisor: one finger moving 10 pixels beside a still one
    // gives 5.
    return sum / static_cast<float>(activeTouches);
}

TouchTracker::Pinch TouchTracker::MeasurePinch() {
    const auto span = GetSpan();
    if (!span) return {};
    const float lastLength = Base::Magnitude(lastAngleVector);
    const float length = Base::Magnitude(*span);
    Pinch pinch;
    // Fingers 300 pixels apart that come to 260 give 40; moving apart gives a negative value.
    pinch.closing = lastLength - length;
    if (lastLength * length >= 1e-15f) pinch.turned = Base::Angle(lastAngleVector, *span) != 0;
    lastAngleVector = *span;
    return pinch;
}

}  // namespace Game
