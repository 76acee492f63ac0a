#pragma once

#include "base/enum_names.h"

namespace Quorbit::Ui {

/// Also known as UiSoundManager::ButtonSound.
enum class ButtonSound { None, Click, Tap, Open, Close };
DESCRIBE_ENUM(ButtonSound, None, Click, Tap, Open, Close)

}  // namespace Quorbit::Ui
