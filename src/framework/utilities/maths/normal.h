#pragma once

#include <string>

#include "base/maths.h"
#include "framework/utilities/maths/angle.h"

namespace Quorbit::Maths {

/// A direction: of unit length, or zero when its source was too short to have one. It compares with a tolerance, so it
/// has no hash and cannot be a key.
class Normal {
public:
    static const Normal up, down, left, right, forward, back;

    Normal() = default;
    explicit Normal(Base::Vec3 vector) : components(Base::Normalised(vector)) {}

    /// Throws ArgumentOutOfRangeError unless the vector is already close to unit length.
    static Normal FromNormalisedVector(Base::Vec3 vector);
    static Normal FromNormalisedVector(float x, float y, float z) { return FromNormalisedVector({x, y, z}); }
    static Normal FromNonNormalisedVector(Base::Vec3 vector) { return Normal(vector); }
    static Normal FromNonNormalisedVector(float x, float y, float z) { return Normal(Base::Vec3(x, y, z)); }
    static Normal FromVectorBetween(Base::Vec3 from, Base::Vec3 to) { return Normal(to - from); }

    float GetX() const { return components.x; }
    float GetY() const { return components.y; }
    float GetZ() const { return components.z; }
    Base::Vec3 ToVector3() const { return components; }
    operator Base::Vec3() const { return components; }
    std::string ToString() const { return Base::ToString(components); }

    static float Dot(Normal lhs, Normal rhs) { return glm::dot(lhs.components, rhs.components); }
    static Normal Cross(Normal lhs, Normal rhs) { return Normal(glm::cross(lhs.components, rhs.components)); }
    static Normal Slerp(Normal a, Normal b, float t);
    static Normal SlerpUnclamped(Normal a, Normal b, float t);
    static Normal ProjectOnPlane(Base::Vec3 direction, Base::Vec3 planeNormal);
    static Angle AngleBetween(Normal from, Normal to);

    Base::Vec3 operator*(float scale) const { return components * scale; }
    friend Normal operator*(Base::Quat rotation, Normal normal) { return Normal(rotation * normal.components); }
    bool operator==(const Normal& other) const { return Base::Approximately(components, other.components); }

private:
    Base::Vec3 components;
};

inline const Normal Normal::up{Base::Up};
inline const Normal Normal::down{Base::Down};
inline const Normal Normal::left{Base::Left};
inline const Normal Normal::right{Base::Right};
inline const Normal Normal::forward{Base::Forward};
inline const Normal Normal::back{Base::Back};

}  // namespace Quorbit::Maths
