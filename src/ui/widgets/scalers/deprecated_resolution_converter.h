#pragma once

#include "engine/core/component.h"

namespace Quorbit::Ui {

/// Does nothing; it is kept so that scenes which still name it load.
class DeprecatedResolutionConverter final : public Engine::Component {};

}  // namespace Quorbit::Ui
