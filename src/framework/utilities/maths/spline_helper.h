#pragma once

#include "base/maths.h"

/// The cubic from point p0 with tangent m0 to point p1 with tangent m1.
namespace Quorbit::Maths::SplineHelper::Hermite {

/// Extrapolates when `t` is outside [0, 1].
Base::Vec3 CalculateValue(Base::Vec3 p0, Base::Vec3 m0, Base::Vec3 p1, Base::Vec3 m1, float t);
/// A straight, clamped blend of the two tangents, which is not the curve's derivative.
Base::Vec3 CalculateGradient(Base::Vec3 p0, Base::Vec3 m0, Base::Vec3 p1, Base::Vec3 m1, float t);
/// The true rate of change of CalculateValue with `t`.
Base::Vec3 CalculateDerivative(Base::Vec3 p0, Base::Vec3 m0, Base::Vec3 p1, Base::Vec3 m1, float t);

}  // namespace Quorbit::Maths::SplineHelper::Hermite
