#pragma once

#include <string>

#include "base/curve.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphic.h"
#include "engine/render/mesh_renderer.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/populators/ui_widget_populator.h"

namespace Quorbit::Ui {

/// Shows an animate node's timeline on a widget, and tells the node how long the animation is, so that the node plays
/// it at the right speed. It can hide its object while the timeline rests in one state.
class UiAnimatePopulator : public UiPopulatorOf<UiDataStorageNodeAnimate> {
public:
    using State = UiDataStorageNodeAnimate::State;

    static void Describe(Base::TypeBuilder<UiAnimatePopulator>& type);

    /// The length of the animation, in seconds.
    virtual float GetTotalAnimationTime() const = 0;
    /// 0 at the start, 1 at the end, and the running time between.
    float GetNormalizedPlaybackTime() const;
    void Refresh() override;

    BooleanValue allowDisableGameObjectState;

protected:
    bool Setup() override;
    void Shutdown() override { stateHasChanged = {}; }
    void OnEnable() override;
    UpdateState OnUpdate() override;

    /// Shows the timeline as it is now.
    virtual void RefreshAnimate() = 0;
    virtual void Initialise();
    virtual void StateHasChangedListener(bool inconsequential);

    void HandOverLength();
    /// Only while it may: shows its object unless the node is in the state that hides it.
    void UpdateVisibility();

private:
    bool allowDisableGameObjectOnState = false;
    State disableGameObjectState = State::Start;
    Base::Connection stateHasChanged;
};

/// Shows the timeline through a curve of the same length.
class UiAnimatePopulatorCurve : public UiAnimatePopulator {
public:
    static void Describe(Base::TypeBuilder<UiAnimatePopulatorCurve>& type);

    /// The time of the curve's last key.
    float GetTotalAnimationTime() const override { return curve.GetEndTime(); }

protected:
    bool Setup() override;
    float GetCurveValue() const { return curve.Evaluate(GetNormalizedPlaybackTime() * GetTotalAnimationTime()); }

private:
    Base::Curve curve;
};

/// Fades a graphic or a canvas group, or both, by the curve.
class UiAnimatePopulatorAlpha : public UiAnimatePopulatorCurve {
public:
    static void Describe(Base::TypeBuilder<UiAnimatePopulatorAlpha>& type);

protected:
    void RefreshAnimate() override;

private:
    /// Faded through its tint, which leaves its mesh as it is.
    Engine::Handle<Engine::Graphic> canvasRenderer;
    Engine::Handle<Engine::CanvasGroup> canvasGroup;
};

/// Scales its object from nothing up to its designed scale; the curve counts from 0 to 1, and no further.
class UiAnimatePopulatorScale : public UiAnimatePopulatorCurve {
protected:
    void Initialise() override;
    void RefreshAnimate() override;

private:
    Base::Vec3 initialScale{1.0f};
};

/// Drives a float of a graphic's material by the curve, on a copy that it owns, so that other widgets keep theirs.
class UiAnimatePopulatorShaderFloatProperty : public UiAnimatePopulatorCurve {
public:
    static void Describe(Base::TypeBuilder<UiAnimatePopulatorShaderFloatProperty>& type);

    Engine::Handle<Engine::Material> GetMaterialCopy() const { return material; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void RefreshAnimate() override;

private:
    Engine::Handle<Engine::Graphic> maskableGraphic;
    Engine::Handle<Engine::Material> material;
    std::string shaderPropertyName;
};

/// Drives a float of a mesh's own material by the curve.
class Ui3dAnimatePopulatorShaderFloatProperty : public UiAnimatePopulatorCurve {
public:
    static void Describe(Base::TypeBuilder<Ui3dAnimatePopulatorShaderFloatProperty>& type);

protected:
    bool Setup() override;
    void RefreshAnimate() override;

private:
    Engine::Handle<Engine::MeshRenderer> meshRenderer;
    std::string shaderPropertyName;
};

/// Poses its object from one clip at the timeline's time. It never lets the clip play by itself, and leaves a
/// timeline at rest alone once it has shown it.
class UiAnimatePopulatorSingleClip : public UiAnimatePopulator {
public:
    static void Describe(Base::TypeBuilder<UiAnimatePopulatorSingleClip>& type);

    float GetTotalAnimationTime() const override;
    void AddClip(Engine::Handle<Engine::AnimationClip> clip, const std::string& animationName);
    /// Shows that clip from now on, at its own length.
    void SetClip(Engine::Handle<Engine::AnimationClip> clip);
    std::string GetClipName() const;

protected:
    bool Setup() override;
    void OnEnable() override;
    void RefreshAnimate() override;
    void StateHasChangedListener(bool inconsequential) override;

private:
    Engine::Handle<Engine::ClipPlayer> cachedAnimation;
    bool skipAnimationUpdate = false;
    bool hasCalledSetup = false;
};

}  // namespace Quorbit::Ui
