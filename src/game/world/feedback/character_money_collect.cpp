/*
 * Plays a coin animation with the amount where a character has paid. Setup has to run first, since
 * it finds the animation, moves the object to the shared canvas and turns it to the camera. Each
 * CollectMoney then moves it to the owner's renderer and starts the animation afresh. Being no
 * longer below its owner, it does not go when the owner is destroyed, which is why Retire exists.
 */
#include "game/world/feedback/character_money_collect.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/text/rich_text.h"
#include "game/world/feedback/shared_canvas.h"

namespace Game {
namespace {

constexpr const char* collectRootName = "Money Collect";
/// Keeps the effect from flickering into the ground.
constexpr float effectLift = 0.01f;

}  // namespace

void CharacterMoneyCollect::Describe(Base::TypeBuilder<CharacterMoneyCollect>& type) {
    type.Extends<Engine::Component>()
        .Field("parentRenderer", &CharacterMoneyCollect::parentRenderer)
        .Field("coins", &CharacterMoneyCollect::coins)
        .Field("coinsShadow", &CharacterMoneyCollect::coinsShadow)
        .Field("coinsEffect", &CharacterMoneyCollect::coinsEffect);
}

void CharacterMoneyCollect::Setup(const Engine::Camera& camera) {
    const Engine::Handle<Engine::GameObject> root = AcquireSharedCanvas(collectRootName);
    coinAnimation = GetComponentInChildren<Engine::ClipPlayer>(Engine::Inactive::Include);
    if (coinAnimation) coinAnimation->GetGameObject().SetActive(false);
    GetGameObject().SetParent(root, Engine::Keep::WorldPose);
    // The rotation is taken once, here; CollectMoney changes only the position.
    GetTransform().SetRotation(Base::LookRotation(camera.GetTransform().GetForward()));
}

void CharacterMoneyCollect::CollectMoney(std::string_view amount) {
    if (!parentRenderer || !parentRenderer->IsVisible()) return;
    const Base::Vec3 position = parentRenderer->GetTransform().GetPosition();
    GetTransform().SetPosition(position);
    if (coinAnimation) {
        Engine::GameObject& animated = coinAnimation->GetGameObject();
        // A second payment may come while the first is still playing. Switching off and on, then
        // rewinding, makes it start from the beginning again.
        animated.SetActive(false);
        animated.SetActive(true);
        coinAnimation->Rewind();
        coinAnimation->Play();
    }
    if (coins) coins->SetText(amount);
    if (coinsShadow) coinsShadow->SetText(amount);
    // The effect is an object of its own: no handle to it is kept, and Retire does not remove it.
    if (coinsEffect) Engine::Instantiate(coinsEffect, position + Base::Up * effectLift, Base::IdentityRotation);
}

void CharacterMoneyCollect::Retire() {
    // Stays 0 when nothing is playing, so the object is destroyed without a delay.
    float remaining = 0;
    if (coinAnimation && coinAnimation->IsPlaying() && coinAnimation->GetGameObject().IsActiveInHierarchy()) {
        const auto clip = coinAnimation->GetClip();
        const float speed = coinAnimation->GetSpeed();
        if (clip && speed > 0) {
            // A clip of 2 seconds at 0.25 has 1.5 seconds left, or 0.75 at double speed. The check
            // for a positive speed prevents a division by zero, and max keeps a time past 1 from
            // giving a negative delay.
            remaining = std::max(0.0f, (1 - coinAnimation->GetNormalizedTime()) * clip->GetLength() / speed);
        }
    }
    Engine::Destroy(&GetGameObject(), remaining);
}

}  // namespace Game
