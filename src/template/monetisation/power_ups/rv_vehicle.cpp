/*
 * Drives a vehicle through arriving, waiting and leaving with the animator's "go" bool and two
 * animation events. Go marks it busy, OnArrive passes control to the subclass's Arrived, and Leave
 * starts the way out. The vehicle stays busy until OnLeave or Reset. RVCrate adds a random landing
 * place and a tap collider to the same cycle.
 */
#include "template/monetisation/power_ups/rv_vehicle.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/services.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "template/economy/idle_template_game_manager.h"

namespace Game {

void RVVehicle::Describe(Base::TypeBuilder<RVVehicle>& type) {
    type.Extends<VantleBehaviour>().Method("OnArrive", &RVVehicle::OnArrive).Method("OnLeave", &RVVehicle::OnLeave);
}

void RVVehicle::Awake() {
    VantleBehaviour::Awake();
    animator = GetComponentInChildren<Engine::Animator>(Engine::Inactive::Include);
    SetEnabled(false);
    GetGameObject().SetActive(false);
}

void RVVehicle::Go(std::optional<float>) {
    if (busy) return;
    GetGameObject().SetActive(true);
    busy = true;
    if (animator) animator->SetBool("go", true);
}

void RVVehicle::Leave() {
    if (animator) animator->SetBool("go", false);
    // The vehicle is still busy while it drives off, so a plain Go called from inside RVFinished
    // returns without effect.
    if (RVFinished) RVFinished();
}

void RVVehicle::OnLeave() {
    busy = false;
    GetGameObject().SetActive(false);
    // Called last, when busy is already false, so that a subclass can send the vehicle out again
    // from Left.
    Left();
}

void RVVehicle::Reset() {
    SetEnabled(false);
    busy = false;
    GetGameObject().SetActive(false);
    if (animator) {
        animator->SetBool("go", false);
        animator->SetTrigger("reset");
    }
}

void RVCrate::Describe(Base::TypeBuilder<RVCrate>& type) {
    type.Extends<RVVehicle>()
        .Field("spawnBounds", &RVCrate::spawnBounds)
        .Field("tapCollider", &RVCrate::tapCollider)
        .Method("TriggerCollectVFX", &RVCrate::TriggerCollectVFX);
}

void RVCrate::Setup(Engine::Handle<Template::IdleTemplateGameManager> gm) {
    RVVehicle::Setup(gm);
    if (tapCollider) tapCollider->SetActive(false);
}

void RVCrate::Go(std::optional<float> overrideValue) {
    RVVehicle::Go(overrideValue);
    if (!spawnBounds) return;
    const Base::Bounds bounds = spawnBounds->GetBounds();
    auto& random = Engine::Service<Base::Random>();
    // Only x and z are random; the height is fixed at 0. Bounds from (-2, 1, 3) to (4, 5, 9) give
    // an x between -2 and 4 and a z between 3 and 9.
    const float x = random.Range(bounds.GetMin().x, bounds.GetMax().x);
    const float z = random.Range(bounds.GetMin().z, bounds.GetMax().z);
    GetTransform().SetPosition({x, 0, z});
}

void RVCrate::Leave() {
    RVVehicle::Leave();
    if (tapCollider) tapCollider->SetActive(false);
}

void RVCrate::TriggerCollectVFX() {
    if (animator) animator->SetTrigger("opened");
}

}  // namespace Game
