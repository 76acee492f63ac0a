/*
 * Turns 64-bit draws from NextBits into whole numbers, fractions and points in a disc or ball.
 * Each draw moves the one state on, so the same seed and the same order of calls repeat the same
 * results.
 */
#include "base/random.h"

namespace Base {
namespace {

/// Spreads the top bits evenly over [0, 1], using as many as the type holds exactly.
template <class Real>
Real ToUnitInterval(std::uint64_t bits) {
    constexpr int Unused = 64 - std::numeric_limits<Real>::digits;
    // A float keeps 24 bits, so the largest draw divides 2^24 - 1 by itself and gives exactly 1.
    return static_cast<Real>(bits >> Unused) / static_cast<Real>(~std::uint64_t{0} >> Unused);
}

template <glm::length_t N>
Vector<N> DrawInsideUnitBall(Random& random) {
    for (;;) {
        Vector<N> point;
        for (glm::length_t axis = 0; axis < N; ++axis) point[axis] = random.Range(-1.0f, 1.0f);
        // A point outside the ball is drawn again, which keeps the density even.
        if (SqrMagnitude(point) <= 1.0f) return point;
    }
}

}  // namespace

std::uint64_t Random::NextBits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    // Also keeps the modulo below from dividing by zero.
    if (min == max) return min;
    const auto count = static_cast<std::uint64_t>(std::abs(std::int64_t{max} - min));
    const auto steps = static_cast<std::int64_t>(NextBits() % count);
    // Range(5, 2) has a count of 3 and gives 5, 4 or 3.
    return static_cast<int>(min < max ? min + steps : min - steps);
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

double Random::Range(double min, double max) {
    return std::lerp(min, max, ToUnitInterval<double>(NextBits()));
}

float Random::Value() {
    return ToUnitInterval<float>(NextBits());
}

Vec2 Random::InsideUnitCircle() {
    return DrawInsideUnitBall<2>(*this);
}

Vec3 Random::InsideUnitSphere() {
    return DrawInsideUnitBall<3>(*this);
}

}  // namespace Base
