/*
 * Applies a node's animation progress to an alpha, a scale, a shader float or the pose of a clip.
 * Setup connects the populator to the node, hands the node the animation's length and draws the
 * first frame; OnEnable and OnUpdate then repeat the last two steps. The node holds the playback
 * time and state, and derived classes turn them into something visible in RefreshAnimate. State
 * changes arrive by event and can switch the game object off or on.
 */
#include "ui/populators/animation/ui_animate_populator.h"

#include <algorithm>

#include "engine/animation/animation_clip.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"

namespace Quorbit::Ui {

void UiAnimatePopulator::Describe(Base::TypeBuilder<UiAnimatePopulator>& type) {
    using Self = UiAnimatePopulator;
    type.Extends<UiPopulatorOf>()
        .Field("allowDisableGameObjectOnState", &Self::allowDisableGameObjectOnState)
        .Field("disableGameObjectState", &Self::disableGameObjectState);
}

float UiAnimatePopulator::GetNormalizedPlaybackTime() const {
    return node ? node->GetNormalizedPlaybackTime() : 0.0f;
}

bool UiAnimatePopulator::Setup() {
    if (!node) return false;
    // Comes first because a derived class may take in its starting values here, as
    // UiAnimatePopulatorScale does, before RefreshAnimate overwrites them.
    Initialise();
    HandOverLength();
    RefreshAnimate();
    return true;
}

void UiAnimatePopulator::Initialise() {
    allowDisableGameObjectState = Bind(node->allowDisableGameObjectState, allowDisableGameObjectOnState);
    // The listener tests a handle at each raise instead of using a bare this, which the node's
    // event could outlive.
    stateHasChanged =
        node->stateHasChangedEvent.Connect([self = Engine::Handle<UiAnimatePopulator>(this)](bool inconsequential) {
            if (self) self->StateHasChangedListener(inconsequential);
        });
}

void UiAnimatePopulator::StateHasChangedListener(bool inconsequential) {
    if (!inconsequential) UpdateVisibility();
}

void UiAnimatePopulator::OnEnable() {
    UiPopulatorOf::OnEnable();
    if (!WasSetup() || HasLostNode()) return;
    HandOverLength();
    RefreshAnimate();
}

UpdateState UiAnimatePopulator::OnUpdate() {
    const UpdateState state = UiPopulatorOf::OnUpdate();
    if (!HasLostNode()) {
        // Repeated at each update, so a length that has changed reaches the node before the frame
        // is drawn.
        HandOverLength();
        RefreshAnimate();
    }
    return state;
}

void UiAnimatePopulator::Refresh() {
    const bool allowed = allowDisableGameObjectState.GetValue();
    if (allowed == allowDisableGameObjectOnState) return;
    allowDisableGameObjectOnState = allowed;
    // When the permission has just turned false, this returns early and the game object keeps its
    // present active state.
    UpdateVisibility();
}

void UiAnimatePopulator::HandOverLength() {
    if (node) node->SetAnimationTimeValues(GetTotalAnimationTime());
}

void UiAnimatePopulator::UpdateVisibility() {
    if (!allowDisableGameObjectOnState || !node) return;
    // With disableGameObjectState at End, reaching End hides the object, and a change back to
    // Start shows it again.
    GetGameObject().SetActive(node->GetAnimateState() != disableGameObjectState);
}

void UiAnimatePopulatorCurve::Describe(Base::TypeBuilder<UiAnimatePopulatorCurve>& type) {
    type.Extends<UiAnimatePopulator>().Field("curve", &UiAnimatePopulatorCurve::curve, Base::Required);
}

bool UiAnimatePopulatorCurve::Setup() {
    // A curve without keys is one that was never drawn.
    return !curve.IsEmpty() && UiAnimatePopulator::Setup();
}

void UiAnimatePopulatorAlpha::Describe(Base::TypeBuilder<UiAnimatePopulatorAlpha>& type) {
    type.Extends<UiAnimatePopulatorCurve>()
        .Field("canvasRenderer", &UiAnimatePopulatorAlpha::canvasRenderer)
        .Field("canvasGroup", &UiAnimatePopulatorAlpha::canvasGroup);
}

void UiAnimatePopulatorAlpha::RefreshAnimate() {
    const float alpha = GetCurveValue();
    if (canvasRenderer) {
        // Reads the tint back first so that red, green and blue keep their values.
        Base::Color tint = canvasRenderer->GetTint();
        tint.a = alpha;
        canvasRenderer->SetTint(tint);
    }
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void UiAnimatePopulatorScale::Initialise() {
    UiAnimatePopulatorCurve::Initialise();
    // Kept as the fixed factor for later frames; multiplying the current scale instead would
    // compound, with 0.5 applied twice giving 0.25.
    initialScale = GetTransform().GetLocalScale();
}

void UiAnimatePopulatorScale::RefreshAnimate() {
    // The curve is held between 0 and 1: with an initial scale of 2, a curve value of 0.5 gives 1,
    // and an overshoot of 1.2 gives 2.
    GetTransform().SetLocalScale(initialScale * std::clamp(GetCurveValue(), 0.0f, 1.0f));
}

void UiAnimatePopulatorShaderFloatProperty::Describe(Base::TypeBuilder<UiAnimatePopulatorShaderFloatProperty>& type) {
    using Self = UiAnimatePopulatorShaderFloatProperty;
    type.Extends<UiAnimatePopulatorCurve>()
        .Field("maskableGraphic", &Self::maskableGraphic, Base::Required)
        .Field("shaderPropertyName", &Self::shaderPropertyName);
}

void UiAnimatePopulatorShaderFloatProperty::Awake() {
    UiAnimatePopulatorCurve::Awake();
    if (!maskableGraphic) return;
    const Engine::Handle<Engine::Material> designed = maskableGraphic->GetMaterial();
    // A copy of its own lets the float change without touching other graphics that share the
    // designed material.
    material = designed ? Engine::Instantiate(designed) : Engine::Asset::Create<Engine::Material>();
    maskableGraphic->SetMaterial(material);
}

void UiAnimatePopulatorShaderFloatProperty::OnDestroy() {
    UiAnimatePopulatorCurve::OnDestroy();
    // The material made in Awake belongs to this populator, so it goes with it.
    Engine::Destroy(material);
}

void UiAnimatePopulatorShaderFloatProperty::RefreshAnimate() {
    if (material) material->SetFloat(shaderPropertyName, GetCurveValue());
}

void Ui3dAnimatePopulatorShaderFloatProperty::Describe(
    Base::TypeBuilder<Ui3dAnimatePopulatorShaderFloatProperty>& type) {
    using Self = Ui3dAnimatePopulatorShaderFloatProperty;
    type.Extends<UiAnimatePopulatorCurve>()
        .Field("meshRenderer", &Self::meshRenderer, Base::Required)
        .Field("shaderPropertyName", &Self::shaderPropertyName);
}

bool Ui3dAnimatePopulatorShaderFloatProperty::Setup() {
    return meshRenderer && UiAnimatePopulatorCurve::Setup();
}

void Ui3dAnimatePopulatorShaderFloatProperty::RefreshAnimate() {
    if (!meshRenderer) return;
    // Fetched anew at each refresh, so a material swapped on the renderer is picked up; this class
    // keeps none of its own.
    if (const Engine::Handle<Engine::Material> material = meshRenderer->GetMaterial()) {
        material->SetFloat(shaderPropertyName, GetCurveValue());
    }
}

void UiAnimatePopulatorSingleClip::Describe(Base::TypeBuilder<UiAnimatePopulatorSingleClip>& type) {
    type.Extends<UiAnimatePopulator>().Field("cachedAnimation", &UiAnimatePopulatorSingleClip::cachedAnimation,
                                             Base::Required);
}

float UiAnimatePopulatorSingleClip::GetTotalAnimationTime() const {
    const Engine::Handle<Engine::AnimationClip> clip = cachedAnimation ? cachedAnimation->GetClip() : nullptr;
    return clip ? clip->GetLength() : 0.0f;
}

void UiAnimatePopulatorSingleClip::AddClip(Engine::Handle<Engine::AnimationClip> clip,
                                           const std::string& animationName) {
    if (cachedAnimation) cachedAnimation->AddClip(clip, animationName);
}

void UiAnimatePopulatorSingleClip::SetClip(Engine::Handle<Engine::AnimationClip> clip) {
    if (!cachedAnimation) return;
    cachedAnimation->SetClip(clip);
    // The node gets the new clip's length before the pose is drawn from its playback time.
    HandOverLength();
    RefreshAnimate();
}

std::string UiAnimatePopulatorSingleClip::GetClipName() const {
    const Engine::Handle<Engine::AnimationClip> clip = cachedAnimation ? cachedAnimation->GetClip() : nullptr;
    return clip ? clip->GetName() : std::string();
}

bool UiAnimatePopulatorSingleClip::Setup() {
    hasCalledSetup = true;
    // Without its animation it has no length to give, and sets up no more than any other populator that lacks a part.
    return cachedAnimation && UiAnimatePopulator::Setup();
}

void UiAnimatePopulatorSingleClip::OnEnable() {
    // Must precede the base call, whose RefreshAnimate would otherwise skip the sample after a
    // disable at Start or End.
    skipAnimationUpdate = false;
    UiAnimatePopulator::OnEnable();
    if (WasSetup() && !HasLostNode()) UpdateVisibility();
}

void UiAnimatePopulatorSingleClip::RefreshAnimate() {
    if (!cachedAnimation || !node) return;
    // The node's time sets the pose, so the animation's own playback must not run alongside.
    if (cachedAnimation->IsPlaying()) cachedAnimation->Stop();
    if (!skipAnimationUpdate) cachedAnimation->Sample(GetClipName(), GetNormalizedPlaybackTime());
    // Checked after sampling, so the resting pose is applied once: the first refresh at End
    // samples and sets the flag, and later ones skip until a state change or an enable clears it.
    if (const State state = node->GetAnimateState(); state == State::Start || state == State::End) {
        skipAnimationUpdate = true;
    }
}

void UiAnimatePopulatorSingleClip::StateHasChangedListener(bool inconsequential) {
    // Cleared for inconsequential changes too, which the base ignores, so that the next refresh
    // samples again.
    skipAnimationUpdate = false;
    UiAnimatePopulator::StateHasChangedListener(inconsequential);
}

}  // namespace Quorbit::Ui
