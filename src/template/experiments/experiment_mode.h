#pragma once

#include "base/enum_names.h"

namespace Game {

/// The game's local experiments. Saves and remote keys are made from these names.
enum class ExperimentMode { Tutorial2 };
DESCRIBE_ENUM(ExperimentMode, Tutorial2)

}  // namespace Game
