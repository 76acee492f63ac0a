#pragma once

#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "base/numbers.h"

/// Space: x right, y up, z forward. Angles are in degrees; a positive turn about y takes forward to the right.
namespace Base {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
/// Starts as the identity. The constructor's order is (w, x, y, z).
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 Zero{0.0f, 0.0f, 0.0f};
inline const Vec3 One{1.0f, 1.0f, 1.0f};
inline const Vec3 Right{1.0f, 0.0f, 0.0f};
inline const Vec3 Left{-1.0f, 0.0f, 0.0f};
inline const Vec3 Up{0.0f, 1.0f, 0.0f};
inline const Vec3 Down{0.0f, -1.0f, 0.0f};
inline const Vec3 Forward{0.0f, 0.0f, 1.0f};
inline const Vec3 Back{0.0f, 0.0f, -1.0f};
inline const Quat IdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

/// Vectors shorter than this have no direction, and points closer than this are the same point.
inline constexpr float LengthTolerance = 1e-5f;

template <glm::length_t N>
using Vector = glm::vec<N, float>;

template <glm::length_t N>
float SqrMagnitude(Vector<N> vector) {
    return glm::dot(vector, vector);
}

template <glm::length_t N>
float Magnitude(Vector<N> vector) {
    return glm::length(vector);
}

template <glm::length_t N>
float Distance(Vector<N> a, Vector<N> b) {
    return glm::distance(a, b);
}

/// The unit vector, or zero for a vector that has no direction.
template <glm::length_t N>
Vector<N> Normalised(Vector<N> vector) {
    const float length = Magnitude(vector);
    return length > LengthTolerance ? vector / length : Vector<N>(0.0f);
}

template <glm::length_t N>
Vector<N> ClampMagnitude(Vector<N> vector, float maxLength) {
    const float length = Magnitude(vector);
    return length > maxLength && length > 0.0f ? vector * (maxLength / length) : vector;
}

/// Within LengthTolerance of each other, where `==` is exact.
template <glm::length_t N>
bool Approximately(Vector<N> a, Vector<N> b) {
    return SqrMagnitude(a - b) < LengthTolerance * LengthTolerance;
}

template <glm::length_t N>
Vector<N> LerpUnclamped(Vector<N> a, Vector<N> b, float t) {
    return a + (b - a) * t;
}

template <glm::length_t N>
Vector<N> Lerp(Vector<N> a, Vector<N> b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

template <glm::length_t N>
Vector<N> MoveTowards(Vector<N> current, Vector<N> target, float maxDistance) {
    const float distance = Distance(current, target);
    if (distance == 0.0f || distance <= maxDistance) return target;
    return current + (target - current) * (maxDistance / distance);
}

/// One step of a critically damped spring that never overshoots. The caller keeps `velocity` between steps.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Infinity);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = Infinity);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

/// The part of `vector` along `direction`.
Vec3 Project(Vec3 vector, Vec3 direction);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
/// In [0, 180]; 0 when either vector is zero.
float Angle(Vec3 from, Vec3 to);
float Angle(Vec2 from, Vec2 to);
/// Negative when the turn runs against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Positive from x towards y.
float SignedAngle(Vec2 from, Vec2 to);
/// Turns the direction and blends the length.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
Vec3 SlerpUnclamped(Vec3 a, Vec3 b, float t);
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthChange);

/// With one decimal: "(1.0, 2.5)".
std::string ToString(Vec2 vector);
std::string ToString(Vec3 vector);

/// Applies z, then x, then y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler(Vec3(x, y, z));
}
/// Each angle is in [0, 360). Looking straight up or down, z is 0.
Vec3 ToEuler(Quat rotation);
/// The identity for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);
/// Points z along `forward`, with y as near to `up` as it can be. The identity for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = Up);
/// The shortest turn that takes one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);
float Angle(Quat a, Quat b);
/// The same orientation, but for rounding errors.
bool Approximately(Quat a, Quat b);
/// Rotations are always blended the short way round.
Quat Lerp(Quat a, Quat b, float t);
Quat LerpUnclamped(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat SlerpUnclamped(Quat a, Quat b, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// For affine matrices: there is no perspective division.
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1.0f));
}
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) {
    return Vec3(matrix * Vec4(vector, 0.0f));
}

}  // namespace Base
