#pragma once

#include <deque>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "base/enum_names.h"
#include "base/maths.h"
#include "engine/core/services.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };
DESCRIBE_ENUM(TouchPhase, Began, Moved, Stationary, Ended, Cancelled)

/// One finger in one frame. Positions are pixels from the bottom left of the screen.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Base::Vec2 position{};
    /// The movement since the previous frame.
    Base::Vec2 deltaPosition{};
    /// False for the fingers of a wheel pinch: they can be over a control, but never press or drag it.
    bool pressesControls = true;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// How far the mouse wheel was turned in one frame, and where the pointer was. Up and right are positive.
struct WheelTurn {
    Base::Vec2 position{};
    Base::Vec2 notches{};
};

/// Escape is the device's Back key. The primary mouse button mirrors the first finger; the rest are debug shortcuts.
enum class Key { Escape, PrimaryMouseButton, SecondaryMouseButton, A, T };
DESCRIBE_ENUM(Key, Escape, PrimaryMouseButton, SecondaryMouseButton, A, T)

/// What the player is doing in this frame. A service.
///
/// Events are queued as they happen and take effect at the start of a frame, in order. Every phase of a touch or key
/// is visible for a frame of its own, so a tap that is shorter than a frame is spread over two.
class Input final : public System {
public:
    /// Stand for those keys in the typed text.
    static constexpr char Backspace = '\b';
    static constexpr char Enter = '\n';

    Input() : System({Phase::Input}) {}

    /// In the order they began, including those that were lifted in this frame.
    std::span<const Touch> GetTouches() const { return touches; }
    int GetTouchCount() const { return static_cast<int>(touches.size()); }
    const Touch& GetTouch(int index) const;
    /// Where the first finger is, or last was.
    Base::Vec2 GetMousePosition() const { return mousePosition; }

    const std::optional<WheelTurn>& GetWheelTurn() const { return wheelTurn; }

    bool IsKeyHeld(Key key) const { return (heldKeys & BitOf(key)) != 0; }
    bool WasKeyPressed(Key key) const { return (pressedKeys & BitOf(key)) != 0; }
    bool WasKeyReleased(Key key) const { return (releasedKeys & BitOf(key)) != 0; }

    /// What was typed in this frame, in UTF-8.
    const std::string& GetTypedText() const { return typedText; }
    /// Whoever takes text switches this on for that time; the window delivers none otherwise.
    void SetTextEntryActive(bool active) { textEntryActive = active; }
    bool IsTextEntryActive() const { return textEntryActive; }

    /// Events for a finger that is not down, and a second Began for one that is, are dropped.
    void QueueTouch(int fingerId, TouchPhase phase, Base::Vec2 position, bool pressesControls = true);
    /// Turns add up until the next frame, and wait behind no other event.
    void QueueWheelTurn(WheelTurn turn);
    void QueueKey(Key key, bool down);
    void QueueText(std::string text);
    /// Holds whatever is queued after this back for one frame.
    void QueueFrameBreak();
    bool HasQueuedEvents() const { return !queue.empty(); }

    void Step(Phase phase) override;

private:
    struct KeyChange {
        Key key;
        bool down;
    };
    struct FrameBreak {};
    using QueuedEvent = std::variant<Touch, KeyChange, std::string, FrameBreak>;

    static unsigned BitOf(Key key) { return 1U << static_cast<unsigned>(key); }

    void ForgetLastFrame();
    void ApplyQueuedEvents();
    /// These answer false when the event would hide an earlier one of this frame, and must wait for the next.
    bool Apply(const Touch& change);
    bool Apply(KeyChange change);
    bool Apply(const std::string& text);
    bool Apply(FrameBreak) { return false; }
    void MirrorFirstFinger();

    std::deque<QueuedEvent> queue;
    std::vector<Touch> touches;
    Base::Vec2 mousePosition{};
    std::optional<WheelTurn> wheelTurn;
    std::optional<WheelTurn> nextWheelTurn;
    int mirroredFingerId = -1;
    unsigned heldKeys = 0;
    unsigned pressedKeys = 0;
    unsigned releasedKeys = 0;
    std::string typedText;
    bool textEntryActive = false;
};

}  // namespace Engine
