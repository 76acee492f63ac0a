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

/// Content must give this enumeration by the name of one of its values, not by a number.
inline const struct ByNameMarker : Marker { } ByName; }  // namespace Base
