#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "framework/utilities/pool/pooled_object.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Template {

class IdleTemplateGameManager;

/// Coins that fly from where the camp earned money to the soft-currency counter. Each coin that arrives moves the
/// counter on and bounces it. A pooled object: it goes back to the pool once its particles are done.
class EarnEffect : public Engine::Component, public IPooledObject {
public:
    /// The amount that each coin reports, and whether to animate the counter.
    using HitAction = std::function<void(double, bool)>;

    static void Describe(Base::TypeBuilder<EarnEffect>& type);

    /// Places the effect on its canvas over the world position.
    void MoveToTarget(Engine::Handle<IdleTemplateGameManager> gameManager, double amount, Base::Vec3 worldPosition,
                      Engine::Handle<Engine::Animator> bounceAnimator, HitAction onParticleHit);

    void Reuse(Engine::Handle<Engine::GameObject> prefab) override;
    void Recycle() override;

    bool IsFlying() const { return flying; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnParticleHit();

    double amount = 0;
    Engine::Handle<Engine::Animator> bounceAnimator;
    HitAction onParticleHit;
    std::vector<Engine::Handle<Engine::ParticleSystem>> particleSystems;
    std::vector<Base::Connection> arrivals;
    /// From being handed out until it has been given back.
    bool flying = false;
};

}  // namespace Template
