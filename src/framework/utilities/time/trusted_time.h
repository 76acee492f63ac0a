#pragma once

#include <memory>
#include <optional>

namespace Quorbit::Timing {

/// Estimates the real time from round trips to a trusted clock, keeping the least uncertain reading. Made on the main
/// thread; any thread may then use it for as long as the run lasts. All times are seconds.
class TrustedTime {
public:
    /// How fast a reading loses its certainty: a quarter of a second an hour.
    static constexpr double MaximumDriftRate = 1.0 / 14400;
    static constexpr double MaximumAcquistionDuration = 30;

    /// A reading that is under way. It may outlive its TrustedTime.
    class IAcquisition {
    public:
        virtual ~IAcquisition() = default;

        /// Takes what the remote clock answered.
        virtual void Complete(double endTime) = 0;
    };

    TrustedTime();

    /// Call this just before asking the remote clock.
    std::shared_ptr<IAcquisition> StartAcquisition();
    /// On the remote clock's scale; none until a reading has been kept.
    std::optional<double> TryGetRealTime() const;
    /// Real time minus steady time; 0 until a reading has been kept.
    double GetSteadyDifference() const;

private:
    class AcquisitionHandle;
    class Estimate;

    std::shared_ptr<Estimate> estimate;
};

}  // namespace Quorbit::Timing
