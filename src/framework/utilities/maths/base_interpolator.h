#pragma once

#include <algorithm>
#include <vector>

#include "base/errors.h"
#include "framework/utilities/debug/debug_helper.h"
#include "framework/utilities/maths/interpolation_time.h"

namespace Quorbit::Maths {

/// Smooths a stream of timestamped values.
template <IInterpolationTime Time, class Data>
class IInterpolator {
public:
    virtual ~IInterpolator() = default;

    /// Forgets every sample but this one.
    virtual void Reset(Time initialTime, Data initialData) = 0;
    virtual void AddDataPoint(Time time, Data data) = 0;
    virtual Data Interpolate(Time time) const = 0;
};

/// What interpolators of every type share.
class BaseInterpolator {
public:
    /// Reached through Engine::Shared.
    struct DebugSettings {
        bool renderDebugLines = false;
        Helper::DebugHelper::LineAttributes resultDebugLineAttributes{Base::Color::Magenta, 10.0f};
    };

protected:
    /// Marks a result with a crosshair, if debug lines are on.
    static void RenderResult(Base::Vec3 result);
};

/// Keeps the latest few samples and works from the last two, whatever time is asked for.
template <IInterpolationTime Time, class Data>
class BaseInterpolatorOf : public BaseInterpolator, public IInterpolator<Time, Data> {
public:
    static constexpr std::size_t maxDataPoints = 3;

    struct TimeDataPair {
        Time time;
        Data data;
    };

    BaseInterpolatorOf(Time initialTime, Data initialData) : dataToInterpolate{{initialTime, initialData}} {}

    void Reset(Time initialTime, Data initialData) override { dataToInterpolate = {{initialTime, initialData}}; }

    void AddDataPoint(Time time, Data data) override {
        const auto place = std::ranges::lower_bound(dataToInterpolate, time, {}, &TimeDataPair::time);
        dataToInterpolate.insert(place, {time, data});
        if (dataToInterpolate.size() > maxDataPoints) RemoveFirst();
    }

    /// Drops the oldest sample.
    void RemoveFirst() {
        if (dataToInterpolate.empty()) throw Base::ArgumentOutOfRangeError("There is no data point to remove");
        dataToInterpolate.erase(dataToInterpolate.begin());
    }

    Data Interpolate(Time time) const override {
        const std::size_t count = dataToInterpolate.size();
        if (count == 0) throw Base::ArgumentOutOfRangeError("Unexpected numer of data-points for interpolation.");
        if (count == 1) return ExtrapolateFromSinglePoint(dataToInterpolate.back(), time);

        const TimeDataPair& from = dataToInterpolate[count - 2];
        const TimeDataPair& to = dataToInterpolate[count - 1];
        return Blend(from.data, to.data, from.time.CreateNormalisedTime(to.time, time).GetNormalisedValue());
    }

protected:
    virtual Data ExtrapolateFromSinglePoint(const TimeDataPair& singlePoint, Time /*currentTime*/) const {
        return singlePoint.data;
    }

    /// `t` is not limited: past the latest sample it is above 1.
    virtual Data Blend(const Data& from, const Data& to, float t) const = 0;

private:
    std::vector<TimeDataPair> dataToInterpolate;
};

}  // namespace Quorbit::Maths
