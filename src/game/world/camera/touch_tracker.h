#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/machine/input.h"

namespace Game {

/// Follows the first two fingers of a gesture that began off the UI.
class TouchTracker {
public:
    /// How two fingers have moved since they were last measured.
    struct Pinch {
        /// In pixels; positive when they have come together.
        float closing = 0;
        bool turned = false;
    };

    TouchTracker() { Reset(); }

    void Track(std::span<const Engine::Touch> current);
    void Reset();

    bool HasTouches() const { return activeTouches > 0; }
    Base::Vec2 GetAveragePosition() const;
    Base::Vec2 GetAverageDelta() const;
    Pinch MeasurePinch();

private:
    static constexpr int maxTouches = 2;

    /// From the first finger to the second, while both are down.
    std::optional<Base::Vec2> GetSpan() const;

    std::array<Engine::Touch, maxTouches> touches;
    Base::Vec2 lastAngleVector{};
    int activeTouches = 0;
    bool active = false;
};

}  // namespace Game
