#pragma once

#include "base/maths.h"

namespace Game::Parabola {

/// A point of the arc from `start` (t = 0) to `end` (t = 1), which bulges by `height` halfway.
Base::Vec3 Sample(Base::Vec3 start, Base::Vec3 end, float height, float t);

}  // namespace Game::Parabola
