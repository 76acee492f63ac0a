#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "game/world/fwd.h"

namespace Engine {
class ClipPlayer;
class Renderer;
}  // namespace Engine

namespace Game {

/// Shows an amount over whoever has paid it. Setup moves it from its owner to a canvas that all of them share.
class CharacterMoneyCollect : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<CharacterMoneyCollect>& type);

    void Setup(const Engine::Camera& camera);
    /// Nothing shows while the owner is off the screen.
    void CollectMoney(std::string_view amount);
    /// Its owner has gone: it follows, once its animation has played.
    void Retire();

private:
    Engine::Handle<Engine::Renderer> parentRenderer;
    Engine::Handle<Engine::RichText> coins;
    Engine::Handle<Engine::RichText> coinsShadow;
    Engine::Handle<Engine::Transform> coinsEffect;

    Engine::Handle<Engine::ClipPlayer> coinAnimation;
};

}  // namespace Game
