#pragma once

#include "base/geometry.h"

namespace Quorbit::RectHelper {

/// Blends the edges; `alpha` is clamped to [0, 1].
inline Base::Rect Lerp(const Base::Rect& source, const Base::Rect& destination, float alpha) {
    return Base::Rect::FromMinMax(Base::Lerp(source.GetMin(), destination.GetMin(), alpha),
                                  Base::Lerp(source.GetMax(), destination.GetMax(), alpha));
}

}  // namespace Quorbit::RectHelper
