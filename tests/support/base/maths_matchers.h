/*
 * Makes failed expectations print glm vectors as "(1, 2, 3)" and compares positions by distance,
 * with a tolerance of 0.001.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "base/maths.h"

namespace glm {

// Lives in glm's namespace so that GoogleTest finds it by argument-dependent lookup.
template <length_t N, class T>
void PrintTo(const vec<N, T>& vector, std::ostream* out) {
    for (length_t axis = 0; axis < N; ++axis) *out << (axis == 0 ? "(" : ", ") << vector[axis];
    *out << ')';
}

}  // namespace glm

namespace Testing {

/// EXPECT_THAT(position, IsNear(Base::Vec3(1, 2, 3)))
MATCHER_P(IsNear, expected, "") {
    return Base::Distance(expected_type(arg), expected) <= 1e-3f;
}

}  // namespace Testing
