/*
 * Evaluates one Hermite segment as a weighted sum of its two points and two tangents, each weight
 * being a cubic in t or its derivative.
 */
#include "framework/utilities/maths/spline_helper.h"

namespace Quorbit::Maths::SplineHelper::Hermite {

using Base::Vec3;

Vec3 CalculateValue(Vec3 p0, Vec3 m0, Vec3 p1, Vec3 m1, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    // At t = 0 only p0 has a weight, at t = 1 only p1, so the curve meets both points exactly. The
    // weights of the points add up to 1 for any t.
    return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (3 * t2 - 2 * t3) * p1 + (t3 - t2) * m1;
}

Vec3 CalculateGradient(Vec3 /*p0*/, Vec3 m0, Vec3 /*p1*/, Vec3 m1, float t) {
    return Base::Lerp(m0, m1, t);
}

Vec3 CalculateDerivative(Vec3 p0, Vec3 m0, Vec3 p1, Vec3 m1, float t) {
    const float t2 = t * t;
    // Each weight is the derivative of its counterpart in CalculateValue, so the two must be
    // changed together.
    return (6 * t2 - 6 * t) * p0 + (3 * t2 - 4 * t + 1) * m0 + (6 * t - 6 * t2) * p1 + (3 * t2 - 2 * t) * m1;
}

}  // namespace Quorbit::Maths::SplineHelper::Hermite
