/*
 * Places objects where their data nodes say and reports back to the nodes where the objects are.
 * The main family binds position and rotation in Setup, blends from the default to the bound value
 * by weight on refresh, then publishes the resulting place under an id. Its subclasses supply the
 * conversion to and from the screen, through a canvas for rectangles or a camera for world
 * objects. The smaller populators follow a rectangle, apply an inset, register a rectangle
 * transform, or exchange a position, rotation or rectangle with a node. Later steps rely on the
 * node and target that Setup has checked.
 */
#include "ui/populators/transforms/transform_populators.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "ui/widgets/rect_transform_extensions.h"
#include "ui/widgets/rect_transform_follower.h"

namespace Quorbit::Ui {

namespace {

namespace Screen = RectTransformExtensions;

/// From `from` to `to` by `weight`, clamped; exactly `to` at a weight of 1.
template <class T>
T Blend(const T& from, const T& to, float weight) {
    const float t = std::clamp(weight, 0.0f, 1.0f);
    // Weighting both ends gives exactly `to` at 1, which adding a scaled difference to `from`
    // might miss by rounding. From 10 to 20, a weight of 0.25 gives 7.5 + 5 = 12.5, and a weight
    // of 3 is clamped and gives 20.
    return from * (1.0f - t) + to * t;
}

}  // namespace

void UiBaseTransformPopulator::Describe(Base::TypeBuilder<UiBaseTransformPopulator>& type) {
    using Self = UiBaseTransformPopulator;
    type.Extends<UiPopulatorOf>()
        .Field("ignoreMovement", &Self::ignoreMovement)
        .Field("ignoreRotation", &Self::ignoreRotation)
        .Field("id", &Self::id)
        .Field("scaleCurve", &Self::scaleCurve)
        .Field("lateRefresh", &Self::lateRefresh);
}

float UiBaseTransformPopulator::GetCurrentRotation() const {
    return GetTransform().GetEulerAngles().z;
}

void UiBaseTransformPopulator::SetCurrentRotation(float degrees) {
    // The x and y angles are read and written back as they are, so only the turn about z changes.
    Base::Vec3 angles = GetTransform().GetEulerAngles();
    if (angles.z == degrees) return;
    angles.z = degrees;
    GetTransform().SetEulerAngles(angles);
}

bool UiBaseTransformPopulator::Setup() {
    // The target is checked before binding, because the default getters called below measure it.
    if (!node || !HasTarget()) return false;
    screenPosition = Bind(node->screenPosition, GetDefaultScreenPosition());
    rotation = Bind(node->rotation, GetDefaultRotation());
    return true;
}

void UiBaseTransformPopulator::Shutdown() {
    // Removes the id from the node altogether, whereas OnDisable keeps it there marked as
    // disabled.
    if (node) node->UnregisterInstance(id);
}

void UiBaseTransformPopulator::OnDisable() {
    // It stays known, as switched off.
    if (WasSetup() && node) PublishInstance(false);
    UiPopulatorOf::OnDisable();
}

void UiBaseTransformPopulator::OnAnimate() {
    UpdateDefaults();
}

// Asks the default getters again, so that after an animation step the blend starts from fresh
// values and not from those found at Setup.
void UiBaseTransformPopulator::UpdateDefaults() {
    screenPosition.UpdateDefault(GetDefaultScreenPosition());
    rotation.UpdateDefault(GetDefaultRotation());
}

UpdateState UiBaseTransformPopulator::OnLateUpdate() {
    // RefreshTransform uses the node without a test, so it is skipped once the node is lost. The
    // populator stays registered either way.
    if (!HasLostNode()) RefreshTransform();
    return UpdateState::Updating;
}

void UiBaseTransformPopulator::RegisterForUpdate() {
    UiPopulatorOf::RegisterForUpdate();
    // Passing the field itself means that a populator with lateRefresh off gets no late update.
    SetRegistered(UpdateType::LateUpdate, lateRefresh);
}

void UiBaseTransformPopulator::UnregisterForUpdate() {
    UiPopulatorOf::UnregisterForUpdate();
    // Switched off whatever lateRefresh says, so a field changed in the meantime leaves no
    // registration behind.
    SetRegistered(UpdateType::LateUpdate, false);
}

void UiBaseTransformPopulator::RefreshTransform(bool allowChanges) {
    if (allowChanges) {
        const float weight = GetWeight();
        if (!ignoreRotation) SetCurrentRotation(Blend(rotation.GetDefault(), rotation.GetValue(), weight));
        if (!ignoreMovement) {
            SetCurrentScreenPosition(Blend(screenPosition.GetDefault(), screenPosition.GetValue(), weight));
            if (const Engine::Camera* camera = node->scaleCamera.Get()) {
                // The scale is measured at the bound position itself, not at the blended one.
                const Base::Vec3 point = screenPosition.GetValue();
                const float distance = glm::distance(camera->ScreenToWorldPoint(point),
                                                     camera->ScreenToWorldPoint(point + node->scaleOffset));
                // The further apart in the world the two screen points lie, the smaller the scale:
                // 4 units apart gives 0.25, and with no curve a multiplier of 2 makes that 0.5.
                float scale = 1.0f / distance;
                if (!scaleCurve.IsEmpty()) scale = scaleCurve.Evaluate(scale);
                // Multiplied before the finite test, so that infinity times a multiplier of 0,
                // which is not a number, is caught as well.
                scale *= node->scaleMultiplier;
                // An offset of no length has no size to scale by.
                if (!std::isfinite(scale)) scale = 1.0f;
                GetTransform().SetLocalScale({scale, scale, 1.0f});
            }
        }
    }
    // Published last, so the node receives the place after this refresh has moved the object.
    PublishInstance(true);
}

void UiBaseTransformPopulator::PublishInstance(bool enabled) {
    node->RegisterInstance(id, enabled, GetCurrentScreenPosition(), GetCurrentScreenRectangle(), GetCurrentRotation());
}

void UiTransformPopulator::Describe(Base::TypeBuilder<UiTransformPopulator>& type) {
    using Self = UiTransformPopulator;
    type.Extends<UiBaseTransformPopulator>()
        .Field("moveRectangle", &Self::moveRectangle)
        .Field("canvas", &Self::canvas)
        .Field("forceUpdateCanvases", &Self::forceUpdateCanvases);
}

bool UiTransformPopulator::Setup() {
    // Fetched before the base Setup runs, because the default position it binds is measured from
    // this rectangle.
    rectTransform = Engine::RectTransform::Of(GetGameObject());
    if (!UiBaseTransformPopulator::Setup()) return false;
    // Its own rectangle on the screen, which is what the slot means.
    screenRectangle = Bind(node->screenRectangle, GetDefaultScreenRectangle());
    return true;
}

Base::Vec3 UiTransformPopulator::GetDefaultScreenPosition() const {
    // Pending layout is settled first, or the default could be a place that the object is about to
    // leave.
    Engine::Canvas::ForceUpdateCanvases();
    return GetCurrentScreenPosition();
}

Base::Vec3 UiTransformPopulator::GetCurrentScreenPosition() const {
    return {Screen::GetScreenPosition(*rectTransform, canvas.Get()), 0.0f};
}

void UiTransformPopulator::SetCurrentScreenPosition(Base::Vec3 position) {
    // Only x and y count on a canvas, so z is dropped. A position that already matches is not
    // written again.
    if (Base::Vec2(position) == Screen::GetScreenPosition(*rectTransform, canvas.Get())) return;
    Screen::SetScreenPosition(*rectTransform, canvas.Get(), Base::Vec2(position));
}

Base::Rect UiTransformPopulator::GetCurrentScreenRectangle() const {
    return Screen::GetScreenRectangle(*rectTransform, canvas.Get());
}

void UiTransformPopulator::SetCurrentScreenRectangle(const Base::Rect& rectangle) {
    if (rectangle == GetCurrentScreenRectangle()) return;
    Screen::SetScreenRectangle(*rectTransform, canvas.Get(), rectangle);
}

void UiTransformPopulator::UpdateDefaults() {
    UiBaseTransformPopulator::UpdateDefaults();
    screenRectangle.UpdateDefault(GetDefaultScreenRectangle());
}

void UiTransformPopulator::RefreshTransform() {
    if (UsesPosition() && forceUpdateCanvases) Engine::Canvas::ForceUpdateCanvases();
    if (moveRectangle && !ignoreMovement) SetCurrentScreenRectangle(screenRectangle.GetValue());
    // When the rectangle is what gets moved, the base must not place the object a second time. It
    // then only publishes, so rotation and camera scale are not applied either.
    UiBaseTransformPopulator::RefreshTransform(!moveRectangle);
}

void Ui3dTransformPopulator::Describe(Base::TypeBuilder<Ui3dTransformPopulator>& type) {
    type.Extends<UiBaseTransformPopulator>().Field("ui3dCamera", &Ui3dTransformPopulator::ui3dCamera, Base::Required);
}

// The camera may go first when a scene is torn down.
Base::Vec3 Ui3dTransformPopulator::GetCurrentScreenPosition() const {
    const Base::Vec3 position = GetTransform().GetPosition();
    return ui3dCamera ? ui3dCamera->WorldToScreenPoint(position) : position;
}

void Ui3dTransformPopulator::SetCurrentScreenPosition(Base::Vec3 position) {
    // The whole point goes to the camera, z included, unlike the canvas version.
    if (ui3dCamera) GetTransform().SetPosition(ui3dCamera->ScreenToWorldPoint(position));
}

void UiRectTransformPopulator::Describe(Base::TypeBuilder<UiRectTransformPopulator>& type) {
    type.Extends<UiPopulatorOf>().Field("id", &UiRectTransformPopulator::id);
}

bool UiRectTransformPopulator::Setup() {
    const Engine::Handle<Engine::RectTransform> own = Engine::RectTransform::Of(GetGameObject());
    // An empty id is refused, since the id is what the node registers the rectangle under.
    if (!node || id.empty() || !own) return false;
    // The node receives the handle itself, not a measured place.
    node->RegisterInstance(own, id);
    return true;
}

void UiRectTransformFollowerPopulator::Describe(Base::TypeBuilder<UiRectTransformFollowerPopulator>& type) {
    type.Extends<UiWidgetPopulatorOf>().Field("follower", &UiRectTransformFollowerPopulator::widget, Base::Required);
}

void UiRectTransformFollowerPopulator::Refresh() {
    const bool hasRectangle = node->HasRectangle();
    // Without a rectangle the follower is switched off and keeps the last one it was given.
    widget->SetEnabled(hasRectangle);
    if (hasRectangle) widget->SetRectangle(node->GetRectangle());
}

void UiTransformInsetPopulator::Describe(Base::TypeBuilder<UiTransformInsetPopulator>& type) {
    type.Extends<UiPopulatorOf>();
}

bool UiTransformInsetPopulator::Setup() {
    const Engine::RectTransform* own = Engine::RectTransform::Of(GetGameObject());
    if (!node || !own) return false;
    // The object's present inset is the default, so an unassigned slot keeps its designed margins.
    inset = Bind(node->inset, RectTransformInset(*own));
    return true;
}

void UiTransformInsetPopulator::Refresh() {
    // Setup fails without a rectangle transform, so the result is used here without a test.
    Engine::RectTransform& own = *Engine::RectTransform::Of(GetGameObject());
    // Offsets are measured from the anchors, so the anchors are stretched over the parent first.
    // In a parent of 800 by 600, offsets of (10, 20) and (-10, -20) then leave 780 by 560.
    own.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    own.SetPivot({0.5f, 0.5f});
    own.SetOffsetMin(inset.GetValue().GetOffsetMinimum());
    own.SetOffsetMax(inset.GetValue().GetOffsetMaximum());
}

template <class Node>
bool UiScreenPositionPopulatorOf<Node>::Setup() {
    if (!this->node) return false;
    auto& slot = this->node->screenPosition;
    // The slot is this populator's from now on, so the object stays where it is until someone moves it.
    const Base::Vec3 start = slot.IsAssigned() ? slot.GetValue() : this->GetTransform().GetPosition();
    // An assigned slot wins over the object's own place. An unassigned one is filled from the
    // object, so the first Refresh does not make it jump.
    slot.SetValue(start);
    screenPosition = this->Bind(slot, start);
    return true;
}

template <class Node>
void UiScreenPositionPopulatorOf<Node>::Refresh() {
    this->GetTransform().SetPosition(screenPosition.GetValue());
}

template <class Node>
void UiScreenPositionPopulatorOf<Node>::OnRectTransformDimensionsChange() {
    // This can arrive before Setup, hence the test. Writing the new position to the node keeps the
    // next Refresh from putting the old one back.
    if (this->WasSetup() && this->node) this->node->screenPosition.SetValue(this->GetTransform().GetPosition());
}

template class UiScreenPositionPopulatorOf<UiDataStorageNodeScreenPosition>;
template class UiScreenPositionPopulatorOf<UiDataStorageNodeScreenPositionAndRotation>;

void UiScreenPositionPopulator::Describe(Base::TypeBuilder<UiScreenPositionPopulator>& type) {
    type.Extends<UiPopulatorOf>();
}

void UiScreenPositionAndRotationPopulator::Describe(Base::TypeBuilder<UiScreenPositionAndRotationPopulator>& type) {
    type.Extends<UiPopulatorOf>();
}

bool UiScreenPositionAndRotationPopulator::Setup() {
    // The base has to succeed first, as it makes the node check that the rotation lines rely on.
    if (!UiScreenPositionPopulatorOf::Setup()) return false;
    const float start = node->rotation.IsAssigned() ? node->rotation.GetValue() : GetTransform().GetEulerAngles().z;
    node->rotation.SetValue(start);
    rotation = Bind(node->rotation, start);
    return true;
}

void UiScreenPositionAndRotationPopulator::Refresh() {
    GetTransform().SetPosition(screenPosition.GetValue());
    // Replaces the whole rotation, so x and y become 0, where SetCurrentRotation would keep them.
    GetTransform().SetRotation(Base::FromEuler({0.0f, 0.0f, rotation.GetValue()}));
}

void UiScreenRectanglePopulator::Describe(Base::TypeBuilder<UiScreenRectanglePopulator>& type) {
    type.Extends<UiPopulatorOf>().Field("canvas", &UiScreenRectanglePopulator::canvas);
}

bool UiScreenRectanglePopulator::Setup() {
    // Nothing is bound, because the rectangle flows one way, from the object to the node, on each
    // Refresh.
    return node && Engine::RectTransform::Of(GetGameObject());
}

void UiScreenRectanglePopulator::Refresh() {
    node->screenRectangle.SetValue(
        Screen::GetScreenRectangle(*Engine::RectTransform::Of(GetGameObject()), canvas.Get()));
}

}  // namespace Quorbit::Ui
