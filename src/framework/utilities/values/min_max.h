/*
 * Pairs two values of one type, zero at first for numbers, and describes them as the fields "min"
 * and "max".
 */
#pragma once

#include "base/type_builder.h"

namespace Game {

template <class T>
struct MinMax {
    static void Describe(Base::TypeBuilder<MinMax>& type) {
        type.Field("min", &MinMax::min).Field("max", &MinMax::max);
    }

    T min{};
    T max{};
};

using MinMaxInt = MinMax<int>;
using MinMaxFloat = MinMax<float>;

}  // namespace Game
