/*
 * Holds the fixed lists of names that the balance rows use for areas, upgrades, cost modifiers and
 * one-time purchases. Each enum is followed by a DESCRIBE_ENUM that repeats its members, which is
 * what lets Base::NameOf turn a value into text and Base::ParseEnum turn text back into a value. A
 * new member therefore has to go into both lists. No member has an explicit number, so its
 * position decides the number.
 */
#pragma once

#include "base/enum_names.h"

// Saves hold these names and numbers: add to the end, and never rename.
namespace Template {

/// The places of the camp that can be unlocked and upgraded.
enum class AreaId {
    // Number 0, and the area that an Input 3 modifier row holds until its ID is filled in.
    Area_Null,
    Area_CarPark_01,
    Entrance,
    Area_Master,
    Area_Recruit_01,
    Area_Recruit_02,
    Area_Recruit_03,
    Area_Recruit_04,
    Area_Recruit_05,
    Area_Recruit_06,
    Area_Recruit_Graduation,
    Area_Worker_01,
    Area_Worker_02,
    Area_Worker_03,
    Area_Worker_04,
    Area_Worker_Exit
};
DESCRIBE_ENUM(AreaId, Area_Null, Area_CarPark_01, Entrance, Area_Master, Area_Recruit_01, Area_Recruit_02,
              Area_Recruit_03, Area_Recruit_04, Area_Recruit_05, Area_Recruit_06, Area_Recruit_Graduation,
              Area_Worker_01, Area_Worker_02, Area_Worker_03, Area_Worker_04, Area_Worker_Exit)

enum class AreaClass { Area_Fake1 };
DESCRIBE_ENUM(AreaClass, Area_Fake1)

/// What an area can level up.
enum class IdleUpgrade {
    InputRate,
    InputCapacity1,
    Input3Rate,
    Input3Capacity1,
    Input3Modifier,
    Product,
    ProcessingRate,
    ProcessingCapacity1,
    ProcessingCapacity2,
    DominationBoatModifier,
    DominationBoatCapacity1,
    PremiumProductMultiplier,
    RaidHQCapacity,
    RaidHQPowerBonus,
    // Has number 14, far from InputCapacity1 at 1. Moving it up beside its partner would shift the
    // numbers from Input3Rate (2) onward.
    InputCapacity2,
    OutputRate,
    OutputCapacity1,
    OutputCapacity2,
    DeliveryRate,
    DeliveryCapacity1,
    DeliveryCapacity2
};
DESCRIBE_ENUM(IdleUpgrade, InputRate, InputCapacity1, Input3Rate, Input3Capacity1, Input3Modifier, Product,
              ProcessingRate, ProcessingCapacity1, ProcessingCapacity2, DominationBoatModifier, DominationBoatCapacity1,
              PremiumProductMultiplier, RaidHQCapacity, RaidHQPowerBonus, InputCapacity2, OutputRate, OutputCapacity1,
              OutputCapacity2, DeliveryRate, DeliveryCapacity1, DeliveryCapacity2)

/// A cost or value that an item can scale.
enum class IdleModifier {
    InputRateCost,
    InputCapacity1Cost,
    InputCapacity2Cost,
    Input3RateCost,
    Input3Capacity1Cost,
    Input3ModifierCost,
    ProductValue,
    ProductCost,
    ProcessingRateCost,
    ProcessingCapacity1Cost,
    ProcessingCapacity2Cost,
    OutputRateCost,
    OutputCapacity1Cost,
    OutputCapacity2Cost,
    DeliveryRateCost,
    DeliveryCapacity1Cost,
    DeliveryCapacity2Cost
};
// None of these names is also in IdleUpgrade, so a text such as "ProductCost" matches one of the
// two enums but not both. That keeps the effect of a hard currency item from being an upgrade and
// a modifier at once.
DESCRIBE_ENUM(IdleModifier, InputRateCost, InputCapacity1Cost, InputCapacity2Cost, Input3RateCost, Input3Capacity1Cost,
              Input3ModifierCost, ProductValue, ProductCost, ProcessingRateCost, ProcessingCapacity1Cost,
              ProcessingCapacity2Cost, OutputRateCost, OutputCapacity1Cost, OutputCapacity2Cost, DeliveryRateCost,
              DeliveryCapacity1Cost, DeliveryCapacity2Cost)

/// What can be bought once and kept.
enum class NonConsumable { Customization, DoubleMoney, MMA };
DESCRIBE_ENUM(NonConsumable, Customization, DoubleMoney, MMA)

}  // namespace Template
