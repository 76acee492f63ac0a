/*
 * Ties localisation keys to a converter, and has the shared node translate again on a language
 * change between its OnInitialise and OnShutdown.
 */
#include "ui/model/values/localisation_value.h"

#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

void LocalisationDataValue::Initialise(Engine::Handle<ILocalisationConverter> newConverter) {
    converter = newConverter;
    currentValue.Initialise(converter);
    if (constantValue) constantValue->Initialise(converter);
}

void LocalisationDataValue::SetValue(LocalisationString value) {
    // The slot has a string of its own except after Unset, and only getting one back counts as a change.
    const bool hadString = currentValueSet || !hasBeenWritten;
    // Set after hadString is worked out, or the first write would count as a change.
    hasBeenWritten = true;
    Write(LocalisationString(value.GetKey(), converter), hadString);
}

void LocalisationDataValue::Refresh() {
    currentValue.Refresh();
    if (constantValue) constantValue->Refresh();
}

void UiDataStorageNodeLocalisationValue::OnInitialise(Engine::Handle<UiDataStorageNode> original) {
    UiDataStorageNode::OnInitialise(original);
    value.Initialise(GetLocalisationConverter());
    GetManager()->LanguageHasChanged.Add(this, &UiDataStorageNodeLocalisationValue::OnLanguageChanged);
}

void UiDataStorageNodeLocalisationValue::OnShutdown() {
    // The manager can be gone by now; while it lives, its event must drop this listener before the
    // node goes.
    if (const auto manager = GetManager()) manager->LanguageHasChanged.RemoveAll(this);
    UiDataStorageNode::OnShutdown();
}

}  // namespace Quorbit::Ui
