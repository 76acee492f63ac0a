/*
 * Names the consent screens and the debug menu's modes; each DESCRIBE_ENUM repeats its enum's
 * values by hand, so a new value belongs in both places.
 */
#pragma once

#include "base/enum_names.h"

namespace Template {

/// The consent screens.
enum class GdprMode {
    None,
    Welcome,
    Confirm,
    Settings,
    Information,
    Access,
    BasicWelcome,
    BasicConfirm,
    CcpaSettings,
    Tracking
};
DESCRIBE_ENUM(GdprMode, None, Welcome, Confirm, Settings, Information, Access, BasicWelcome, BasicConfirm, CcpaSettings,
              Tracking)

enum class DebugMenuMode { Disabled, DebugManager, Console, Stats };
DESCRIBE_ENUM(DebugMenuMode, Disabled, DebugManager, Console, Stats)

}  // namespace Template
