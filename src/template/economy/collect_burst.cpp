/*
 * Plays a burst of particles and hands out a total in shares as they arrive. Each Burst adds to
 * the amount still owed, moves the effect into place and restarts it; each arrival takes a share
 * off and passes it to the callback one frame later.
 */
#include "template/economy/collect_burst.h"

#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"

namespace Template {
namespace {

// The parameters are taken by value because the routine resumes after its caller has returned.
Engine::Routine HandOnNextFrame(CollectBurst::ParticleHit onParticleHit, double share) {
    co_await Engine::NextFrame();
    if (onParticleHit) onParticleHit(share, false);
}

}  // namespace

void CollectBurst::Describe(Base::TypeBuilder<CollectBurst>& type) {
    type.Extends<Engine::Component>()
        .Field("currencyType", &CollectBurst::currencyType)
        .Field("bounceAnimator", &CollectBurst::bounceAnimator);
}

void CollectBurst::Burst(double total, ParticleHit onParticleHit) {
    Burst(total, GetCanvas()->GetPixelRect().GetCenter(), std::move(onParticleHit));
}

void CollectBurst::Burst(double total, const Engine::Camera& camera, Base::Vec3 worldPosition,
                         ParticleHit onParticleHit) {
    Burst(total, Base::Vec2(camera.WorldToScreenPoint(worldPosition)), std::move(onParticleHit));
}

void CollectBurst::Burst(double total, Base::Vec2 screenPosition, ParticleHit onParticleHit) {
    // Coins that are still flying are about to vanish, so the new ones carry their shares too.
    amount += total;
    // Shares left from an earlier burst go to this new callback as well.
    onParticleHitEvent = std::move(onParticleHit);
    if (!pSystem) {
        pSystem = GetComponentInChildren<Engine::ParticleSystem>(Engine::Inactive::Include);
        // Subscribed only when the system is first found; doing so on every burst would handle
        // each arrival several times.
        pSystem->ParticleArrived.Add(this, &CollectBurst::OnParticleArrived);
    }
    // Converts pixels to canvas units: at a scale factor of 2, pixel 960 becomes 480.
    GetComponent<Engine::RectTransform>()->SetAnchoredPosition(screenPosition / GetCanvas()->GetScaleFactor());

    // Particles start again whenever they are enabled.
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
}

Engine::Handle<Engine::Canvas> CollectBurst::GetCanvas() const {
    return GetComponentInParent<Engine::Canvas>(Engine::Inactive::Include);
}

void CollectBurst::OnParticleArrived() {
    if (bounceAnimator) bounceAnimator->SetTrigger("go");

    // With 100 owed and a count of 4 the share is 25; then 75 at a count of 3 gives 25 again. A
    // count of 1 or 0 pays out all that is left.
    const double share = amount / std::max(pSystem->GetParticleCount(), 1);
    amount -= share;
    // On the canvas, as the last particle may switch this object off.
    GetCanvas()->StartRoutine(HandOnNextFrame(onParticleHitEvent, share));
}

}  // namespace Template
