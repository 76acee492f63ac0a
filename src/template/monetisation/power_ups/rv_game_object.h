#pragma once

#include "base/event.h"
#include "framework/data/balance/idle_store_rows.h"
#include "framework/runtime/objects/vantle_behaviour.h"

namespace Engine {
class Animator;
}

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

/// An object in the world that carries the offer of one power-up: it appears with an animation and can be tapped.
class RVGameObject : public Quorbit::VantleBehaviour {
public:
    using Type = Template::MetaDataStorageIdleRewardedVideo::Type;

    static void Describe(Base::TypeBuilder<RVGameObject>& type);

    virtual double GetAmount() const { return amount; }
    virtual void SetAmount(double value) { amount = value; }
    /// Switches the object off until it is asked to appear.
    virtual void Setup(Engine::Handle<Template::IdleTemplateGameManager> gm);
    void Reset() override;
    /// Does nothing while busy.
    virtual void Appear();
    virtual void OnAppear();
    virtual void Disappear();
    virtual void OnDisappear();
    /// Shows the effect of a running power-up.
    virtual void Activate();

    // The ends of the appear and leave animations.
    void OnAppearAnimationEvent() { OnAppear(); }
    void OnDisappearAnimationEvent();

    Type GetType() const { return type; }
    bool IsBusy() const { return busy; }
    bool GetOfferAfterArrived() const { return offerAfterArrived; }
    Engine::Handle<Engine::GameObject> GetActivateVFX() const { return activateVFX; }

    Base::Event<Engine::Handle<RVGameObject>> OnIntroAnimDone;
    Base::Event<Engine::Handle<RVGameObject>> OnOutroAnimDone;

private:
    Engine::Handle<Engine::GameObject> activateVFX;
    bool offerAfterArrived = false;
    Engine::Handle<Template::IdleTemplateGameManager> gameManager;
    Engine::Handle<Engine::Animator> animator;
    Type type = Type::GoldReward;
    bool busy = false;
    double amount = 0;
};

}  // namespace Game
