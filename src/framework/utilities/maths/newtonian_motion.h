#pragma once

#include "base/maths.h"

/// Motion under constant acceleration.
namespace Quorbit::Maths::NewtonianMotion {

/// Only for steady motion: any acceleration throws NotImplementedError.
float CalculateTime(float initialVelocity, float distance, float acceleration);

float CalculateInitialVelocity(float distance, float acceleration, float time);
Base::Vec3 CalculateInitialVelocity(Base::Vec3 distance, Base::Vec3 acceleration, float time);

/// Found in whole steps of 0.1, and always at least one. Throws ArgumentOutOfRangeError for a time too long to be
/// counted in such steps.
Base::Vec3 CalculateFinalPosition(Base::Vec3 initialPosition, Base::Vec3 initialVelocity, Base::Vec3 acceleration,
                                  float time);

/// Draws a debug line from the start to the final position.
void DebugRender(Base::Vec3 initialPosition, Base::Vec3 initialVelocity, Base::Vec3 acceleration, float time);

}  // namespace Quorbit::Maths::NewtonianMotion
