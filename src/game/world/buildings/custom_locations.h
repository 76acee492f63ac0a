#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/type_builder.h"
#include "framework/utilities/world/navigation_target.h"
#include "game/world/fwd.h"

namespace Game {

/// A named place.
struct Waypoint {
    static void Describe(Base::TypeBuilder<Waypoint>& type);

    std::string id;
    Engine::Handle<Engine::Transform> transform;
};

/// An answer to "where is the place of this name?".
struct CustomNavigationTarget {
    /// None when whoever was asked does not know it.
    std::optional<NavigationTarget> target;
    /// Called when the character gets there, whoever knew the way.
    std::function<void(const Actions::ActionContext&)> onArrived;
};

/// Waypoints as navigation targets, by id. Of two with one id, the later counts.
class CustomLocations {
public:
    CustomLocations() = default;
    explicit CustomLocations(const std::vector<Waypoint>& waypoints);

    CustomNavigationTarget Find(const std::string& id) const;

private:
    Base::OrderedMap<std::string, NavigationTarget> targets;
};

}  // namespace Game
