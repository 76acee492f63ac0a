#pragma once

#include "base/enum_names.h"

namespace Template {

/// Where a non-consumable purchase would be offered.
enum class DisplayArea { MainHUD, Store };
DESCRIBE_ENUM(DisplayArea, MainHUD, Store)

enum class IapPanelSection { Top, SoftCurrency, HardCurrency };
DESCRIBE_ENUM(IapPanelSection, Top, SoftCurrency, HardCurrency)

/// Flags: the store may be open with its dialog over it.
enum class IapPanelMode { Store = 1, Dialog = 2 };
DESCRIBE_ENUM(IapPanelMode, Store, Dialog)

/// Which of the store's dialog texts a dialog shows.
enum class IapDialogText { Retry, Failed, ManagerFailed };

}  // namespace Template
