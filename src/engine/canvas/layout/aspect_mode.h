#pragma once

#include "base/enum_names.h"

namespace Engine {

/// How an AspectRatioFitter keeps its ratio; also known as AspectRatioFitter::AspectMode.
enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };
DESCRIBE_ENUM(AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent)

}  // namespace Engine
