#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/maths.h"
#include "engine/core/machine/input.h"

union SDL_Event;

namespace App {

/// Turns a desktop's events into a phone's. The left mouse button is a finger, real fingers pass through, the wheel is
/// a pinch, and Escape is Back. No other key or button gets through, apart from text while some is being taken.
class WindowInput {
public:
    explicit WindowInput(Engine::Input& target) : input(target) {}

    /// The window's size in the units of its events, and in pixels: they differ on a scaled display.
    void SetSize(Base::Vec2 inPoints, Base::Vec2 inPixels);
    void Handle(const SDL_Event& event);
    /// Moves the wheel's pinch on. Call once a frame, after the events.
    void Update(float seconds);
    /// Cancels every touch and releases Back, for when the window will not hear how they end.
    void ReleaseAll();

private:
    /// Tells the mouse and the fingers of a touch screen apart.
    using Source = std::int64_t;

    struct Finger {
        Source source = 0;
        Base::Vec2 position{};
    };

    struct Pinch {
        Base::Vec2 centre{};
        float span = 0;
        float targetSpan = 0;
    };

    void HandleMouse(Engine::TouchPhase phase, std::uint32_t device, int x, int y);
    void HandleFinger(Engine::TouchPhase phase, const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleWheel(float notches);
    void Touch(Source source, Engine::TouchPhase phase, Base::Vec2 position);
    void EndPinch();

    Engine::Input& input;
    Base::Vec2 pointSize{1, 1};
    Base::Vec2 pixelSize{1, 1};
    std::optional<Base::Vec2> pointer;
    /// By finger id; a new finger takes the lowest free one.
    std::vector<std::optional<Finger>> fingers;
    std::optional<Pinch> pinch;
};

}  // namespace App
