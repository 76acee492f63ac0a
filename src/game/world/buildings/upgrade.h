#pragma once

#include <utility>
#include <vector>

#include "base/type_builder.h"
#include "game/world/fwd.h"

namespace Game {

/// Objects, each with the state that the levels noted so far leave it in, in the order each came to that state.
using ObjectStates = std::vector<std::pair<Engine::Handle<Engine::GameObject>, bool>>;

/// What one upgrade level looks like.
struct UpgradeLevel {
    static void Describe(Base::TypeBuilder<UpgradeLevel>& type);

    // Both stop at an object that is missing, and answer false.
    bool Activate() const { return Switch(true); }
    bool Deactivate() const { return Switch(false); }
    /// Notes what Activate (or Deactivate) would leave each object in, switching nothing, and stops where it would.
    bool Note(bool on, ObjectStates& states) const;
    /// Switches only the objects whose state differs from the one noted, so that what shows already goes on
    /// undisturbed.
    static void Apply(const ObjectStates& states);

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
