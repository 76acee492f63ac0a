#include "game/world/register_types.h"

#include "base/type_registry.h"
#include "game/world/activities/activity.h"
#include "game/world/activities/animation_activities.h"
#include "game/world/activities/nav_mesh_activity.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/building_group.h"
#include "game/world/buildings/building_kinds.h"
#include "game/world/buildings/building_menu.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/buildings/signs.h"

namespace Game {

void RegisterWorldTypes(Base::TypeRegistry& types) {
    // Buildings and activities
    types.Add<IdleController>("IdleController");
    types.Add<BuildingsController>("BuildingsController");
    types.Add<BuildingGroup>("BuildingGroup");
    types.Add<Building>("Building");
    types.Add<BusStop>("BusStop");
    types.Add<RecruitEntrance>("RecruitEntrance");
    types.Add<GroundKeepersHutBuilding>("GroundKeepersHutBuilding");
    types.Add<TrainingZone1>("TrainingZone1");
    types.Add<BuildingMenu>("BuildingMenu");
    types.Add<Sign>("Sign");
    types.Add<NameSign>("NameSign");
    types.Add<Management>("Management");
    types.Add<Activity>("Activity");
    types.Add<AnimationActivity>("AnimationActivity");
    types.Add<AnimationTriggerActivity>("AnimationTriggerActivity");
    types.Add<NavMeshActivity>("NavMeshActivity");
    types.Add<AnimatorActivityEventListener>("AnimatorActivityEventListener");
    types.Add<NavMeshActivityEventListener>("NavMeshActivityEventListener");
    // End of buildings and activities
}

}  // namespace Game
