/*
 * Runs the bus's cycle: wait, drive in, unload, drive off, hide. Update counts down and starts the
 * drive in; the animation clips and the spawner's OnSpawnDone then carry the cycle on, and
 * DisableBus ends it by restarting the countdown. The bus object's active flag is the state that
 * tells a visit from a wait.
 */
#include "game/world/vehicles/bus_controller.h"

#include <limits>

#include "base/field_range.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/world/vehicles/character_spawner.h"

namespace Game {

void BusController::Describe(Base::TypeBuilder<BusController>& type) {
    // SetSpawnBus is published as SpawnBus, so data must use the shorter name.
    type.Extends<Engine::Component>()
        .Field("timeBetweenRecruits", &BusController::timeBetweenRecruits,
               Base::InRange(0, std::numeric_limits<float>::max()))
        .Field("animator", &BusController::animator, Base::Required)
        .Field("spawner", &BusController::spawner, Base::Required)
        .Method("DisableBus", &BusController::DisableBus)
        .Method("SpawnBus", &BusController::SetSpawnBus)
        .Method("SetSpawnCount", &BusController::SetSpawnCount);
}

void BusAnimationHelper::Describe(Base::TypeBuilder<BusAnimationHelper>& type) {
    type.Extends<Engine::Component>()
        .Field("busController", &BusAnimationHelper::busController, Base::Required)
        .Method("Spawn", &BusAnimationHelper::Spawn)
        .Method("ResetBus", &BusAnimationHelper::ResetBus);
}

void BusController::Awake() {
    animator->GetGameObject().SetActive(false);
    spawner->OnSpawnDone.Add(this, &BusController::SpawningComplete);
}

void BusController::Update() {
    timeTillNextBus -= Engine::Time::GetDeltaTime();
    // The countdown runs on below zero during a visit, so the active check is what stops a second
    // start. It begins at 0, so the first bus comes on the first Update.
    if (timeTillNextBus <= 0 && !animator->GetGameObject().IsActiveSelf()) {
        animator->GetGameObject().SetActive(true);
        Drive(true);
    }
}

void BusController::Drive(bool in) const {
    animator->SetBool("go", in);
    animator->SetBool("off", !in);
}

void BusController::DisableBus() {
    animator->GetGameObject().SetActive(false);
    timeTillNextBus = timeBetweenRecruits;
}

void BusController::SpawnRecruits() const {
    spawner->Spawn();
}

void BusController::SetSpawnCount(int count) const {
    spawner->SetCharactersToSpawn(count);
}

}  // namespace Game
