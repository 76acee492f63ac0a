/*
 * Drives a populator through its life: Start binds it, then either slot changes or the per-frame
 * update refresh the widget until it is destroyed. `wasSetup` gates the later steps, so a
 * populator whose Setup failed stays idle even if enabled again. Localised defaults follow the
 * manager's language signal, and UiFeedbackPopulator adds a late update for what the widget
 * reports.
 */
#include "ui/model/ui_populator.h"

#include <algorithm>

#include "ui/model/ui_manager.h"
#include "ui/model/values/localisation_value.h"

namespace Quorbit::Ui {

void UiPopulator::Describe(Base::TypeBuilder<UiPopulator>& type) {
    type.Extends<ExtendedSerialisationBehaviour>();
}

void UiPopulator::Start() {
    if (!Setup()) return SetEnabled(false);
    if (UseObservers()) {
        RegisterObservers();
    } else if (IsActiveAndEnabled()) {
        RegisterForUpdate();
    }
    wasSetup = true;
    Refresh();
}

// Before Start has succeeded this leaves registration to Start. Afterwards it refreshes at once,
// to catch up on changes missed while disabled.
void UiPopulator::OnEnable() {
    ExtendedSerialisationBehaviour::OnEnable();
    if (!wasSetup) return;
    if (!UseObservers()) RegisterForUpdate();
    if (!HasLostNode()) Refresh();
}

void UiPopulator::OnDisable() {
    // Observers stay subscribed while disabled; OnDestroy ends their observations.
    if (wasSetup && !UseObservers()) UnregisterForUpdate();
    ExtendedSerialisationBehaviour::OnDisable();
}

void UiPopulator::OnDestroy() {
    if (wasSetup) {
        if (UseObservers()) UnregisterObservers();
        Shutdown();
    }
    ExtendedSerialisationBehaviour::OnDestroy();
}

UpdateState UiPopulator::OnUpdate() {
    if (HasLostNode()) return UpdateState::Updating;
    // Runs before Refresh, so the widget shows the animated values in the same frame.
    if (const auto node = GetNode(); node && node->GetAnimatorReferenceCount() > 0) OnAnimate();
    Refresh();
    return UpdateState::Updating;
}

void UiPopulator::SetRegistered(UpdateType updateType, bool registered) {
    // Makes repeated calls harmless, as Start and OnEnable can both ask for registration.
    if (registered == IsRegisteredForUpdate(updateType)) return;
    registered ? RegisterForUpdate(updateType) : UnregisterForUpdate(updateType);
}

// A lifetime that was never set means there was no node at all, which does not count as lost.
bool UiPopulator::HasLostNode() const {
    const Base::Lifetime lifetime = GetNode().GetLifetime();
    return lifetime.IsSet() && !lifetime.IsAlive();
}

void UiPopulator::BindLocalised(LocalisationValue& value, LocalisationDataValue& slot, std::string designedKey) {
    value = Bind(slot, LocalisationString(std::move(designedKey), slot.GetConverter()));
    // The address identifies the value, so binding it again adds no second entry. It is kept, so
    // `value` must live as long as this populator.
    if (std::ranges::find(localisedValues, &value, &LocalisedValue::value) == localisedValues.end())
        localisedValues.push_back({&value});
    const Engine::Handle<UiManager> manager = GetNode() ? GetNode()->GetManager() : nullptr;
    if (manager && !manager->LanguageHasChanged.Contains(this, &UiPopulator::OnLanguageChanged))
        manager->LanguageHasChanged.Add(this, &UiPopulator::OnLanguageChanged);
}

void UiPopulator::OnLanguageChanged() {
    // The slot's own text is translated again by its node; the designed one is this populator's.
    for (const auto& [value] : localisedValues) {
        LocalisationString designed = value->GetDefault();
        designed.Refresh();
        value->SetDefault(std::move(designed));
    }
}

void UiPopulator::EndObservation(const void* elementValue) {
    const auto found = std::ranges::find(observations, elementValue, &Observation::elementValue);
    // Erasing the entry destroys both of its connections. An unknown address is ignored.
    if (found != observations.end()) observations.erase(found);
}

void UiFeedbackPopulator::OnEnable() {
    UiPopulator::OnEnable();
    if (WasSetup() && !HasLostNode()) Feedback();
}

UpdateState UiFeedbackPopulator::OnLateUpdate() {
    if (!HasLostNode()) Feedback();
    return UpdateState::Updating;
}

// Start and OnEnable reach this override through the base class, so polling and feedback are
// switched on together.
void UiFeedbackPopulator::RegisterForUpdate() {
    UiPopulator::RegisterForUpdate();
    SetRegistered(UpdateType::LateUpdate, true);
}

void UiFeedbackPopulator::UnregisterForUpdate() {
    UiPopulator::UnregisterForUpdate();
    SetRegistered(UpdateType::LateUpdate, false);
}

}  // namespace Quorbit::Ui
