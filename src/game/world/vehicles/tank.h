#pragma once

#include <vector>

#include "framework/utilities/pool/pooled_object.h"
#include "game/world/vehicles/car_park_space.h"

namespace Engine {
class SplineCart;
}

namespace Game {

/// Drives the obstacle course on its cart, and then parks for good.
class Tank : public Engine::Component, public Template::IPooledObject {
public:
    static void Describe(Base::TypeBuilder<Tank>& type);

    void SetBuildingsController(Engine::Handle<BuildingsController> value) { buildingsController = value; }
    void GiveObstacleCoursePath(Engine::Handle<Engine::SplinePath> path);
    void StartObstacleCourse() const;
    VehicleState GetState() const { return vehicleState; }
    void SetState(VehicleState value) { vehicleState = value; }
    /// May be none.
    Engine::Handle<Engine::Animator> GetAnimator() const { return animator; }
    void CourseAnimationCompleted();

    void Reuse(Engine::Handle<Engine::GameObject> prefab) override;
    void Recycle() override {}

    Base::Event<Engine::GameObject&, CarParkSpace&> TankParked;

protected:
    void Awake() override;
    void Update() override;

private:
    void MoveToPark();
    void Park();

    Engine::Handle<Engine::Animator> animator;
    bool disableAtEnd = false;

    Engine::Handle<BuildingsController> buildingsController;
    Engine::Handle<CarParkSpace> thisCarsSpace;
    Engine::Handle<Engine::NavMeshAgent> thisAgent;
    Engine::Handle<Engine::SplineCart> coursePath;
    VehicleState vehicleState = VehicleState::Null;
    bool courseCompleted = false;
};

/// The spaces below it. Once they are full, further tanks drive to the last one and vanish.
class TankPark : public Engine::Component {
public:
    /// None only when it has no spaces at all.
    Engine::Handle<CarParkSpace> GetFreeSpace() const;
    bool AreTooManyTanksParked() const { return numberOfTanksParked > std::ssize(tankSpaces); }
    void TankArrived() { ++numberOfTanksParked; }

protected:
    void Start() override;

private:
    std::vector<Engine::Handle<CarParkSpace>> tankSpaces;
    std::ptrdiff_t numberOfTanksParked = 0;
};

/// Starts tanks on the course. Each pays one product of the graduation area.
class TankObstacleCourseActivity : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<TankObstacleCourseActivity>& type);

    void SpawnTank(BuildingsController& controller);
    /// The tank that went out last.
    Engine::Handle<Tank> GetCurrentTank() const { return currentTank; }

private:
    Engine::Routine RunCourse(Engine::Handle<Tank> tank, Engine::Handle<BuildingsController> controller);

    Engine::Handle<Tank> tankPrefab;
    Engine::Handle<Engine::GameObject> tankParent;
    Engine::Handle<Engine::SplinePath> obstacleCoursePath;
    Engine::Handle<CharacterMoneyCollect> moneyCollect;
    Engine::Handle<Tank> currentTank;
};

}  // namespace Game
