/*
 * Registers the game's world types under the string names by which scenes and other data refer to
 * them. The work is split into three functions because of the template: RegisterInitialiserTypes
 * goes before the template's types and RegisterGameManagerTypes after them. They add to the
 * registry they are given and keep nothing themselves. Fields and methods are not listed here;
 * they are declared in a class's own Describe, as with BusController or CarPark.
 */
#include "game/world/register_types.h"

#include "base/type_registry.h"
#include "game/world/actions/movement_nodes.h"
#include "game/world/activities/activity.h"
#include "game/world/activities/animation_activities.h"
#include "game/world/activities/kit.h"
#include "game/world/activities/nav_mesh_activity.h"
#include "game/world/activities/queue.h"
#include "game/world/activities/theme_activities.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/building_group.h"
#include "game/world/buildings/building_kinds.h"
#include "game/world/buildings/building_menu.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/buildings/recruit_graduation_building.h"
#include "game/world/buildings/signs.h"
#include "game/world/camera/drag_camera_controller.h"
#include "game/world/characters/animation_helpers.h"
#include "game/world/characters/character_kinds.h"
#include "game/world/feedback/cash_ui_feedback.h"
#include "game/world/feedback/character_money_collect.h"
#include "game/world/feedback/progress_meter.h"
#include "game/world/game_idle_template_initialiser.h"
#include "game/world/idle_game_manager.h"
#include "game/world/vehicles/bus_controller.h"
#include "game/world/vehicles/car_park.h"
#include "game/world/vehicles/character_spawner.h"
#include "game/world/vehicles/tank.h"
#include "game/world/vehicles/vehicle.h"
#include "game/world/vehicles/world_exit_controller.h"

