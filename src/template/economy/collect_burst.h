#pragma once

#include <functional>

#include "base/enum_names.h"
#include "base/maths.h"
#include "engine/core/component.h"

namespace Engine {
class Animator;
class Camera;
class Canvas;
class ParticleSystem;
}  // namespace Engine

namespace Template {

/// Coins that fly to a currency counter, each handing on its share of an amount as it arrives.
class CollectBurst : public Engine::Component {
public:
    enum class Currency { Soft, Hard, Rosette, EventTicket };
    friend DESCRIBE_ENUM(Currency, Soft, Hard, Rosette, EventTicket)

    using ParticleHit = std::function<void(double share, bool animate)>;

    static void Describe(Base::TypeBuilder<CollectBurst>& type);

    Currency GetCurrencyType() const { return currencyType; }

    /// From the middle of the canvas.
    void Burst(double total, ParticleHit onParticleHit);
    void Burst(double total, Base::Vec2 screenPosition, ParticleHit onParticleHit);
    void Burst(double total, const Engine::Camera& camera, Base::Vec3 worldPosition, ParticleHit onParticleHit);

private:
    Engine::Handle<Engine::Canvas> GetCanvas() const;
    void OnParticleArrived();

    Currency currencyType = Currency::Soft;
    Engine::Handle<Engine::Animator> bounceAnimator;

    /// What has not been handed on yet.
    double amount = 0;
    ParticleHit onParticleHitEvent;
    Engine::Handle<Engine::ParticleSystem> pSystem;
};

}  // namespace Template
