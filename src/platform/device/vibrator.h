#pragma once

#include <span>

namespace Platform {

class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(int milliseconds) = 0;
    /// Plays once through alternating off and on times.
    virtual void VibratePattern(std::span<const int> milliseconds) = 0;
    /// The device's ordinary buzz.
    virtual void VibrateDefault() = 0;
};

}  // namespace Platform
