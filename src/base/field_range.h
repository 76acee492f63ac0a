#pragma once

#include "base/type_info.h"

namespace Base {

/// Content must give this number within these bounds, both included.
struct RangeMarker : Marker {
    RangeMarker(double lowest, double highest) : minimum(lowest), maximum(highest) {}

    double minimum;
    double maximum;
};

inline RangeMarker InRange(double minimum, double maximum) {
    return {minimum, maximum};
}

}  // namespace Base
