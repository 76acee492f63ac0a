/*
 * Smooths, measures, blends and builds vectors and rotations, taking and giving angles in degrees.
 * Turning one direction to another rests on Angle for the amount and GetTurnAxis for the axis,
 * which AngleAxis joins into a rotation. FromEuler, ToEuler and LookRotation share one convention
 * and must change together: the columns of a rotation matrix are right, up and forward. Vectors
 * too short to have a direction fall back to straight-line blending or the identity.
 */
#include "base/maths.h"

#include <algorithm>

#include "base/number_format.h"

namespace Base {
namespace {

/// A unit axis that turns `from` towards `to`. Any perpendicular will do when they are in line; up is preferred.
Vec3 GetTurnAxis(Vec3 from, Vec3 to) {
    from = Normalised(from);
    if (const Vec3 axis = Normalised(glm::cross(from, Normalised(to))); axis != Zero) return axis;
    // For directions in line the cross product vanishes, so up is flattened against the first
    // direction. If that points straight up or down nothing is left of it, and Right is certain to
    // be perpendicular.
    const Vec3 upright = Normalised(ProjectOnPlane(Up, from));
    return upright != Zero ? upright : Right;
}

bool HasDirection(Vec3 vector) {
    return Magnitude(vector) > LengthTolerance;
}

float ToPositiveDegrees(double radians) {
    // Rounding noise just below zero must not read back as a full turn.
    constexpr float Noise = 1e-4f;
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // So -90 becomes 270, while -0.00001 becomes 0 and not 359.99999.
    return degrees < -Noise ? degrees + 360.0f : std::max(0.0f, degrees);
}

}  // namespace

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    constexpr float ShortestSmoothTime = 1e-4f;
    // With no time passed the velocity is left as it was too, and the caller can go on with it
    // next frame.
    if (deltaTime <= 0.0f) return current;
    smoothTime = std::max(smoothTime, ShortestSmoothTime);

    const float frequency = 2.0f / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);
    // Limits speed by limiting the distance: a far target is replaced by a nearer one on the same
    // line, at current - offset.
    const Vec3 offset = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vec3 drift = (velocity + frequency * offset) * deltaTime;
    // The exact motion of a critically damped spring over the step, not an approximation by small
    // steps, so a long deltaTime does not make it swing out of control.
    const Vec3 next = current - offset + (offset + drift) * decay;

    // Positive when the step ends beyond the real target: from 0 to 10 with next at 10.5 gives 10
    // * 0.5. The target is then returned and the velocity dropped, so that it does not carry on
    // past it.
    const bool overshoots = glm::dot(target - current, next - target) > 0.0f;
    velocity = overshoots ? Zero : (velocity - frequency * drift) * decay;
    return overshoots ? target : next;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The added component starts at zero in position, target and velocity, so it stays zero and
    // does not affect the speed limit.
    Vec3 wide(velocity, 0.0f);
    const Vec3 next = SmoothDamp(Vec3(current, 0.0f), Vec3(target, 0.0f), wide, smoothTime, deltaTime, maxSpeed);
    velocity = Vec2(wide);
    return Vec2(next);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    Vec2 wide(velocity, 0.0f);
    const Vec2 next = SmoothDamp(Vec2(current, 0.0f), Vec2(target, 0.0f), wide, smoothTime, deltaTime, maxSpeed);
    velocity = wide.x;
    return next.x;
}

Vec3 Project(Vec3 vector, Vec3 direction) {
    const Vec3 unit = Normalised(direction);
    return unit * glm::dot(vector, unit);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) {
    return vector - Project(vector, normal);
}

float Angle(Vec3 from, Vec3 to) {
    if (from == Zero || to == Zero) return 0.0f;
    // Unlike an arc cosine, this stays precise near 0 and 180 degrees, and the lengths cancel out,
    // so the vectors need not be normalised.
    return std::atan2(Magnitude(glm::cross(from, to)), glm::dot(from, to)) * RadToDeg;
}