namespace Game {

// A new world type needs a line here as well as its Describe. The string, not the C++ name, is
// what data goes by, so a class can be renamed as long as its string stays the same, while
// changing a string cuts off the data that uses it. The compiler notices neither.
void RegisterWorldTypes(Base::TypeRegistry& types) {
    // Buildings and activities
    types.Add<IdleController>("IdleController");
    // IdleWorldAdapter and CharacterSpawner both look this component up at run time, the first
    // under a given root and the second through BuildingsController::Find.
    types.Add<BuildingsController>("BuildingsController");
    types.Add<BuildingGroup>("BuildingGroup");
    // CarPark, registered further down, extends this in its Describe. A derived building still
    // needs a line of its own, since data names the concrete type.
    types.Add<Building>("Building");
    types.Add<BusStop>("BusStop");
    types.Add<RecruitEntrance>("RecruitEntrance");
    types.Add<GroundKeepersHutBuilding>("GroundKeepersHutBuilding");
    types.Add<TrainingZone1>("TrainingZone1");
    types.Add<BuildingMenu>("BuildingMenu");
    types.Add<Sign>("Sign");
    types.Add<NameSign>("NameSign");
    types.Add<HiddenBehindPopups>("HiddenBehindPopups");
    types.Add<Management>("Management");
    types.Add<Activity>("Activity");
    types.Add<AnimationActivity>("AnimationActivity");
    types.Add<AnimationTriggerActivity>("AnimationTriggerActivity");
    types.Add<NavMeshActivity>("NavMeshActivity");
    types.Add<AnimatorActivityEventListener>("AnimatorActivityEventListener");
    types.Add<NavMeshActivityEventListener>("NavMeshActivityEventListener");
    // End of buildings and activities
    // Characters, queues, spawners and exits, feedback
    types.Add<Character>("Character");
    types.Add<Workers>("Workers");
    types.Add<Recruits>("Recruits");
    types.Add<ActionGraphPlayer>("ActionGraphPlayer");
    types.Add<CharacterAppearanceData>("CharacterAppearanceData");
    types.Add<CharacterData>("CharacterData");
    types.Add<CharacterOutfits>("CharacterOutfits");
    types.Add<Outfit>("Outfit");
    types.Add<CharacterSkin>("CharacterSkin");
    types.Add<Accessory>("Accessory");
    types.Add<Accessories>("Accessories");
    types.Add<Prop>("Prop");
    types.Add<Props>("Props");
    types.Add<Equipment>("Equipment");
    types.Add<Weapon>("Weapon");
    types.Add<CharacterAnimatorEvents>("CharacterAnimatorEvents");
    types.Add<RecruitAnimatorEventsHandler>("RecruitAnimatorEventsHandler");
    types.Add<AnimationLeader>("AnimationLeader");
    types.Add<KeepAnimatorControllerStateOnDisable>("KeepAnimatorControllerStateOnDisable");
    types.Add<PauseNavmeshAgentStateBehaviour>("PauseNavmeshAgentStateBehaviour");
    types.Add<NavmeshRoot>("NavmeshRoot");
    types.Add<CharacterClasses>("CharacterClasses");
    types.Add<Queue>("Queue");
    types.Add<QueueWithRandomPositions>("QueueWithRandomPositions");
    // CharachterDrop, below, takes this component from its own object, so a drop point needs both
    // on one object.
    types.Add<CharacterSpawner>("CharacterSpawner");
    // CarPark calls its cars through the one of these on its own object, so a car park's object
    // must carry one.
    types.Add<VehicleSpawner>("VehicleSpawner");
    types.Add<WorldExitController>("WorldExitController");
    // Types in the Demo namespace are listed without it: the string is the bare class name, so it
    // has to differ from the names used for types outside Demo.
    types.Add<Demo::DemoExitController>("DemoExitController");
    // The string is spelled as the class is, and data must use that same spelling to find the
    // type.
    types.Add<Demo::CharachterDrop>("CharachterDrop");
    types.Add<AbandonWorldPoint>("AbandonWorldPoint");
    types.Add<DeparturePoint>("DeparturePoint");
    // CharachterDrop uses one of these as its ring but works without it, checking the handle
    // before each use.
    types.Add<ProgressMeter>("ProgressMeter");
    types.Add<ProgressMeterParent>("ProgressMeterParent");
    types.Add<CharacterMoneyCollect>("CharacterMoneyCollect");
    types.Add<CashUIFeedback>("CashUIFeedback");
    types.Add<CoinsPopUp>("CoinsPopUp");
    // End of characters, queues, spawners and exits, feedback
    // Action graphs, the camera, vehicles and tanks
    {
        using namespace Actions;
        // The using directive is confined to this block, so the names in Actions do not mix with
        // the game's own in the rest of the function.
        types.Add<ActionDataGraph>("ActionDataGraph");
        // The nodes are instances of one template, ActionDataNodeOf, told apart by the runtime
        // action they are given. The string joins ActionDataNode with the action's name less its
        // RuntimeAction prefix: RuntimeActionWait gives ActionDataNodeWait. Keep to that pattern
        // when adding a node, as the template's own name does not appear in the string.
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
    // IdleWorldAdapter's FindCamera searches for exactly this component, so a camera object
    // without it is not found.
    types.Add<DragCameraController>("DragCameraController");
    types.Add<DragCameraZoomAudio>("DragCameraZoomAudio");
    // At Setup a car park gathers the CarParkSpace components below it, switched on or not, so its
    // spaces must be placed under it.
    types.Add<CarPark>("CarPark");
    types.Add<CarParkSpace>("CarParkSpace");
    types.Add<Vehicle>("Vehicle");
    // Works as a pair with BusAnimationHelper: animation clips call the helper's Spawn and
    // ResetBus, which pass the call on to this controller. Both types must therefore be
    // registered.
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

// Holds just the one type, so the initialiser can be registered without bringing in the rest of
// the world types.
void RegisterInitialiserTypes(Base::TypeRegistry& types) {
    types.Add<GameIdleTemplateInitialiser>("GameIdleTemplateInitialiser");
}

// IdleGameManager derives from Template::IdleTemplateGameManager, so its registration follows that
// of the template's types instead of going in with the world types.
void RegisterGameManagerTypes(Base::TypeRegistry& types) {
    types.Add<IdleGameManager>("IdleGameManager");
}

}  // namespace Game
