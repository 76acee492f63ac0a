/*
 * Reads and writes one layout value for each kind of adjustment and decides when the corrections
 * run. An adjustment finds its target in CacheUiComponent, and the base class then records the
 * designed value through GetCurrentUiValue. Each later AdjustUi puts that value back with
 * SetUiValue before ApplyAdjustDelta may change it. The scene controller gathers the enabled
 * adjustments once in Awake, corrects them in Start, and does so again from Update when the screen
 * orientation differs from the last one recorded.
 */
#include "ui/widgets/adjust/ui_adjustments.h"

#include "engine/core/scene.h"
#include "framework/utilities/device/device_helper.h"

namespace Quorbit::Ui::UiAdjust {
namespace {

Engine::ScreenOrientation CurrentOrientation() {
    return Engine::Service<Engine::Screen>().GetOrientation();
}

}  // namespace

void UiAdjustAnchoredPosition::Describe(Base::TypeBuilder<UiAdjustAnchoredPosition>& type) {
    DescribeList(type.Extends<VantleBehaviour>());
}

void UiAdjustAnchoredPosition::CacheUiComponent() {
    rectTransform = Engine::RectTransform::Of(GetGameObject());
}

// The base class works with three components, so z is filled with 0; SetUiValue and
// ApplyAdjustDelta ignore it.
Base::Vec3 UiAdjustAnchoredPosition::GetCurrentUiValue() const {
    const Base::Vec2 position = rectTransform->GetAnchoredPosition();
    return {position.x, position.y, 0.0f};
}

void UiAdjustAnchoredPosition::SetUiValue(const Base::Vec3& value) {
    rectTransform->SetAnchoredPosition({value.x, value.y});
}

// Adds to the position as it is now, which AdjustUi has just reset to the designed one. A designed
// (10, 20) with a delta of (0, -30, 5) gives (10, -10).
void UiAdjustAnchoredPosition::ApplyAdjustDelta(const Base::Vec3& delta) {
    rectTransform->SetAnchoredPosition(rectTransform->GetAnchoredPosition() + Base::Vec2(delta.x, delta.y));
}

void UiAdjustLocalPosition::Describe(Base::TypeBuilder<UiAdjustLocalPosition>& type) {
    DescribeList(type.Extends<VantleBehaviour>());
}

void UiAdjustLocalPosition::CacheUiComponent() {
    rectTransform = Engine::RectTransform::Of(GetGameObject());
}

Base::Vec3 UiAdjustLocalPosition::GetCurrentUiValue() const {
    return rectTransform->GetLocalPosition();
}

void UiAdjustLocalPosition::SetUiValue(const Base::Vec3& value) {
    rectTransform->SetLocalPosition(value);
}

void UiAdjustLocalPosition::ApplyAdjustDelta(const Base::Vec3& delta) {
    rectTransform->SetLocalPosition(rectTransform->GetLocalPosition() + delta);
}

void UiAdjustRectHeight::Describe(Base::TypeBuilder<UiAdjustRectHeight>& type) {
    DescribeList(type.Extends<VantleBehaviour>());
}

void UiAdjustRectHeight::CacheUiComponent() {
    rectTransform = Engine::RectTransform::Of(GetGameObject());
}

float UiAdjustRectHeight::GetCurrentUiValue() const {
    return rectTransform->GetSizeDelta().y;
}

// The size delta is written as a pair, so the present width is read and passed back with the new
// height.
void UiAdjustRectHeight::SetUiValue(const float& value) {
    rectTransform->SetSizeDelta({rectTransform->GetSizeDelta().x, value});
}

void UiAdjustRectHeight::ApplyAdjustDelta(const float& delta) {
    SetUiValue(GetCurrentUiValue() + delta);
}

void UiAdjustCanvasScalerWidthHeightMatch::Describe(Base::TypeBuilder<UiAdjustCanvasScalerWidthHeightMatch>& type) {
    DescribeList(type.Extends<VantleBehaviour>());
}

void UiAdjustCanvasScalerWidthHeightMatch::CacheUiComponent() {
    canvasScaler = GetGameObject().GetComponent<Engine::CanvasScaler>();
}

float UiAdjustCanvasScalerWidthHeightMatch::GetCurrentUiValue() const {
    return canvasScaler->GetMatchWidthOrHeight();
}

void UiAdjustCanvasScalerWidthHeightMatch::SetUiValue(const float& value) {
    canvasScaler->SetMatchWidthOrHeight(value);
}

void UiAdjustUiAnchor::Describe(Base::TypeBuilder<UiAdjustUiAnchor>& type) {
    DescribeList(type.Extends<VantleBehaviour>());
}

void UiAdjustUiAnchor::CacheUiComponent() {
    rectTransform = Engine::RectTransform::Of(GetGameObject());
}

AnchorInfo UiAdjustUiAnchor::GetCurrentUiValue() const {
    return AnchorInfo(*rectTransform);
}

void UiAdjustUiAnchor::SetUiValue(const AnchorInfo& value) {
    value.ApplyTo(*rectTransform);
}

// Adds the delta edge by edge to what the rectangle holds now, so an edge whose delta is 0 stays
// where the design put it.
void UiAdjustUiAnchor::ApplyAdjustDelta(const AnchorInfo& delta) {
    const AnchorInfo current(*rectTransform);
    AnchorInfo(current.left + delta.left, current.right + delta.right, current.top + delta.top,
               current.bottom + delta.bottom)
        .ApplyTo(*rectTransform);
}

void UiAdjustSceneController::Describe(Base::TypeBuilder<UiAdjustSceneController>& type) {
    type.Extends<VantleBehaviour>().Field("forceAdjustType", &UiAdjustSceneController::forceAdjustType);
}

bool UiAdjustSceneController::DeviceIsIPhoneX() {
    return Helper::DeviceHelper::IsIPhoneX();
}

// The orientation is recorded here so that the first Update does not repeat the work of Start.
// Correcting waits for Start because the adjustments record their designed values in their own
// Awake, and a correction made before that would be undone to a default value.
void UiAdjustSceneController::Awake() {
    VantleBehaviour::Awake();
    lastRecordedScreenOrientation = CurrentOrientation();
    CacheUiAdjustBehaviours();
}

void UiAdjustSceneController::Start() {
    VantleBehaviour::Start();
    RefreshUiPositions();
}

void UiAdjustSceneController::Update() {
    VantleBehaviour::Update();
    const Engine::ScreenOrientation orientation = CurrentOrientation();
    // Without a turn the frame ends here, so the adjustments are not rewritten every frame.
    if (orientation == lastRecordedScreenOrientation) return;
    RefreshUiPositions();
    lastRecordedScreenOrientation = orientation;
}

// Clearing first keeps a repeated call from listing a component twice. The list is a snapshot: an
// adjustment enabled or created later is not corrected until this runs again.
void UiAdjustSceneController::CacheUiAdjustBehaviours() {
    cachedUiAdjustComponents.clear();
    for (const Engine::Handle<Engine::GameObject>& root : GetGameObject().GetScene()->GetRoots())
        for (const Engine::Handle<UiAdjustComponent>& component : root->GetComponentsInChildren<UiAdjustComponent>())
            if (component->IsEnabled()) cachedUiAdjustComponents.push_back(component);
}

void UiAdjustSceneController::RefreshUiPositions() {
    // A forced type wins over the device check. With None forced and no matching device, the
    // method returns before it touches any component, so the layout stays as it is.
    UiAdjustDisplayType displayType = forceAdjustType;
    if (displayType == UiAdjustDisplayType::None) {
        if (!DeviceIsIPhoneX()) return;
        displayType = UiAdjustDisplayType::iPhoneX;
    }
    AdjustUiPositions(displayType, CurrentOrientation());
}

// Calls every listed adjustment, even one without an entry for this orientation, because AdjustUi
// also puts the designed value back. An adjustment with an entry for landscape only thus loses
// that correction when the screen turns to portrait. Empty handles are skipped.
void UiAdjustSceneController::AdjustUiPositions(UiAdjustDisplayType adjustType,
                                                Engine::ScreenOrientation screenOrientation) {
    for (const Engine::Handle<UiAdjustComponent>& component : cachedUiAdjustComponents)
        if (component) component->AdjustUi(adjustType, screenOrientation);
}

}  // namespace Quorbit::Ui::UiAdjust
