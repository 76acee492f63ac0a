#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "framework/utilities/pool/pooled_object.h"
#include "game/world/fwd.h"

namespace Game {

/// A pooled label with an amount. It returns to the pool once its animation has played.
class CoinsPopUp : public Engine::Component, public Template::IPooledObject {
public:
    static void Describe(Base::TypeBuilder<CoinsPopUp>& type);

    void ShowMoneyEarned(std::string_view amount, Base::Quat rotation);
    void Reuse(Engine::Handle<Engine::GameObject>) override {}
    void Recycle() override;

private:
    Engine::Routine RecycleWhenPlayed();
    bool IsAnimating() const;

    Engine::Handle<Engine::RichText> text;
};

/// Shows a CoinsPopUp above whatever has just been paid for.
class CashUIFeedback : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<CashUIFeedback>& type);

protected:
    void Start() override;

private:
    void OnProcessProduct(int count, double value, Engine::Handle<Engine::Object> reference);

    Engine::Handle<CoinsPopUp> coins;
    Engine::Handle<Engine::Camera> cam;

    Engine::Handle<IdleGameManager> idleGameManager;
};

}  // namespace Game
