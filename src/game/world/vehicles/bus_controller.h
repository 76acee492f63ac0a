#pragma once

#include "engine/core/component.h"
#include "game/world/fwd.h"

namespace Game {

/// Sends the bus in, and off again when its spawner is done. The drive-in clip ends with BusAnimationHelper's Spawn,
/// which starts that spawner, and the drive-off clip with its ResetBus. The spawner must not sit on the bus's object:
/// a spawner also starts a run each time it is switched on again, which would bring a second load.
class BusController : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<BusController>& type);

    void DisableBus();
    /// The next bus comes in a second.
    void SetSpawnBus() { timeTillNextBus = 1; }
    void SetSpawnCount(int count) const;
    void SpawnRecruits() const;

protected:
    void Awake() override;
    void Update() override;

private:
    void SpawningComplete() { Drive(false); }
    void Drive(bool in) const;

    float timeBetweenRecruits = 5;
    /// Its object is the bus.
    Engine::Handle<Engine::Animator> animator;
    Engine::Handle<CharacterSpawner> spawner;

    float timeTillNextBus = 0;
};

class BusAnimationHelper : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<BusAnimationHelper>& type);

    void Spawn() const { busController->SpawnRecruits(); }
    void ResetBus() const { busController->DisableBus(); }

private:
    Engine::Handle<BusController> busController;
};

}  // namespace Game
