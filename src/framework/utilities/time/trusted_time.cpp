#include "framework/utilities/time/trusted_time.h"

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
        return kept ? std::optional(kept->steadyDifference) : std::nullopt;
    }

    void EndAcquisition(double startSteadyTime, double acquiredRemoteTime) {
        const std::scoped_lock lock(mutex);
        const double now = GetSteadyTime();
        const double roundTrip = now - startSteadyTime;
        if (roundTrip > MaximumAcquistionDuration) return;

        // The remote clock is taken to have been read halfway through the round trip.
        const double offset = roundTrip / 2;
        if (kept && offset >= kept->offset + (now - kept->steadyTime) * MaximumDriftRate) return;
        kept = Reading{offset, now, offset + acquiredRemoteTime - now};
    }

private:
    struct Reading {
        /// How uncertain it was when it was taken.
        double offset;
        double steadyTime;
        double steadyDifference;
    };

    const Engine::Clock& clock = Engine::Service<Engine::Clock>();
    mutable std::mutex mutex;
    std::optional<Reading> kept;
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
