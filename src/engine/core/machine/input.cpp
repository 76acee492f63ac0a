/*
 * Turns queued events into the state of one frame. Step first clears what lasted for a single
 * frame, then applies events from the front of the queue until one has to wait, and last derives
 * the mouse from the first finger. An event that waits holds back everything behind it, which
 * keeps the order; only wheel turns go round the queue.
 */
#include "engine/core/machine/input.h"

#include <algorithm>
#include <utility>

#include "base/errors.h"

namespace Engine {

const Touch& Input::GetTouch(int index) const {
    if (index < 0 || index >= GetTouchCount()) throw Base::ArgumentOutOfRangeError("There is no touch {}", index);
    return touches[static_cast<std::size_t>(index)];
}

void Input::QueueTouch(int fingerId, TouchPhase phase, Base::Vec2 position, bool pressesControls) {
    queue.emplace_back(Touch{fingerId, phase, position, {}, pressesControls});
}

void Input::QueueWheelTurn(WheelTurn turn) {
    // The notches are summed, but the position is that of the newest turn.
    if (nextWheelTurn) turn.notches += nextWheelTurn->notches;
    nextWheelTurn = turn;
}

void Input::QueueKey(Key key, bool down) {
    queue.emplace_back(KeyChange{key, down});
}

void Input::QueueText(std::string text) {
    queue.emplace_back(std::move(text));
}

void Input::QueueFrameBreak() {
    queue.emplace_back(FrameBreak{});
}

void Input::Step(Phase) {
    ForgetLastFrame();
    ApplyQueuedEvents();
    MirrorFirstFinger();
    wheelTurn = std::exchange(nextWheelTurn, std::nullopt);
}

void Input::ForgetLastFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
        // Stationary also tells Apply that the finger has done nothing yet in this frame.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    pressedKeys = 0;
    releasedKeys = 0;
    typedText.clear();
}

void Input::ApplyQueuedEvents() {
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!queue.empty() && std::visit(apply, queue.front())) queue.pop_front();
    // A break stops the loop as a waiting event does, but is used up here. Left at the front, it
    // would block the queue for good.
    if (!queue.empty() && std::holds_alternative<FrameBreak>(queue.front())) queue.pop_front();
}

bool Input::Apply(const Touch& change) {
    const auto touch = std::ranges::find(touches, change.fingerId, &Touch::fingerId);
    if (touch == touches.end()) {
        if (change.phase == TouchPhase::Began) touches.push_back(change);
        return true;
    }
    // The lift must be seen for this frame, so a new touch with the same finger waits until
    // ForgetLastFrame has removed the old one.
    if (touch->IsLifted()) return false;
    if (change.phase == TouchPhase::Began) return true;
    if (!change.IsLifted() && change.position == touch->position) return true;

    // Moves add up; any other change needs a frame in which the finger has done nothing yet.
    const TouchPhase phase = change.IsLifted() ? change.phase : TouchPhase::Moved;
    // Moves from 10 to 15 and from 15 to 18 become one Moved with a delta of 8. A lift after
    // either waits for the next frame, as does a move after Began.
    if (touch->phase != TouchPhase::Stationary && touch->phase != phase) return false;

    touch->phase = phase;
    touch->deltaPosition += change.position - touch->position;
    touch->position = change.position;
    return true;
}

bool Input::Apply(KeyChange change) {
    if (change.down == IsKeyHeld(change.key)) return true;
    // A key changes at most once in a frame, so a quick press and release show up in two frames.
    if (WasKeyPressed(change.key) || WasKeyReleased(change.key)) return false;

    heldKeys ^= BitOf(change.key);
    (change.down ? pressedKeys : releasedKeys) |= BitOf(change.key);
    return true;
}

bool Input::Apply(const std::string& text) {
    typedText += text;
    return true;
}

void Input::MirrorFirstFinger() {
    if (touches.empty()) return;

    const Touch& first = touches.front();
    // Only a Began takes over the mouse. A second finger that moves to the front when the first is
    // gone does not press the button halfway through its touch.
    if (first.phase == TouchPhase::Began && first.pressesControls) mirroredFingerId = first.fingerId;
    if (first.fingerId != mirroredFingerId) return;

    mousePosition = first.position;
    if (first.phase == TouchPhase::Began || first.IsLifted())
        Apply(KeyChange{Key::PrimaryMouseButton, !first.IsLifted()});
    if (first.IsLifted()) mirroredFingerId = -1;
}

}  // namespace Engine
