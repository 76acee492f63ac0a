/*
 * Places a publisher's prefabs in a scene, keeps one of its views on top of a placeholder, and
 * holds two flags for the outcome of a purchase. The loader works once, on waking. The
 * cross-promotion component creates its canvas in Start and moves the view in every Update once
 * its handles are set. The flags live in one shared IapOutcome, so the static accessors need no
 * object.
 */
#include "services/monetisation/publisher/publisher_hooks.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/services.h"
#include "ui/widgets/rect_transform_extensions.h"

namespace Template::BrakkaHelper {
namespace {

// The run's purchase outcome, false until the publisher's flow records one.
struct IapOutcome {
    bool succeeded = false;
    bool failed = false;
};

}  // namespace

void BrakkaKitLoader::Describe(Base::TypeBuilder<BrakkaKitLoader>& type) {
    type.Extends<Engine::Component>().Field("brakkaKitPrefab", &BrakkaKitLoader::brakkaKitPrefab);
}

void BrakkaKitLoader::Awake() {
    if (brakkaKitPrefab) Engine::Instantiate(brakkaKitPrefab);
    // Runs with or without a prefab, and removes the whole game object, so other components on it
    // go too.
    Engine::Destroy(&GetGameObject());
}

void BrakkaCrossPromo::Describe(Base::TypeBuilder<BrakkaCrossPromo>& type) {
    using Self = BrakkaCrossPromo;
    type.Extends<Engine::Component>()
        .Field("canvas", &Self::canvas)
        .Field("rectTransform", &Self::rectTransform)
        .Field("canvasCrossPromoPrefab", &Self::canvasCrossPromoPrefab)
        .Method("Show", &Self::Show);
}

void BrakkaCrossPromo::Start() {
    // Without a prefab the created handles stay empty, and Update returns at its first check.
    if (!canvasCrossPromoPrefab) return;
    canvasCrossPromo = Engine::Instantiate(canvasCrossPromoPrefab);
    const Engine::GameObject& created = canvasCrossPromo->GetGameObject();
    // The view that moves is the canvas's first child, not the canvas itself.
    if (created.GetChildCount() > 0)
        brakkaCrossPromo =
            Engine::Handle<Engine::Transform>(&created.GetChild(0).GetTransform()).As<Engine::RectTransform>();
}

void BrakkaCrossPromo::Update() {
    if (!rectTransform || !brakkaCrossPromo || !canvasCrossPromo) return;
    namespace Extensions = Quorbit::Ui::RectTransformExtensions;
    // The two rectangles belong to different canvases, so the position passes through screen
    // coordinates. Reading and writing use the placeholder's pivot, so both calls refer to the
    // same relative point.
    const Base::Vec2 pivot = rectTransform->GetPivot();
    const Base::Vec2 position = Extensions::GetScreenPosition(*rectTransform, canvas.Get(), pivot);
    Extensions::SetScreenPosition(*brakkaCrossPromo, canvasCrossPromo.Get(), position, pivot);
}

void BrakkaCrossPromo::Show(bool) {}

bool BrakkaIapHelper::GetSucceeded() {
    return Engine::Shared<IapOutcome>().succeeded;
}

void BrakkaIapHelper::SetSucceeded(bool value) {
    // Leaves the failed flag as it was, so a caller that reuses the outcome must clear the other
    // flag itself.
    Engine::Shared<IapOutcome>().succeeded = value;
}

bool BrakkaIapHelper::GetFailed() {
    return Engine::Shared<IapOutcome>().failed;
}

void BrakkaIapHelper::SetFailed(bool value) {
    Engine::Shared<IapOutcome>().failed = value;
}

}  // namespace Template::BrakkaHelper
