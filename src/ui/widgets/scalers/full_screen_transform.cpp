/*
 * Rewrites its rectangle's anchors, pivot, position, size, rotation and scale from the root canvas
 * at every update, so changes made to them elsewhere do not last.
 */
#include "ui/widgets/scalers/full_screen_transform.h"

#include "engine/canvas/rect_transform.h"

namespace Quorbit::Ui {

void FullScreenTransform::Describe(Base::TypeBuilder<FullScreenTransform>& type) {
    type.Extends<Engine::UiBehaviour>().Field("canvas", &FullScreenTransform::canvas);
}

Engine::RectTransform* FullScreenTransform::GetParentRectTransform() const {
    return GetRectTransform().GetParentRect();
}

void FullScreenTransform::Adjust() {
    const Engine::Canvas* root = GetRootCanvas();
    if (!root || !IsActiveAndEnabled()) return;

    const Base::Vec2 pixels = root->GetPixelRect().GetSize();
    const Base::Vec2 centre{0.5f};
    Engine::RectTransform& rect = GetRectTransform();
    // With both anchors on one point, the size delta is the whole size.
    rect.SetAnchors(centre, centre);
    rect.SetPivot(centre);
    rect.SetPosition({pixels * centre, 0.0f});
    // Pixels become canvas units: 1920 by 1080 at a scale factor of 1.5 gives 1280 by 720.
    rect.SetSizeDelta(pixels / root->GetScaleFactor());
    rect.SetRotation(Base::IdentityRotation);

    const Engine::Handle<Engine::GameObject> parent = GetGameObject().GetParent();
    const Base::Vec3 parentScale = parent ? parent->GetTransform().GetLossyScale() : Base::One;
    // No scale can undo a parent that is scaled to nothing.
    const Base::Vec3 divisor = glm::mix(parentScale, Base::One, glm::equal(parentScale, Base::Zero));
    // Under a parent scaled by 2, a root scale of 1.5 gives 0.75 here, which multiplies back to
    // 1.5.
    rect.SetLocalScale(root->GetTransform().GetLocalScale() / divisor);
}

}  // namespace Quorbit::Ui
