/*
 * Runs the progress rings, which sit on one shared canvas and copy their characters' positions in
 * LateUpdate. The first ring to wake sets up the canvas and finds the camera controller, and later
 * rings reuse both through RingRoot. ProgressMeters keeps two lists for its owner: Show takes a
 * ring from the pool or makes one, SetProgress fills those in use, and HideAll puts them back.
 */
#include "game/world/feedback/progress_meter.h"

#include "engine/canvas/image.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/world/camera/drag_camera_controller.h"
#include "game/world/characters/character.h"
#include "game/world/feedback/shared_canvas.h"

namespace Game {
namespace {

constexpr const char* progressRootName = "Progress Meters";

// One instance serves all rings. Each Awake looks up whatever is still empty in it.
struct RingRoot {
    Engine::Handle<Engine::GameObject> root;
    Engine::Handle<DragCameraController> dragCameraController;
};

RingRoot& GetRingRoot() {
    return Engine::Shared<RingRoot>();
}

}  // namespace

void ProgressMeter::Describe(Base::TypeBuilder<ProgressMeter>& type) {
    type.Extends<Engine::Component>()
        .Field("background", &ProgressMeter::background)
        .Field("progressImage", &ProgressMeter::progressImage);
}

void ProgressMeter::Awake() {
    RingRoot& shared = GetRingRoot();
    if (!shared.root) {
        shared.root = AcquireSharedCanvas(progressRootName);
        // Added before this ring moves below the canvas, so that the component is there when the
        // children change.
        shared.root->GetOrAddComponent<ProgressMeterParent>();
    }
    // Read before the move: afterwards the local position is relative to the canvas and no longer
    // the height that the prefab was given.
    height = GetTransform().GetLocalPosition().y;
    GetGameObject().SetParent(shared.root, Engine::Keep::WorldPose);
    if (!shared.dragCameraController) {
        shared.dragCameraController =
            Engine::GetScenes().FindComponent<DragCameraController>(Engine::Inactive::Include);
    }
    if (shared.dragCameraController) {
        shared.dragCameraController->RefreshProgressTimers.Add(this, &ProgressMeter::RefreshRotation);
    }
    RefreshRotation();
    // Overrides the field's initial true, so a new ring stays hidden until SetProgress or
    // SetActive switches it on.
    active = false;
    RefreshActive();
}

void ProgressMeter::OnEnable() {
    if (progressImage) progressImage->SetFillAmount(0);
    RefreshRotation();
}

void ProgressMeter::RefreshRotation() {
    const auto& camera = GetRingRoot().dragCameraController;
    if (!camera) return;
    GetTransform().SetRotation(Base::LookRotation(camera->GetTransform().GetForward()));
}

// The image's fill amount is the only store of the progress, so a ring without an image reports 0.
float ProgressMeter::GetProgress() const {
    return progressImage ? progressImage->GetFillAmount() : 0;
}

// A ring that is not visible takes the value too, but loses it when it is shown, because OnEnable
// empties it.
void ProgressMeter::SetProgress(float value) {
    // Shown first, since being switched on empties the ring.
    if (!active) {
        active = true;
        RefreshActive();
    }
    if (progressImage) progressImage->SetFillAmount(value);
    // Active is true by now, so this only ever switches on a background that was off.
    if (background && background->IsActiveSelf() != active) background->SetActive(active);
}

void ProgressMeter::SetVisible(bool value) {
    visible = value;
    RefreshActive();
}

void ProgressMeter::SetActive(bool value) {
    active = value;
    RefreshActive();
}

void ProgressMeter::SetParentTransform(Engine::Handle<Engine::Transform> value) {
    parentTransform = value;
    // Moves the ring at once instead of leaving it at its old place until the next LateUpdate.
    Follow();
}

void ProgressMeter::Follow() const {
    if (!parentTransform) return;
    // With a height of 2 and an extra offset of 0.5, a character at height 1 has its ring at 3.5.
    GetTransform().SetPosition(parentTransform->GetPosition() + Base::Up * (height + extraOffset));
}

// Before the first ring has woken there is no root; the call then does nothing and is not
// remembered.
void ProgressMeter::ToggleProgressHolder(bool toggle) {
    if (const auto& root = GetRingRoot().root) root->SetActive(toggle);
}

// Builds the set anew from the direct children, so rings that were added and rings that left are
// handled alike.
void ProgressMeterParent::OnTransformChildrenChanged() {
    Base::OrderedSet<Engine::Handle<ProgressMeter>> present;
    for (const auto& child : GetGameObject().GetChildren()) {
        if (const auto ring = child->GetComponent<ProgressMeter>()) present.Add(ring);
    }
    progressMeterSet = std::move(present);
}

void ProgressMeters::Show(Engine::Handle<ProgressMeter> prefab, const Character& character) {
    // Rings destroyed elsewhere leave empty handles, which have to go before the front one is
    // used.
    std::erase_if(progressMetersPool, [](const auto& ring) { return !ring; });
    Engine::Handle<ProgressMeter> ring;
    if (!progressMetersPool.empty()) {
        ring = progressMetersPool.front();
        progressMetersPool.erase(progressMetersPool.begin());
        // HideAll cleared only the visible flag, so this is enough to switch a used ring on again.
        // The prefab is not compared: any pooled ring will do.
        ring->SetVisible(true);
    } else if (prefab) {
        ring = Engine::Instantiate(prefab);
    }
    if (!ring) return;
    ring->SetProgress(0);
    ring->SetParentTransform(&character.GetTransform());
    progressMeters.push_back(ring);
}

void ProgressMeters::SetProgress(float value) const {
    for (const auto& ring : progressMeters) {
        if (ring) ring->SetProgress(value);
    }
}

// The rings go to the back of the pool and Show takes from the front, so the one that has rested
// longest is used first.
void ProgressMeters::HideAll() {
    for (const auto& ring : progressMeters) {
        if (ring) progressMetersPool.push_back(ring);
    }
    progressMeters.clear();
    for (const auto& ring : progressMetersPool) {
        if (ring) ring->SetVisible(false);
    }
}

void ProgressMeters::DestroyAll() {
    for (const auto* rings : {&progressMeters, &progressMetersPool}) {
        for (const auto& ring : *rings) {
            if (ring) Engine::Destroy(&ring->GetGameObject());
        }
    }
    progressMeters.clear();
    progressMetersPool.clear();
}

}  // namespace Game
