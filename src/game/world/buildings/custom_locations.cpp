/*
 * Turns a list of waypoints into navigation targets that can be looked up by id, leaving out those
 * without a transform.
 */
#include "game/world/buildings/custom_locations.h"

#include "engine/core/transform.h"

namespace Game {

void Waypoint::Describe(Base::TypeBuilder<Waypoint>& type) {
    type.Field("id", &Waypoint::id).Field("transform", &Waypoint::transform);
}

CustomLocations::CustomLocations(const std::vector<Waypoint>& waypoints) {
    for (const Waypoint& waypoint : waypoints) {
        if (waypoint.transform) targets.Set(waypoint.id, NavigationTarget(*waypoint.transform));
    }
}

CustomNavigationTarget CustomLocations::Find(const std::string& id) const {
    CustomNavigationTarget answer;
    // An unknown id gives an answer without a target, and onArrived is unset either way.
    if (const NavigationTarget* found = targets.Find(id)) answer.target = *found;
    return answer;
}

}  // namespace Game
