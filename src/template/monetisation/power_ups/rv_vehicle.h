#pragma once

#include <functional>
#include <optional>

#include "framework/runtime/objects/vantle_behaviour.h"

namespace Engine {
class Animator;
class BoxCollider;
}  // namespace Engine

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

/// A vehicle in the world that arrives, waits and leaves, carrying a reward.
class RVVehicle : public Quorbit::VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<RVVehicle>& type);

    virtual double GetAmount() const { return amount; }
    virtual void SetAmount(double value) { amount = value; }
    virtual void Setup(Engine::Handle<Template::IdleTemplateGameManager> gm) { gameManager = gm; }
    void Reset() override;
    /// Does nothing while busy. The value is not used.
    virtual void Go(std::optional<float> overrideValue = std::nullopt);
    virtual void Leave();

    // Animation events.
    void OnArrive() { Arrived(); }
    void OnLeave();

    bool IsBusy() const { return busy; }

    /// Heard when the vehicle sets off to leave.
    std::function<void()> RVFinished;

protected:
    void Awake() override;
    virtual void Arrived() = 0;
    virtual void Left() = 0;

    Engine::Handle<Template::IdleTemplateGameManager> gameManager;
    Engine::Handle<Engine::Animator> animator;
    bool busy = false;
    double amount = 0;
};

/// A crate that drops somewhere inside its spawn box, and opens when collected.
class RVCrate : public RVVehicle {
public:
    static void Describe(Base::TypeBuilder<RVCrate>& type);

    void Setup(Engine::Handle<Template::IdleTemplateGameManager> gm) override;
    void Go(std::optional<float> overrideValue = std::nullopt) override;
    void Leave() override;
    /// An animation event.
    void TriggerCollectVFX();

protected:
    void Arrived() override {}
    void Left() override {}

private:
    Engine::Handle<Engine::BoxCollider> spawnBounds;
    Engine::Handle<Engine::GameObject> tapCollider;
};

}  // namespace Game
