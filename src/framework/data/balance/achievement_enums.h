#pragma once

#include "base/enum_names.h"

namespace Game {

/// Who presents an achievement.
enum class AchievementCharacterID { None, Char_Management, Char_Activities, Char_Holes, Char_Pros };
DESCRIBE_ENUM(AchievementCharacterID, None, Char_Management, Char_Activities, Char_Holes, Char_Pros)

enum class AchievementCondition { Upgrade, Unlock, Complete };
DESCRIBE_ENUM(AchievementCondition, Upgrade, Unlock, Complete)

/// What the player does to advance an achievement.
enum class AchievementAction {
    Unlock_Activity,
    Unlock_Hole,
    Upgrade_CarPark,
    Upgrade_FrontDesk,
    Upgrade_PuttingGreen,
    Upgrade_Shop,
    Upgrade_Buggies,
    Upgrade_Hole_Generic,
    Upgrade_Hole_Specific,
    Upgrade_Lounge,
    Upgrade_Terrace,
    Pro_SendToTrain,
    Unlock_Pro_Generic,
    Pro_LevelUp_Generic,
    Pro_SendToEvent,
    Groundskeeper_Visit,
    HomeTour_Host_Generic
};
DESCRIBE_ENUM(AchievementAction, Unlock_Activity, Unlock_Hole, Upgrade_CarPark, Upgrade_FrontDesk, Upgrade_PuttingGreen,
              Upgrade_Shop, Upgrade_Buggies, Upgrade_Hole_Generic, Upgrade_Hole_Specific, Upgrade_Lounge,
              Upgrade_Terrace, Pro_SendToTrain, Unlock_Pro_Generic, Pro_LevelUp_Generic, Pro_SendToEvent,
              Groundskeeper_Visit, HomeTour_Host_Generic)

/// Whether progress counts from the start of the game or from the start of the achievement.
enum class AchievementValueType { Lifetime, Delta };
DESCRIBE_ENUM(AchievementValueType, Lifetime, Delta)

}  // namespace Game
