#include "game/world/register_types.h"

#include "base/type_registry.h"
#include "game/world/actions/movement_nodes.h"
#include "game/world/activities/theme_activities.h"
#include "game/world/buildings/recruit_graduation_building.h"
#include "game/world/camera/drag_camera_controller.h"
#include "game/world/vehicles/bus_controller.h"
#include "game/world/vehicles/car_park.h"
#include "game/world/vehicles/tank.h"
#include "game/world/vehicles/vehicle.h"

namespace Game {

void RegisterWorldTypes(Base::TypeRegistry& types) {
    // Action graphs, the camera, vehicles and tanks
    {
        using namespace Actions;
        types.Add<ActionDataGraph>("ActionDataGraph");
        types.Add<ActionDataNodeOf<RuntimeActionEntry>>("ActionDataNodeEntry");
        types.Add<ActionDataNodeOf<RuntimeActionEndGraph>>("ActionDataNodeEndGraph");
        types.Add<ActionDataNodeOf<RuntimeActionWait>>("ActionDataNodeWait");
        types.Add<ActionDataNodeOf<RuntimeActionRandom>>("ActionDataNodeRandom");
        types.Add<ActionDataNodeOf<RuntimeActionCheckCounter>>("ActionDataNodeCheckCounter");
        types.Add<ActionDataNodeOf<RuntimeActionChangeCounter>>("ActionDataNodeChangeCounter");
        types.Add<ActionDataNodeOf<RuntimeActionCheckTimer>>("ActionDataNodeCheckTimer");
        types.Add<ActionDataNodeOf<RuntimeActionChangeTimer>>("ActionDataNodeChangeTimer");
        types.Add<ActionDataNodeOf<RuntimeActionHasEnergy>>("ActionDataNodeHasEnergy");
        types.Add<ActionDataNodeOf<RuntimeActionDepleteEnergy>>("ActionDataNodeDepleteEnergy");
        types.Add<ActionDataNodeOf<RuntimeActionReplenishEnergy>>("ActionDataNodeReplenishEnergy");
        types.Add<ActionDataNodeOf<RuntimeActionChangeOutfit>>("ActionDataNodeChangeOutfit");
        types.Add<ActionDataNodeOf<RuntimeActionEquipProps>>("ActionDataNodeEquipProps");
        types.Add<ActionDataNodeOf<RuntimeActionClearProps>>("ActionDataNodeClearProps");
        types.Add<ActionDataNodeOf<RuntimeActionPlayAnimation>>("ActionDataNodePlayAnimation");
        types.Add<ActionDataNodeOf<RuntimeActionPlayAnimationSyncedToLeader>>(
            "ActionDataNodePlayAnimationSyncedToLeader");
        types.Add<ActionDataNodeOf<RuntimeActionSetBlendValue>>("ActionDataNodeSetBlendValue");
        types.Add<ActionDataNodeOf<RuntimeActionShowEmoji>>("ActionDataNodeShowEmoji");
        types.Add<ActionDataNodeOf<RuntimeActionChangeAgentMask>>("ActionDataNodeChangeAgentMask");
        types.Add<ActionDataNodeOf<RuntimeActionEnableNavigation>>("ActionDataNodeEnableNavigation");
        types.Add<ActionDataNodeOf<RuntimeActionNavigation>>("ActionDataNodeNavigation");
        types.Add<ActionDataNodeOf<RuntimeActionRemoveCharacter>>("ActionDataNodeRemoveCharacter");
        types.Add<ActionDataNodeOf<RuntimeActionResetParent>>("ActionDataNodeResetParent");
        types.Add<ActionDataNodeOf<RuntimeActionMoveToPoint>>("ActionDataNodeMoveToPoint");
        types.Add<ActionDataNodeOf<RuntimeActionTeleport>>("ActionDataNodeTeleport");
        types.Add<ActionDataNodeOf<RuntimeActionReachRandomDestination>>("ActionDataNodeReachRandomDestination");
        types.Add<ActionDataNodeOf<RuntimeActionMount>>("ActionDataNodeMount");
        types.Add<ActionDataNodeOf<RuntimeActionJoinQueue>>("ActionDataNodeJoinQueue");
        types.Add<ActionDataNodeOf<RuntimeActionEngageInActivity>>("ActionDataNodeEngageInActivity");
        types.Add<ActionDataNodeOf<RuntimeActionAddBuildingToAreasVisited>>("ActionDataNodeAddBuildingToAreasVisited");
        types.Add<ActionDataNodeOf<RuntimeActionStartActivityTimer>>("ActionDataNodeStartActivityTimer");
        types.Add<ActionDataNodeOf<RuntimeActionEndActivity>>("ActionDataNodeEndActivity");
        types.Add<ActionDataNodeOf<RuntimeActionCancelActivity>>("ActionDataNodeCancelActivity");
        types.Add<ActionDataNodeOf<RuntimeActionEnableActivity>>("ActionDataNodeEnableActivity");
        types.Add<ActionDataNodeOf<RuntimeActionEnableGameObject>>("ActionDataNodeEnableGameObject");
        types.Add<ActionDataNodeOf<RuntimeActionExitWorld>>("ActionDataNodeExitWorld");
    }
    types.Add<DragCameraController>("DragCameraController");
    types.Add<DragCameraZoomAudio>("DragCameraZoomAudio");
    types.Add<CarPark>("CarPark");
    types.Add<CarParkSpace>("CarParkSpace");
    types.Add<Vehicle>("Vehicle");
    types.Add<BusController>("BusController");
    types.Add<BusAnimationHelper>("BusAnimationHelper");
    types.Add<Tank>("Tank");
    types.Add<TankPark>("TankPark");
    types.Add<TankObstacleCourseActivity>("TankObstacleCourseActivity");
    types.Add<RecruitGraduationBuilding>("RecruitGraduationBuilding");
    types.Add<RecruitGraduationActivity>("RecruitGraduationActivity");
    types.Add<TankCannonTrainingSpot>("TankCannonTrainingSpot");
    types.Add<BoothAnimations>("BoothAnimations");
    // End of action graphs, the camera, vehicles and tanks
}

}  // namespace Game
