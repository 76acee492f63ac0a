#pragma once

#include "framework/runtime/managers/manager.h"

namespace Quorbit::Ui {

/// Renders object templates into textures, on demand.
class UiRenderTextureManager : public Manager {};

}  // namespace Quorbit::Ui
