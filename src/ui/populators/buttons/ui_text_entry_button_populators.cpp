/*
 * Drives the buttons that take typed text and the button that acts as a link. A click on a text
 * entry button is recorded and may open a keyboard at once; Refresh then polls that keyboard and
 * hands finished text through SetCurrentText to the node. Feedback reports the recorded click on
 * its own, so a press and a text change reach the node by different calls. The link button
 * compares its text sources at each Refresh to decide whether to rewrite its label.
 */
#include "ui/populators/buttons/ui_text_entry_button_populators.h"

#include "engine/core/services.h"
#include "framework/utilities/device/email_helper.h"
#include "ui/model/values/localisation_value.h"

namespace Quorbit::Ui {

void UiTextEntryButtonPopulatorBase::Describe(Base::TypeBuilder<UiTextEntryButtonPopulatorBase>& type) {
    using Self = UiTextEntryButtonPopulatorBase;
    type.Extends<UiInteractablePopulator>()
        .Field("node", &Self::buttonData)
        .Field("secure", &Self::secure)
        .Field("alert", &Self::alert);
}

void UiTextEntryButtonPopulatorBase::OnPointerClick(const Engine::PointerEventData& eventData) {
    // The click is recorded before any test, so Feedback can still report the press when no
    // keyboard is opened.
    UiInteractablePopulator::OnPointerClick(eventData);
    // A button that cannot be pressed would otherwise still take text from the player.
    if (!IsButtonInteractable() || keyboard || Engine::Service<::Platform::IKeyboard>().IsVisible()) return;
    OpenKeyboard();
}

void UiTextEntryButtonPopulatorBase::OpenKeyboard() {
    std::string placeholder;
    // The placeholder stays empty unless the node has an unset text that is assigned.
    if (buttonData && buttonData->unsetText && buttonData->unsetText->IsAssigned()) {
        placeholder = buttonData->unsetText->GetAssignedText();
    }
    keyboard = Engine::Service<::Platform::IKeyboard>().Open({.text = GetCurrentText(),
                                                              .type = GetKeyboardType(),
                                                              .autocorrection = GetAutocorrection(),
                                                              .multiline = GetMultiline(),
                                                              .secure = secure,
                                                              .alert = alert,
                                                              .placeholder = std::move(placeholder),
                                                              .characterLimit = GetCharacterLimit()});
}

void UiTextEntryButtonPopulatorBase::Refresh() {
    UiInteractablePopulator::Refresh();
    if (!keyboard) return;
    switch (keyboard->status) {
        case ::Platform::KeyboardStatus::Visible: return;
        case ::Platform::KeyboardStatus::Done: {
            // The member is emptied before the calls below, so IsEditing is already false inside
            // them, and a keyboard that they open is not dropped afterwards.
            const auto entry = std::exchange(keyboard, nullptr);
            SetCurrentText(entry->text);
            // The text is read back through the getter, so the node receives what the subclass
            // stored. It is told even when the text equals the earlier one.
            if (buttonData) buttonData->OnChanged(GetCurrentText());
            return;
        }
        case ::Platform::KeyboardStatus::Cancelled:
        // The entry is dropped: the current text stays as it was and the node hears of no change.
        case ::Platform::KeyboardStatus::LostFocus: keyboard = nullptr; return;
    }
}

void UiTextEntryButtonPopulatorBase::Feedback() {
    if (IsButtonInteractable() && pointerData && buttonData) {
        const Engine::PointerEventData event = *pointerData;
        buttonData->OnPressed(&event);
    }
    pointerData.reset();
}

void UiTextEntryButtonPopulator::Describe(Base::TypeBuilder<UiTextEntryButtonPopulator>& type) {
    using Self = UiTextEntryButtonPopulator;
    type.Extends<UiTextEntryButtonPopulatorBase>()
        .Field("autocorrection", &Self::autocorrection)
        .Field("multiline", &Self::multiline)
        .Field("characterLimit", &Self::characterLimit)
        .Field("keyboardType", &Self::keyboardType)
        .Field("currentText", &Self::currentText);
}

void UiEmailEntryButtonPopulator::Describe(Base::TypeBuilder<UiEmailEntryButtonPopulator>& type) {
    using Self = UiEmailEntryButtonPopulator;
    type.Extends<UiTextEntryButtonPopulatorBase>()
        .Field("alertImage", &Self::alertImage)
        .Field("currentText", &Self::currentText);
}

bool UiEmailEntryButtonPopulator::Setup() {
    // Hidden before the base set-up, so the image is off even when that set-up fails.
    if (alertImage) alertImage->SetEnabled(false);
    return UiTextEntryButtonPopulatorBase::Setup();
}

void UiEmailEntryButtonPopulator::SetCurrentText(std::string text) {
    currentText = std::move(text);
    const bool valid = Helper::EmailHelper::ValidateAddress(currentText);
    if (alertImage) alertImage->SetEnabled(!valid);
}

void UiUrlButtonPopulator::Describe(Base::TypeBuilder<UiUrlButtonPopulator>& type) {
    using Self = UiUrlButtonPopulator;
    type.Extends<UiInteractablePopulator>().Field("node", &Self::buttonData).Field("text", &Self::text, Base::Required);
}

bool UiUrlButtonPopulator::Setup() {
    // Without a label the base set-up is not run at all.
    return text && UiInteractablePopulator::Setup();
}

void UiUrlButtonPopulator::Refresh() {
    UiInteractablePopulator::Refresh();
    if (!text || !buttonData) return;
    // The texts can change without telling anyone, so they are read every frame, but formatted only when they have
    // changed: an unchanged label costs no memory.
    const bool sameNode = std::exchange(shownNode, buttonData) == buttonData;
    // Both sources are compared in statements of their own. Inside the condition below, a change
    // in the first would skip the second, whose stale record would then cause another formatting
    // at the next Refresh.
    const bool displayChanged = Changed(shownDisplay, buttonData->GetDisplayText());
    const bool titleChanged = Changed(shownTitle, buttonData->GetTitleText());
    if (!sameNode || displayChanged || titleChanged) text->SetText(buttonData->GetFormattedText());
}

bool UiUrlButtonPopulator::Changed(SourceText& seen, Engine::Handle<UiDataStorageNodeLocalisationValue> source) {
    const bool assigned = source && source->IsAssigned();
    // An unassigned source is compared with its own last text, so only the flag can differ. If
    // "Play" becomes unassigned, this returns true once and then false; when "Play" is assigned
    // again the flag differs, and it returns true once more.
    const std::string& now = assigned ? source->GetAssignedValue().GetValue() : seen.text;
    if (assigned == seen.assigned && now == seen.text) return false;
    seen.assigned = assigned;
    if (assigned) seen.text = now;
    return true;
}

void UiUrlButtonPopulator::Feedback() {
    if (IsButtonInteractable() && pointerData && buttonData) {
        const Engine::PointerEventData event = *pointerData;
        buttonData->OnPressed(&event);
    }
    // Cleared whether or not the press was reported, so a click on a disabled button is not
    // delivered once the button is enabled.
    pointerData.reset();
}

}  // namespace Quorbit::Ui
