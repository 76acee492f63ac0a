/*
 * Takes a tank from its creation to a parking space. The activity at the end instantiates the
 * tank, hands it a path and runs a routine that starts the cart, pays for one product and then
 * sets the state. From there the tank's Update works alone: it watches the cart until the course
 * is done, then switches to the navigation agent and drives to a space. Cart and agent take turns,
 * each being switched off while the other moves the tank. TankPark supplies the space and keeps
 * the count that decides whether a parked tank stays.
 */
#include "game/world/vehicles/tank.h"

#include "engine/animation/animator.h"
#include "engine/camera/spline_cart.h"
#include "engine/camera/spline_path.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/feedback/character_money_collect.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game {
namespace {

/// How near the end of the course a tank counts as through it.
constexpr float courseEndMargin = 0.1f;
/// A tank that finds the park full vanishes this long after parking.
constexpr float overflowDelay = 0.2f;
/// The course pays for a tank once it has set off, this long after the start...
constexpr double coursePayDelay = 0.15;
/// ...and from then until the tank takes the course's path.
constexpr double courseEnterDelay = 0.35;

}  // namespace

void Tank::Describe(Base::TypeBuilder<Tank>& type) {
    type.Extends<Engine::Component>()
        .Field("animator", &Tank::animator)
        .Field("DisableAtEnd", &Tank::disableAtEnd)
        .Method("CourseAnimationCompleted", &Tank::CourseAnimationCompleted);
}

void Tank::Awake() {
    buildingsController = BuildingsController::Find();
    vehicleState = VehicleState::Null;
    thisAgent = GetComponent<Engine::NavMeshAgent>();
    // MoveToPark turns the agent on again after the course; until then the parking half of Update
    // is skipped.
    if (thisAgent) thisAgent->SetEnabled(false);
}

// The cart is looked up on first use and left switched off, so the tank stands still until
// StartObstacleCourse. Without a cart nothing is set, and Update then skips the course altogether.
void Tank::GiveObstacleCoursePath(Engine::Handle<Engine::SplinePath> path) {
    if (!coursePath) coursePath = GetComponent<Engine::SplineCart>();
    if (!coursePath) return;
    coursePath->SetEnabled(false);
    coursePath->SetSplinePath(path);
}

void Tank::StartObstacleCourse() const {
    if (coursePath) coursePath->SetEnabled(true);
}

void Tank::Update() {
    if (coursePath && !courseCompleted) {
        const auto path = coursePath->GetSplinePath();
        // On a path 50 long the course is over from 49.9 on. A cart without a path keeps waiting
        // here.
        if (!path || coursePath->GetDistance() < path->GetLength() - courseEndMargin) return;
        coursePath->SetEnabled(false);
        // Set before the move, so that the course branch runs to its end only once and later
        // frames go on to the agent.
        courseCompleted = true;
        MoveToPark();
        return;
    }
    if (!thisAgent || !thisAgent->IsEnabled()) return;
    if (vehicleState == VehicleState::Arriving && HasReachedDestination(*thisAgent)) {
        Park();
    } else if (vehicleState == VehicleState::Leaving && HasReachedDestination(*thisAgent)) {
        thisAgent->SetEnabled(false);
        vehicleState = VehicleState::splnExiting;
    }
}

void Tank::MoveToPark() {
    if (!thisAgent || !buildingsController) return;
    thisAgent->SetEnabled(true);
    const auto park = buildingsController->GetTankPark();
    const auto space = park ? park->GetFreeSpace() : nullptr;
    if (!space) return;
    // Park uses this handle unchecked, so it has to be stored before the state becomes Arriving.
    thisCarsSpace = space;
    thisAgent->ResetPath();
    thisAgent->SetDestination(space->GetParkingSpaceTransform().GetPosition());
    vehicleState = VehicleState::Arriving;
    // Space and park are told when the tank sets off, not when it stops, so a tank still on its
    // way is already in the park's count.
    space->CarAdded();
    park->TankArrived();
}

void Tank::Park() {
    vehicleState = VehicleState::Parked;
    // Snapped in before the event is raised, so handlers find the tank in its final place.
    thisCarsSpace->SnapInto(GetTransform());
    TankParked.Raise(GetGameObject(), *thisCarsSpace);
    const auto park = buildingsController->GetTankPark();
    // With three spaces, the third tank to park compares 3 > 3 and stays; a fourth that sets out
    // after it makes the count 4 and is destroyed once the delay is over.
    if (park && park->AreTooManyTanksParked()) Engine::Destroy(&GetGameObject(), overflowDelay);
}

void Tank::CourseAnimationCompleted() {
    if (animator) animator->SetEnabled(false);
    SetEnabled(true);
    if (disableAtEnd) GetGameObject().SetActive(false);
}

void Tank::Reuse(Engine::Handle<Engine::GameObject>) {
    GetGameObject().SetActive(true);
    SetEnabled(true);
}

void TankPark::Start() {
    tankSpaces = GetComponentsInChildren<CarParkSpace>(Engine::Inactive::Include);
}

// The list is filled in Start, so before that the answer is none. With every space taken the last
// one is handed out again, which gives surplus tanks somewhere to drive to.
Engine::Handle<CarParkSpace> TankPark::GetFreeSpace() const {
    if (const auto free = CarParkSpace::FindFree(tankSpaces)) return free;
    return tankSpaces.empty() ? nullptr : tankSpaces.back();
}

void TankObstacleCourseActivity::Describe(Base::TypeBuilder<TankObstacleCourseActivity>& type) {
    type.Extends<Engine::Component>()
        .Field("tankPrefab", &TankObstacleCourseActivity::tankPrefab, Base::Required)
        .Field("tankParent", &TankObstacleCourseActivity::tankParent)
        .Field("obstacleCoursePath", &TankObstacleCourseActivity::obstacleCoursePath, Base::Required)
        .Field("moneyCollect", &TankObstacleCourseActivity::moneyCollect);
}

void TankObstacleCourseActivity::SpawnTank(BuildingsController& controller) {
    // Tanks are made afresh: the pool never sees them.
    const auto tank = Engine::Instantiate(tankPrefab, tankParent);
    currentTank = tank;
    tank->SetBuildingsController(&controller);
    // Has to come before RunCourse, since this call switches the cart off and the routine switches
    // it on.
    tank->GiveObstacleCoursePath(obstacleCoursePath);
    const auto gameManager = controller.GetGameManager();
    if (moneyCollect && gameManager && gameManager->GetMainCam()) moneyCollect->Setup(*gameManager->GetMainCam());
    StartRoutine(RunCourse(tank, &controller));
}

// The routine holds its own handle to the tank, so a newer tank replacing currentTank does not
// disturb a course under way.
Engine::Routine TankObstacleCourseActivity::RunCourse(Engine::Handle<Tank> tank,
                                                      Engine::Handle<BuildingsController> controller) {
    tank->StartObstacleCourse();
    co_await Engine::Seconds(coursePayDelay);
    // The controller may have gone during the wait, so the handle is tested again; without a game
    // manager the course goes on unpaid.
    if (const auto gameManager = controller ? controller->GetGameManager() : nullptr) {
        gameManager->ProcessProduct(AreaId::Area_Recruit_Graduation, 1, moneyCollect);
    }
    co_await Engine::Seconds(courseEnterDelay);
    // Reached 0.15 + 0.35 = 0.5 s after the start, if the tank still exists.
    if (tank) tank->SetState(VehicleState::splnEntering);
}

}  // namespace Game
