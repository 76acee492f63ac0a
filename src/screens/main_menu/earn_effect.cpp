/*
 * Runs one burst of coin particles over a canvas and reports each arrival to a callback. Reuse
 * marks the effect as flying, MoveToTarget gives it its place, amount and callback, and Update
 * hands it back to the pool when no particle system is playing. Recycle then drops what belonged
 * to that flight.
 */
#include "screens/main_menu/earn_effect.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "framework/utilities/pool/pool.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {

void EarnEffect::Describe(Base::TypeBuilder<EarnEffect>& type) {
    type.Extends<Engine::Component>();
}

void EarnEffect::Awake() {
    // Inactive children are included, so systems that are switched off at this moment are still
    // listened to and watched by Update.
    particleSystems = GetGameObject().GetComponentsInChildren<Engine::ParticleSystem>(Engine::Inactive::Include);
    for (const auto& system : particleSystems) {
        arrivals.push_back(system->ParticleArrived.Connect([this] { OnParticleHit(); }));
    }
}

void EarnEffect::MoveToTarget(Engine::Handle<IdleTemplateGameManager> gameManager, double hitAmount,
                              Base::Vec3 worldPosition, Engine::Handle<Engine::Animator> animator, HitAction onHit) {
    amount = hitAmount;
    bounceAnimator = animator;
    onParticleHit = std::move(onHit);

    // Without a main camera the position is taken as already being in screen units.
    Base::Vec3 point =
        gameManager->GetMainCam() ? gameManager->GetMainCam()->WorldToScreenPoint(worldPosition) : worldPosition;
    const auto parent = GetGameObject().GetParent();
    const auto canvas = parent ? parent->GetComponent<Engine::Canvas>() : nullptr;
    if (canvas) {
        // Screen pixels become canvas units: at a scale factor of 2, a point at x 1200 is anchored
        // at x 600.
        const float scale = canvas->GetScaleFactor();
        point.x /= scale;
        point.y /= scale;
    }
    auto& transform = GetTransform();
    if (auto* rect = Engine::RectTransform::Of(GetGameObject())) rect->SetAnchoredPosition({point.x, point.y});
    transform.SetLocalRotation(Base::IdentityRotation);
    transform.SetLocalScale(Base::Vec3(1.0f));
}

// Runs once per arriving particle and reports the full amount each time, so five arrivals with an
// amount of 20 report 100 in all.
void EarnEffect::OnParticleHit() {
    if (onParticleHit) onParticleHit(amount, true);
    if (bounceAnimator) bounceAnimator->SetTrigger("go");
}

void EarnEffect::Reuse(Engine::Handle<Engine::GameObject>) {
    flying = true;
}

void EarnEffect::Update() {
    if (!flying) return;
    for (const auto& system : particleSystems) {
        // One system still playing keeps the whole effect out; handles that have become empty do
        // not hold it up.
        if (system && system->IsPlaying()) return;
    }
    // Given back once only: Recycle clears the flag before anything could see the effect done again.
    Pool::Recycle(this);
}

void EarnEffect::Recycle() {
    flying = false;
    // Clearing the callback also releases whatever it captured, and an arrival after this point
    // does nothing.
    onParticleHit = {};
    bounceAnimator = nullptr;
    // Switched off, so that the next Reuse switches it on and its particles play again.
    GetGameObject().SetActive(false);
}

}  // namespace Template