float Angle(Vec2 from, Vec2 to) {
    return Angle(Vec3(from, 0.0f), Vec3(to, 0.0f));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

float SignedAngle(Vec2 from, Vec2 to) {
    return SignedAngle(Vec3(from, 0.0f), Vec3(to, 0.0f), Forward);
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Vec3 SlerpUnclamped(Vec3 a, Vec3 b, float t) {
    if (!HasDirection(a) || !HasDirection(b)) return LerpUnclamped(a, b, t);
    // Direction and length are blended apart: lengths 2 and 4 at a right angle give, at t = 0.5, a
    // turn of 45 degrees and a length of 3.
    const Quat turn = AngleAxis(Angle(a, b) * t, GetTurnAxis(a, b));
    return turn * Normalised(a) * LerpUnclamped(Magnitude(a), Magnitude(b), t);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthChange) {
    if (!HasDirection(current) || !HasDirection(target)) return MoveTowards(current, target, maxLengthChange);
    // The smaller angle stops the turn at the target; a negative maxDegrees turns away from it.
    const Quat turn = AngleAxis(std::min(Angle(current, target), maxDegrees), GetTurnAxis(current, target));
    return turn * Normalised(current) * MoveTowards(Magnitude(current), Magnitude(target), maxLengthChange);
}

std::string ToString(Vec2 vector) {
    return FormatIndexed("({0:F1}, {1:F1})", vector.x, vector.y);
}

std::string ToString(Vec3 vector) {
    return FormatIndexed("({0:F1}, {1:F1}, {2:F1})", vector.x, vector.y, vector.z);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * DegToRad;
    // The rightmost factor acts first: the turn about Forward, then about Right, then about Up.
    return glm::angleAxis(radians.y, Up) * glm::angleAxis(radians.x, Right) * glm::angleAxis(radians.z, Forward);
}

Vec3 ToEuler(Quat rotation) {
    constexpr double PoleTolerance = 1e-5;
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the forward axis, which is zero when it points straight up or down.
    // It is never negative, so pitch stays within 90 degrees of level: (100, 0, 0) comes back as
    // (80, 180, 180), the same rotation.
    const double level = std::hypot(axes[2].x, axes[2].z);
    const float pitch = ToPositiveDegrees(std::atan2(-axes[2].y, level));
    // At the poles yaw and roll turn about the same line and cannot be told apart, so yaw takes
    // the whole turn, read from the right axis.
    if (level < PoleTolerance) return {pitch, ToPositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0.0f};
    return {pitch, ToPositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            ToPositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return HasDirection(axis) ? glm::angleAxis(degrees * DegToRad, Normalised(axis)) : IdentityRotation;
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (!HasDirection(forward)) return IdentityRotation;
    forward = Normalised(forward);
    const Vec3 right = Normalised(glm::cross(Normalised(up), forward));
    // No right axis exists when forward runs along up, so the shortest turn from Forward is taken.
    if (right == Zero) return FromToRotation(Forward, forward);
    // The middle axis is worked out anew, since the given up may lean and the matrix needs right
    // angles.
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    return AngleAxis(Angle(from, to), GetTurnAxis(from, to));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180 degrees.
    return 2.0f * std::atan2(Magnitude(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

bool Approximately(Quat a, Quat b) {
    constexpr float ToleranceDegrees = 0.01f;
    return Angle(a, b) < ToleranceDegrees;
}

Quat Lerp(Quat a, Quat b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Quat LerpUnclamped(Quat a, Quat b, float t) {
    // The sign flips b where needed so that the blend takes the shorter way round, and normalising
    // restores the length that blending loses.
    return glm::normalize(a * (1.0f - t) + b * (Sign(glm::dot(a, b)) * t));
}

Quat Slerp(Quat a, Quat b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quat SlerpUnclamped(Quat a, Quat b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = Angle(current, target);
    // The test for zero protects the division below when maxDegrees is negative. Otherwise 90
    // degrees apart with a limit of 30 goes a third of the way.
    if (angle == 0.0f || angle <= maxDegrees) return target;
    return SlerpUnclamped(current, target, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Each column is a turned axis times its scale, so a point is scaled first, then rotated, then
    // moved.
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

}  // namespace Base
