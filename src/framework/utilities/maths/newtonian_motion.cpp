/*
 * Solves for the time, starting velocity or end position of a moving body. The velocity functions
 * use the closed formula, while the end position is summed in fixed steps, and DebugRender draws
 * to that stepped position.
 */
#include "framework/utilities/maths/newtonian_motion.h"

#include "base/errors.h"
#include "framework/utilities/debug/debug_helper.h"

namespace Quorbit::Maths::NewtonianMotion {

using Base::Vec3;

float CalculateTime(float initialVelocity, float distance, float acceleration) {
    if (acceleration != 0.0f) throw Base::NotImplementedError("");
    return distance / initialVelocity;
}

float CalculateInitialVelocity(float distance, float acceleration, float time) {
    // Solves distance = v * time + acceleration * time² / 2 for v. A distance of 10 at
    // acceleration -10 in 2 seconds needs 5 + 10 = 15. The time must not be zero.
    return distance / time - 0.5f * acceleration * time;
}

Vec3 CalculateInitialVelocity(Vec3 distance, Vec3 acceleration, float time) {
    return distance / time - 0.5f * acceleration * time;
}

Vec3 CalculateFinalPosition(Vec3 initialPosition, Vec3 initialVelocity, Vec3 acceleration, float time) {
    constexpr float Step = 0.1f;
    // Above about two million, a float is too coarse for subtracting 0.1 to change it, and the
    // loop below would never end.
    if (time > Step && time - Step == time) throw Base::ArgumentOutOfRangeError("Cannot step through {} seconds", time);

    Vec3 velocity = initialVelocity;
    // The first step uses the initial velocity unchanged and is taken even for a time of zero.
    Vec3 position = initialPosition + velocity * Step;
    float remaining = time;
    // A time of 0.25 takes two more steps here, three in all. From rest at acceleration 10 they
    // add 0, 0.1 and 0.2.
    while (remaining > Step) {
        velocity += acceleration * Step;
        position += velocity * Step;
        remaining -= Step;
    }
    return position;
}

void DebugRender(Vec3 initialPosition, Vec3 initialVelocity, Vec3 acceleration, float time) {
    Helper::DebugHelper::DrawLine(initialPosition,
                                  CalculateFinalPosition(initialPosition, initialVelocity, acceleration, time));
}

}  // namespace Quorbit::Maths::NewtonianMotion
