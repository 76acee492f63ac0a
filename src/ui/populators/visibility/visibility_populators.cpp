/*
 * Binds node slots to canvases, groups, sorting orders, particle colours, object switches and
 * guide ids. Set-up pairs a slot with a designed value, mostly read from the widget as it stands,
 * and Refresh later writes the slot's current value out. Control also runs the other way: the two
 * canvas group kinds connect to tap events of their nodes and report whether a tap hit them. Those
 * connections hold a handle to the populator and test it before use, and they last until Shutdown
 * clears them.
 */
#include "ui/populators/visibility/visibility_populators.h"

#include <cmath>
#include <limits>

#include "engine/core/transform.h"
#include "ui/model/ui_manager.h"
#include "ui/widgets/input/standalone_input_module_extended.h"

namespace Quorbit::Ui {

namespace {

/// The object that a tap counts for: its button's, or else the one it touched.
Engine::GameObject* TappedObject(const TouchedObjectInfo& info) {
    if (info.IsPressable()) return info.relatedPressableObject.Get();
    return info.touchedObject.Get();
}

}  // namespace

void UiCanvasPopulator::Describe(Base::TypeBuilder<UiCanvasPopulator>& type) {
    type.Extends<UiPropertyPopulatorOf>().Field("canvas", &UiCanvasPopulator::widget, Base::Required);
}

void UiCanvasGroupPopulator::Describe(Base::TypeBuilder<UiCanvasGroupPopulator>& type) {
    using Self = UiCanvasGroupPopulator;
    type.Extends<UiWidgetPopulatorOf>()
        .Field("canvasGroup", &Self::widget, Base::Required)
        .Field("allowTouchTraverse", &Self::allowTouchTraverse);
}

void UiCanvasGroupPopulator::BindValues() {
    // The designed values are read from the group here, before any Refresh of this binding has
    // written to it.
    alphaValue = Bind(node->alpha, widget->GetAlpha());
    interactableValue = Bind(node->interactable, widget->IsInteractable());
    blocksRaycastsValue = Bind(node->blocksRaycasts, widget->GetBlocksRaycasts());
    ignoreParentGroupsValue = Bind(node->ignoreParentGroups, widget->GetIgnoreParentGroups());
    // The widget has no such property, so the designed duration is 0, which makes alpha jump to
    // its target.
    alphaChangeDurationValue = Bind(node->alphaChangeDuration, 0.0f);
    tapAnswer = node->processValidUiTapAction.Connect(
        [self = Engine::Handle<UiCanvasGroupPopulator>(this)](const TouchedObjectInfo& info, const auto& answer) {
            if (self) answer(self->IsTapInside(info));
        });
}

void UiCanvasGroupPopulator::Refresh() {
    if (!widget) return;
    const float duration = alphaChangeDurationValue.GetValue();
    const float target = alphaValue.GetValue();
    const float alpha = widget->GetAlpha();
    // Zero and negative durations end here, which also keeps zero out of the division below.
    if (duration <= std::numeric_limits<float>::denorm_min()) {
        widget->SetAlpha(target);
    } else {
        const Engine::Handle<UiManager> manager = node ? node->GetManager() : nullptr;
        // Without a manager no time passes: the step is 0 and an unfinished fade stays where it
        // is.
        const float deltaTime = manager ? manager->GetDeltaTime() : 0.0f;
        // The duration is for a whole unit of alpha, not for the fade at hand. With alpha 0.2,
        // target 1, duration 0.5 and 0.1 s elapsed, the step is 0.2 and alpha becomes 0.4.
        const float step = (target - alpha >= 0.0f ? 1.0f : -1.0f) * (1.0f / duration) * deltaTime;
        // A step that would reach or pass the target lands on it exactly: from 0.9 towards 1, a
        // step of 0.2 gives 1. The fade therefore never overshoots or swings around its target.
        widget->SetAlpha(std::abs(step) < std::abs(target - alpha) ? alpha + step : target);
    }
    widget->SetInteractable(interactableValue.GetValue());
    widget->SetBlocksRaycasts(blocksRaycastsValue.GetValue());
    widget->SetIgnoreParentGroups(ignoreParentGroupsValue.GetValue());
}

bool UiCanvasGroupPopulator::IsTapInside(const TouchedObjectInfo& info) const {
    const Engine::GameObject* tapped = TappedObject(info);
    if (!tapped) return false;
    const Engine::GameObject& own = GetGameObject();
    if (tapped == &own) return true;
    // The walk starts at the parent, so a group on the tapped object itself does not stop the tap.
    for (Engine::GameObject* above = tapped->GetParent().Get(); above; above = above->GetParent().Get()) {
        // This test precedes the comparison with the own object, so a group with
        // `allowTouchTraverse` off accepts taps on its own object but none from below it.
        if (const auto group = above->GetComponent<UiCanvasGroupPopulator>(); group && !group->allowTouchTraverse) {
            return false;
        }
        if (above == &own) return true;
    }
    // The root was reached without meeting the own object, so the tap lies elsewhere.
    return false;
}

void UiCanvasGroupCombinedPopulator::Describe(Base::TypeBuilder<UiCanvasGroupCombinedPopulator>& type) {
    // The list is not marked as required; Setup refuses an empty one instead.
    type.Extends<UiPopulatorOf>().Field("combinedCanvasGroup", &UiCanvasGroupCombinedPopulator::combinedCanvasGroup);
}

bool UiCanvasGroupCombinedPopulator::Setup() {
    if (!node || combinedCanvasGroup.empty()) return false;
    tapTest = node->validTapOnUiObjectEventForPopulator.Connect(
        [self = Engine::Handle<UiCanvasGroupCombinedPopulator>(this)](const TouchedObjectInfo& info) {
            if (self) self->OnTap(info);
        });
    return true;
}

void UiCanvasGroupCombinedPopulator::OnTap(const TouchedObjectInfo& info) {
    const Engine::GameObject* tapped = TappedObject(info);
    bool hit = false;
    // Empty entries are skipped, and one matching group is enough.
    for (const auto& group : combinedCanvasGroup) {
        if (tapped && group && tapped->IsBelow(group->GetGameObject())) hit = true;
    }
    // A miss is reported too, as false, also when the tap has no object.
    if (node) node->OnValidUiTap(hit);
}

void UiEnablePopulator::Describe(Base::TypeBuilder<UiEnablePopulator>& type) {
    type.Extends<UiPopulatorOf>().Field("enableGameObject", &UiEnablePopulator::enableGameObject, Base::Required);
}

void UiEnablePopulator::Register(Engine::Handle<UiDataStorageNode> newNode) {
    UiPopulatorOf::Register(newNode);
    // This activates the populator's own object. `enableGameObject` is a separate reference,
    // switched by Refresh.
    GetGameObject().SetActive(true);
}

bool UiEnablePopulator::Setup() {
    if (!node || !enableGameObject) return false;
    // The object's own flag is taken, not its state in the hierarchy, so an inactive parent does
    // not make it count as designed off.
    enabledSelf = Bind(node->enabledSelf, enableGameObject->IsActiveSelf());
    return true;
}

void UiEnablePopulator::RegisterObservers() {
    // The first write counts too, even when it equals the empty value.
    setObservation = enabledSelf.OnDataValueSet([self = Engine::Handle<UiEnablePopulator>(this)](bool) {
        if (self) self->Refresh();
    });
    RegisterForObservation(enabledSelf);
}

void UiEnablePopulator::UnregisterObservers() {
    // This connection is kept by the class itself, beside those made through
    // RegisterForObservation, so it is dropped here before the base drops its own.
    setObservation = {};
    UiPopulatorOf::UnregisterObservers();
}

void UiEnablePopulator::Refresh() {
    if (enableGameObject) enableGameObject->SetActive(enabledSelf.GetValue());
}

void UiSortingGroupPopulator::Describe(Base::TypeBuilder<UiSortingGroupPopulator>& type) {
    type.Extends<UiPropertyPopulatorOf>().Field("sortingGroup", &UiSortingGroupPopulator::widget, Base::Required);
}

void UiOnboardingPopulator::Describe(Base::TypeBuilder<UiOnboardingPopulator>& type) {
    type.Extends<UiPopulatorOf>()
        .Field("_selectedComponent", &UiOnboardingPopulator::selectedComponent)
        .Field("_id", &UiOnboardingPopulator::id);
}

bool UiOnboardingPopulator::Setup() {
    // Only an absent id refuses set-up; one that is present but empty passes.
    if (!id || !node) return false;
    // Bound here as well as in Register, so that one bound in the scene reads its node's id.
    BindId();
    return true;
}

void UiOnboardingPopulator::Register(Engine::Handle<UiDataStorageNode> newNode) {
    UiPopulatorOf::Register(newNode);
    // BindId reads `node`, so it has to follow the base call that takes the new one.
    BindId();
}

void UiOnboardingPopulator::BindId() {
    const std::string designed = id.value_or("");
    // Without a node the value holds the designed id alone, so GetId still has an answer.
    idValue = node ? Bind(node->onboardingElementId, designed) : StringValue(designed);
}

void UiOnboardingPopulator::Refresh() {
    // GetId reads `idValue`; this copy keeps the described field in step with it.
    id = idValue.GetValue();
}

Engine::Handle<Engine::GameObject> UiOnboardingPopulator::GetLinkedGameObject() const {
    if (!selectedComponent) return nullptr;
    return &selectedComponent->GetGameObject();
}

Engine::Handle<Engine::Transform> UiOnboardingPopulator::GetLinkedTransform() const {
    if (!selectedComponent) return nullptr;
    return &selectedComponent->GetTransform();
}

Base::Color ParticlesColourProperty::Get(const Engine::UiParticles& particles) {
    const auto system = particles.GetParticleSystem();
    // White serves as the designed colour when the effect has no particle system; Set then does
    // nothing.
    return system ? system->GetStartColor() : Base::Color::White;
}

void ParticlesColourProperty::Set(Engine::UiParticles& particles, Base::Color value) {
    if (const auto system = particles.GetParticleSystem()) system->SetStartColor(value);
}

void UiParticlesPopulator::Describe(Base::TypeBuilder<UiParticlesPopulator>& type) {
    type.Extends<UiPropertyPopulatorOf>().Field("particles", &UiParticlesPopulator::widget, Base::Required);
}

}  // namespace Quorbit::Ui
