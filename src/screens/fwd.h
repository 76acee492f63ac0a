#pragma once

#include "engine/core/fwd.h"

/// For headers that only store handles to the screens' components, or take or give them.

namespace Quorbit::Ui {
class ActivityItemCell;
class StatCell;
}  // namespace Quorbit::Ui

namespace Template {
class BuildingsUiData;
class EarnEffect;
class IapPanel;
class MainMenuPanel;
class UiDataPanelIdleIap;
class UiDataPanelIdleMainMenu;
}  // namespace Template

namespace Game {
class AchievementManager;
class Badge;
class TabView;
class TutorialCanvasListener;

namespace Tutorial {
class TutorialAction;
class TutorialCondition;
class TutorialController;
class UIBlocker;
}  // namespace Tutorial

namespace UI {
class AchievementsMenu;
class BuildingMenu;
class GameMenu;
class GameMenuController;
class UpgradeCell;
class VideoRewardPopup;
}  // namespace UI
}  // namespace Game
