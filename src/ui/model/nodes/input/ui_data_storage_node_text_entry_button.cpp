#include "ui/model/nodes/input/ui_data_storage_node_text_entry_button.h"

#include "ui/model/nodes/text/ui_data_storage_node_text.h"

namespace Quorbit::Ui {

void UiDataStorageNodeTextEntryButton::Describe(Base::TypeBuilder<UiDataStorageNodeTextEntryButton>& type) {
    using Self = UiDataStorageNodeTextEntryButton;
    type.Extends<UiDataStorageNodeInteractable>()
        .Field("unsetText", &Self::unsetText, Base::Required)
        .Field("displayText", &Self::displayText, Base::Required);
}

void UiDataStorageNodeTextEntryButton::OnInitialise(Engine::Handle<UiDataStorageNode> original) {
    UiDataStorageNodeInteractable::OnInitialise(original);
    // A clone still refers to its template's text, and has its own only once it is remapped.
    if (!original) ShowPrompt();
}

void UiDataStorageNodeTextEntryButton::RemapReferences(const ReferenceMap& map) {
    const auto previous = displayText;
    UiDataStorageNodeInteractable::RemapReferences(map);
    if (displayText != previous) ShowPrompt();
}

void UiDataStorageNodeTextEntryButton::OnChanged(const std::string& text) {
    if (text.empty()) {
        ShowPrompt();
    } else {
        displayText->text.SetValue(text);
    }
    changedAction.Raise();
    changedActionShared.Raise(this);
    changedActionWithValue.Raise(text);
}

void UiDataStorageNodeTextEntryButton::ShowPrompt() {
    // The prompt's own node may not have been initialised yet.
    const LocalisationString prompt(unsetText->GetAssignedValue().GetKey(), GetLocalisationConverter());
    displayText->text.SetValue(prompt.GetValue());
}

}  // namespace Quorbit::Ui
