#include "framework/utilities/time/trusted_time.h"

#include <limits>
#include <mutex>

#include "engine/core/machine/clock.h"
#include "engine/core/services.h"
#include "framework/utilities/time/steady_time.h"

namespace Quorbit::Timing {

class TrustedTime::Estimate {
public:
    double GetSteadyTime() const { return SteadyTime::GetNow(clock); }

    std::optional<double> FindSteadyDifference() const {
        const std::scoped_lock lock(mutex);
        return HasReading() ? std::optional(steadyDifference) : std::nullopt;
    }

    void EndAcquisition(double startSteadyTime, double acquiredRemoteTime) {
        const std::scoped_lock lock(mutex);
        const double now = GetSteadyTime();
        const double roundTrip = now - startSteadyTime;
        if (roundTrip > MaximumAcquistionDuration) return;

        // The remote clock is taken to have been read halfway through the round trip.
        const double offset = roundTrip / 2;
        // The kept reading grows less certain as it ages, so a longer round trip may take its place later on. The
        // first reading always counts, against an endless uncertainty.
        const double threshold =
            minimumAcquisitionOffset + (now - minimumAcquisitionOffsetSteadyTime) * MaximumDriftRate;
        if (offset >= threshold) return;

        minimumAcquisitionOffsetSteadyTime = now;
        steadyDifference = offset + acquiredRemoteTime - now;
        minimumAcquisitionOffset = offset;
    }

private:
    /// The uncertainty of the kept reading is finite once there is one.
    bool HasReading() const { return minimumAcquisitionOffset != std::numeric_limits<double>::infinity(); }

    const Engine::Clock& clock = Engine::Service<Engine::Clock>();
    mutable std::mutex mutex;
    /// Half the kept reading's round trip.
    double minimumAcquisitionOffset = std::numeric_limits<double>::infinity();
    /// When the kept reading was completed.
    double minimumAcquisitionOffsetSteadyTime = 0;
    /// Real time minus steady time, by the kept reading.
    double steadyDifference = 0;
};

class TrustedTime::AcquisitionHandle final : public IAcquisition {
public:
    explicit AcquisitionHandle(const std::shared_ptr<Estimate>& target)
        : owner(target), time(target->GetSteadyTime()) {}

    void Complete(double endTime) override {
        if (const auto target = owner.lock()) target->EndAcquisition(time, endTime);
    }

private:
    std::weak_ptr<Estimate> owner;
    double time;
};

TrustedTime::TrustedTime() : estimate(std::make_shared<Estimate>()) {}

std::shared_ptr<TrustedTime::IAcquisition> TrustedTime::StartAcquisition() {
    return std::make_shared<AcquisitionHandle>(estimate);
}

std::optional<double> TrustedTime::TryGetRealTime() const {
    const std::optional<double> difference = estimate->FindSteadyDifference();
    return difference ? std::optional(estimate->GetSteadyTime() + *difference) : std::nullopt;
}

double TrustedTime::GetSteadyDifference() const {
    return estimate->FindSteadyDifference().value_or(0);
}

}  // namespace Quorbit::Timing
