#pragma once

#include <vector>

#include "base/type_builder.h"
#include "game/world/fwd.h"

namespace Game {

/// What one upgrade level looks like.
struct UpgradeLevel {
    static void Describe(Base::TypeBuilder<UpgradeLevel>& type);

    // Both stop at an object that is missing, and answer false.
    bool Activate() const { return Switch(true); }
    bool Deactivate() const { return Switch(false); }

    std::vector<Engine::Handle<Engine::GameObject>> enableList;
    std::vector<Engine::Handle<Engine::GameObject>> disableList;

private:
    bool Switch(bool on) const;
};

/// A building's levels and their prices.
struct Upgrade {
    static void Describe(Base::TypeBuilder<Upgrade>& type);

    /// The price of leaving that level. It grows in a straight line.
    float GetCost(int level) const;
    int GetLevelCount() const { return static_cast<int>(upgradeLevels.size()); }

    std::vector<UpgradeLevel> upgradeLevels;
    int upgradeStartingCost = 0;
    float upgradeCostMultiplier = 0;
    /// Found by the building at its set-up.
    Engine::Handle<BuildingMenu> upgradeMenu;
};

}  // namespace Game
