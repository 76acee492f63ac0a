#pragma once

#include "framework/utilities/debug/debug_helper.h"
#include "framework/utilities/maths/interpolation_time.h"

namespace Quorbit::Maths {

/// Hides the jump that a late sample causes, by easing from what was shown to what is now known.
template <IInterpolationTime Time, class Data>
class IInterpolatorErrorCorrection {
public:
    virtual ~IInterpolatorErrorCorrection() = default;

    virtual bool IsEnabled() const = 0;
    /// Switches the correction on.
    virtual void Reset(Time startTime, const Data& interpolatedData, const Data& correctedData) = 0;
    virtual Data Apply(Time currentTime, const Data& currentData) = 0;
};

/// What error corrections of every type share.
class BaseInterpolatorErrorCorrection {
public:
    /// Reached through Engine::Shared, by corrections that draw themselves.
    struct DebugSettings {
        bool renderDebugLines = false;
        Helper::DebugHelper::LineAttributes initialErrorDebugLineAttributes{Base::Color::Red, 10.0f};
        Helper::DebugHelper::LineAttributes currentErrorDebugLineAttributes{Base::Color::Blue, 10.0f};
    };
};

/// A correction that is on from Reset until it reports that it has run its course.
template <IInterpolationTime Time, class Data>
class BaseInterpolatorErrorCorrectionOf : public BaseInterpolatorErrorCorrection,
                                          public IInterpolatorErrorCorrection<Time, Data> {
public:
    bool IsEnabled() const override { return isEnabled; }
    void SetEnabled(bool enabled) { isEnabled = enabled; }

    void Reset(Time time, const Data& /*interpolatedData*/, const Data& /*correctedData*/) override {
        startTime = time;
        endTime = CalculateEndTime(time);
        isEnabled = true;
    }

    Data Apply(Time currentTime, const Data& currentData) override {
        const Correction correction = Correct(currentTime, currentData);
        if (correction.isFinished) isEnabled = false;
        return correction.correctedData;
    }

protected:
    struct Correction {
        Data correctedData;
        bool isFinished = false;
    };

    virtual Correction Correct(Time currentTime, const Data& currentData) = 0;
    virtual Time CalculateEndTime(Time start) const = 0;

    INormalisedTime auto CalculateNormalisedTime(Time currentTime) const {
        return startTime.CreateNormalisedTime(endTime, currentTime);
    }

private:
    Time startTime{};
    Time endTime{};
    bool isEnabled = false;
};

}  // namespace Quorbit::Maths
