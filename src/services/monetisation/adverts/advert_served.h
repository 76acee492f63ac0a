/*
 * Names why an advert was shown, how it ended and why none could be offered, with each enum
 * described for lookup by name.
 */
#pragma once

#include "base/enum_names.h"

namespace Template {

/// Why an advert is shown.
enum class AdvertServedReason {
    // Values count up from 0 in this order, StartGame 0 to Hint 26, so inserting one in the middle
    // renumbers those after it.
    StartGame,
    Continue,
    Skip,
    ExtraLife,
    Unpaused,
    StopGame,
    Bonus,
    Store,
    NextTurn,
    Upgrade,
    LifeLost,
    RecoverLife,
    Boost,
    Fever,
    CloseMenu,
    Opportunity,
    LevelUp,
    Offline,
    Ornament,
    Skin,
    Collect,
    Campaign,
    Spin,
    Choice,
    Reward,
    Credit,
    Hint,
};
// Repeats the enumerators by hand, so a new reason has to be added here as well.
DESCRIBE_ENUM(AdvertServedReason, StartGame, Continue, Skip, ExtraLife, Unpaused, StopGame, Bonus, Store, NextTurn,
              Upgrade, LifeLost, RecoverLife, Boost, Fever, CloseMenu, Opportunity, LevelUp, Offline, Ornament, Skin,
              Collect, Campaign, Spin, Choice, Reward, Credit, Hint)

/// How an advert ended. Default means that it was watched to the end.
enum class AdvertServedStatus { Default, Cancelled, Error };
DESCRIBE_ENUM(AdvertServedStatus, Default, Cancelled, Error)

enum class AdvertUnavailableReason { None, Purchased, Experiment, Unsupported, Unavailable };
DESCRIBE_ENUM(AdvertUnavailableReason, None, Purchased, Experiment, Unsupported, Unavailable)

}  // namespace Template
