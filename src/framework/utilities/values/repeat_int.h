#pragma once

namespace Game::Maths {

/// Wraps into [0, max), negative values too; 0 when `max` is not positive.
constexpr int RepeatInt(int value, int max) {
    if (max <= 0) return 0;
    const int remainder = value % max;
    return remainder < 0 ? remainder + max : remainder;
}

}  // namespace Game::Maths
