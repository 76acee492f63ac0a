/*
 * Supplies the blending step for interpolators of positions, positions with velocities, directions
 * and rotations. Each class inherits its constructors and the rest of its behaviour from
 * BaseInterpolatorOf and overrides only Blend, which mixes two samples by a fraction t. None of
 * them clamps t, so a t outside 0 to 1 extrapolates.
 */
#pragma once

#include "base/maths.h"
#include "framework/runtime/collections/tuple.h"
#include "framework/utilities/maths/base_interpolator.h"
#include "framework/utilities/maths/normal.h"
#include "framework/utilities/maths/spline_helper.h"

namespace Quorbit::Maths {

// Moves in a straight line: from 0 to 10, a t of 1.2 gives 12.
template <IInterpolationTime Time>
class Vector3LinearInterpolator : public BaseInterpolatorOf<Time, Base::Vec3> {
public:
    using BaseInterpolatorOf<Time, Base::Vec3>::BaseInterpolatorOf;

protected:
    Base::Vec3 Blend(const Base::Vec3& from, const Base::Vec3& to, float t) const override {
        const Base::Vec3 result = Base::LerpUnclamped(from, to, t);
        // The base class depends on Time, so the name is found only through this->.
        this->RenderResult(result);
        return result;
    }
};

using PositionAndVelocity = Collections::Generic::Tuple<Base::Vec3, Base::Vec3>;

/// Velocities serve as tangents as they are: they are per interval between samples, not per unit of time.
template <IInterpolationTime Time>
class Vector3CubicHermiteInterpolator : public BaseInterpolatorOf<Time, PositionAndVelocity> {
public:
    using BaseInterpolatorOf<Time, PositionAndVelocity>::BaseInterpolatorOf;

    // Item1 is the position and item2 the velocity. For samples 0.1 seconds apart, a speed of 5
    // per second has to be given as 0.5.
    static Base::Vec3 CalculateValue(const PositionAndVelocity& from, const PositionAndVelocity& to, float t) {
        return SplineHelper::Hermite::CalculateValue(from.item1, from.item2, to.item1, to.item2, t);
    }

    // Differentiates by t, so the result is per interval like the velocities that go in. It equals
    // the velocity of from at t = 0 and that of to at t = 1, which keeps it continuous across
    // samples.
    static Base::Vec3 CalculateVelocity(const PositionAndVelocity& from, const PositionAndVelocity& to, float t) {
        return SplineHelper::Hermite::CalculateDerivative(from.item1, from.item2, to.item1, to.item2, t);
    }

protected:
    // With positions 0 and 10 and both velocities 10, a t of 0.5 gives position 5 and velocity 10.
    PositionAndVelocity Blend(const PositionAndVelocity& from, const PositionAndVelocity& to, float t) const override {
        return {CalculateValue(from, to, t), CalculateVelocity(from, to, t)};
    }
};

/// Turns at a steady rate.
template <IInterpolationTime Time>
class NormalLinearInterpolator : public BaseInterpolatorOf<Time, Normal> {
public:
    using BaseInterpolatorOf<Time, Normal>::BaseInterpolatorOf;

protected:
    Normal Blend(const Normal& from, const Normal& to, float t) const override {
        // The result is built as a Normal, so it is brought back to unit length.
        return Normal::SlerpUnclamped(from, to, t);
    }
};

/// Turns at a steady rate.
template <IInterpolationTime Time>
class QuaternionLinearInterpolator : public BaseInterpolatorOf<Time, Base::Quat> {
public:
    using BaseInterpolatorOf<Time, Base::Quat>::BaseInterpolatorOf;

protected:
    Base::Quat Blend(const Base::Quat& from, const Base::Quat& to, float t) const override {
        return Base::SlerpUnclamped(from, to, t);
    }
};

}  // namespace Quorbit::Maths
