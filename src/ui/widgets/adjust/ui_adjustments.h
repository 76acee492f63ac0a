#pragma once

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/rect_transform.h"
#include "ui/widgets/adjust/anchor_info.h"
#include "ui/widgets/adjust/ui_adjust_component.h"

namespace Quorbit::Ui::UiAdjust {

/// Moves its rectangle's anchored position; the delta's z is not used.
class UiAdjustAnchoredPosition : public UiAdjustVector3 {
public:
    static void Describe(Base::TypeBuilder<UiAdjustAnchoredPosition>& type);

    void CacheUiComponent() override;
    Base::Vec3 GetCurrentUiValue() const override;
    void SetUiValue(const Base::Vec3& value) override;
    void ApplyAdjustDelta(const Base::Vec3& delta) override;

private:
    Engine::Handle<Engine::RectTransform> rectTransform;
};

class UiAdjustLocalPosition : public UiAdjustVector3 {
public:
    static void Describe(Base::TypeBuilder<UiAdjustLocalPosition>& type);

    void CacheUiComponent() override;
    Base::Vec3 GetCurrentUiValue() const override;
    void SetUiValue(const Base::Vec3& value) override;
    void ApplyAdjustDelta(const Base::Vec3& delta) override;

private:
    Engine::Handle<Engine::RectTransform> rectTransform;
};

/// Changes the height of its rectangle's size delta, keeping the width.
class UiAdjustRectHeight : public UiAdjustFloat {
public:
    static void Describe(Base::TypeBuilder<UiAdjustRectHeight>& type);

    void CacheUiComponent() override;
    float GetCurrentUiValue() const override;
    void SetUiValue(const float& value) override;
    void ApplyAdjustDelta(const float& delta) override;

private:
    Engine::Handle<Engine::RectTransform> rectTransform;
};

/// Sets the width-or-height match of the canvas scaler on its object: the entry's value replaces the designed one.
class UiAdjustCanvasScalerWidthHeightMatch : public UiAdjustFloat {
public:
    static void Describe(Base::TypeBuilder<UiAdjustCanvasScalerWidthHeightMatch>& type);

    void CacheUiComponent() override;
    float GetCurrentUiValue() const override;
    void SetUiValue(const float& value) override;
    void ApplyAdjustDelta(const float& delta) override { SetUiValue(delta); }

private:
    Engine::Handle<Engine::CanvasScaler> canvasScaler;
};

/// Moves the corners of its rectangle relative to its anchors.
class UiAdjustUiAnchor : public UiAdjustListOf<AnchorInfo> {
public:
    using AdjustInfoAnchor = Info;

    static void Describe(Base::TypeBuilder<UiAdjustUiAnchor>& type);

    void CacheUiComponent() override;
    AnchorInfo GetCurrentUiValue() const override;
    void SetUiValue(const AnchorInfo& value) override;
    void ApplyAdjustDelta(const AnchorInfo& delta) override;

private:
    Engine::Handle<Engine::RectTransform> rectTransform;
};

/// Applies the corrections of the scene's adjustments at start and whenever the screen turns. On this platform no
/// display asks for corrections, so they apply only when `forceAdjustType` names a display type.
class UiAdjustSceneController : public VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<UiAdjustSceneController>& type);

    static bool DeviceIsIPhoneX();
    /// The adjustments on the active objects of this scene, as they are now.
    void CacheUiAdjustBehaviours();
    void RefreshUiPositions();
    void AdjustUiPositions(UiAdjustDisplayType adjustType, Engine::ScreenOrientation screenOrientation);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    UiAdjustDisplayType forceAdjustType = UiAdjustDisplayType::None;
    Engine::ScreenOrientation lastRecordedScreenOrientation = Engine::ScreenOrientation::Unknown;
    std::vector<Engine::Handle<UiAdjustComponent>> cachedUiAdjustComponents;
};

/// Marks a scene as one that the build takes in; it does nothing while the game runs.
class AddSceneToBuild : public VantleBehaviour {};

}  // namespace Quorbit::Ui::UiAdjust
