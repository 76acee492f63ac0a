#pragma once

#include <memory>

#include "base/event.h"
#include "framework/utilities/maths/base_interpolator.h"
#include "framework/utilities/maths/interpolator_error_correction.h"

namespace Quorbit::Maths {

/// A smoothed value that is fed samples and announces each result.
template <IInterpolationTime Time, class Data>
class IInterpolation {
public:
    virtual ~IInterpolation() = default;

    /// The result of the last calculation or reset.
    virtual const Data& GetCurrentData() const = 0;
    /// Starts again from one sample. A running error correction goes on.
    virtual void Reset(Time time, Data data) = 0;
    virtual void AddDataPoint(Time time, Data data) = 0;
    /// Starts to correct the difference between the last result and what the samples now say it should have been.
    virtual void ResetErrorCorrection(Time errorCorrectionTime) = 0;
    virtual void CalculateInterpolatedData(Time time) = 0;

    Base::Event<Time, Data> onUpdate;
};

/// An interpolator with an optional error correction.
template <IInterpolationTime Time, class Data>
class Interpolation final : public IInterpolation<Time, Data> {
public:
    using Interpolator = IInterpolator<Time, Data>;
    using ErrorCorrection = IInterpolatorErrorCorrection<Time, Data>;

    Interpolation(Time initialTime, Data initialData, std::unique_ptr<Interpolator> source,
                  std::unique_ptr<ErrorCorrection> correction = nullptr)
        : interpolator(std::move(source)), errorCorrection(std::move(correction)) {
        if (!interpolator) throw Base::ArgumentError("An interpolation needs an interpolator");
        Reset(initialTime, initialData);
    }

    template <std::derived_from<Interpolator> Kind>
    static std::unique_ptr<Interpolation> Create(Time initialTime, Data initialData,
                                                 std::unique_ptr<ErrorCorrection> correction = nullptr) {
        return std::make_unique<Interpolation>(initialTime, initialData,
                                               std::make_unique<Kind>(initialTime, initialData), std::move(correction));
    }

    const Data& GetCurrentData() const override { return lastCalculatedData; }

    void Reset(Time time, Data data) override {
        lastCalculatedTime = time;
        lastCalculatedData = data;
        interpolator->Reset(time, data);
    }

    void AddDataPoint(Time time, Data data) override { interpolator->AddDataPoint(time, data); }

    void ResetErrorCorrection(Time errorCorrectionTime) override {
        if (!errorCorrection) return;
        errorCorrection->Reset(errorCorrectionTime, lastCalculatedData, interpolator->Interpolate(lastCalculatedTime));
    }

    void CalculateInterpolatedData(Time time) override {
        Data data = interpolator->Interpolate(time);
        if (errorCorrection && errorCorrection->IsEnabled()) data = errorCorrection->Apply(time, data);
        lastCalculatedTime = time;
        lastCalculatedData = data;
        this->onUpdate.Raise(time, data);
    }

private:
    std::unique_ptr<Interpolator> interpolator;
    std::unique_ptr<ErrorCorrection> errorCorrection;
    Time lastCalculatedTime{};
    Data lastCalculatedData{};
};

}  // namespace Quorbit::Maths
