/*
 * Keeps a button and its graphics in step with an interactable node. Setup refuses to start
 * without a button and a node; Initialise then binds the enabled flag and, for the kinds of change
 * the flags allow, a normal and a disabled look for each graphic. Refresh writes the look that
 * fits the present state. Binding and applying test the same flags, so both must change together.
 */
#include "ui/populators/buttons/ui_interactable_populator.h"

namespace Quorbit::Ui {

void UiInteractablePopulator::Describe(Base::TypeBuilder<UiInteractablePopulator>& type) {
    using Self = UiInteractablePopulator;
    type.Extends<UiFeedbackPopulator>()
        .Field("button", &Self::button, Base::Required)
        .Field("quorbitImageChangeList", &Self::quorbitImageChangeList)
        .Field("imageChangeList", &Self::imageChangeList)
        .Field("textChangeList", &Self::textChangeList)
        .Field("allowImageChanges", &Self::allowImageChanges)
        .Field("imageChangeFlags", &Self::imageChangeFlags);
}

void UiInteractablePopulator::OnAfterDeserialise() {
    UiFeedbackPopulator::OnAfterDeserialise();
    // Data that allows image changes but names no kind gets both colour and material. From here on
    // the flags alone decide; allowImageChanges is not consulted when looks are bound or applied.
    if (allowImageChanges && static_cast<int>(imageChangeFlags) == 0) {
        imageChangeFlags = static_cast<ImageChangeFlags>(static_cast<int>(ImageChangeFlags::Colour) |
                                                         static_cast<int>(ImageChangeFlags::Material));
    }
}

// Derived classes rely on true meaning that the button and node exist and Initialise has run.
bool UiInteractablePopulator::Setup() {
    if (!button || !GetInteractableData()) return false;
    Initialise();
    return true;
}

void UiInteractablePopulator::Initialise() {
    const Engine::Handle<UiDataStorageNodeInteractable> node = GetInteractableData();
    // Bound before the early return, because Refresh sets the button's state even when no look may
    // change.
    interactableValue = Bind(node->pressEnabled, button->GetInteractable());
    buttonImage = button->GetImage();
    if (static_cast<int>(imageChangeFlags) == 0) return;
    if (buttonImage) BindLook(buttonLook, *buttonImage, false);
    for (auto& reference : imageChangeList) {
        if (reference.image) BindLook(reference, *reference.image, false);
    }
    for (auto& reference : quorbitImageChangeList) {
        if (reference.image) BindLook(reference, *reference.image, false);
    }
    for (auto& reference : textChangeList) {
        if (reference.text) BindLook(reference, *reference.text, true);
    }
}

// The graphic's present look is handed over for both states, so this must run before Refresh first
// writes to the graphic; otherwise a disabled look could be taken for the designed one.
void UiInteractablePopulator::BindLook(InteractableLook& look, Engine::Graphic& graphic, bool isText) {
    UiDataStorageNodeInteractable& node = *GetInteractableData();
    if (HasFlag(ImageChangeFlags::Colour)) {
        look.colourValue = Bind(node.colour, graphic.GetColor());
        look.disabledColourValue = Bind(node.disabledColour, graphic.GetColor());
    }
    if (HasFlag(ImageChangeFlags::Material)) {
        const Engine::Handle<Engine::Material> material = graphic.GetMaterial();
        // Texts have their own pair of materials on the node, while the colours are shared with
        // the images.
        look.materialValue = Bind(isText ? node.textMaterial : node.material, material);
        look.disabledMaterialValue = Bind(isText ? node.disabledTextMaterial : node.disabledMaterial, material);
    }
}

void UiInteractablePopulator::Refresh() {
    if (!button) return;
    const bool interactable = interactableValue.GetValue();
    button->SetInteractable(interactable);
    if (static_cast<int>(imageChangeFlags) == 0) return;
    // Graphics are checked on every pass, as any of them may be unset.
    if (buttonImage) ApplyLook(buttonLook, *buttonImage, interactable);
    for (const auto& reference : imageChangeList) {
        if (reference.image) ApplyLook(reference, *reference.image, interactable);
    }
    for (const auto& reference : quorbitImageChangeList) {
        if (reference.image) ApplyLook(reference, *reference.image, interactable);
    }
    for (const auto& reference : textChangeList) {
        if (reference.text) ApplyLook(reference, *reference.text, interactable);
    }
}

void UiInteractablePopulator::ApplyLook(const InteractableLook& look, Engine::Graphic& graphic,
                                        bool interactable) const {
    // The graphics return early on an equal value, so an unchanged state rebuilds nothing.
    if (HasFlag(ImageChangeFlags::Colour)) {
        graphic.SetColor((interactable ? look.colourValue : look.disabledColourValue).GetValue());
    }
    if (HasFlag(ImageChangeFlags::Material)) {
        graphic.SetMaterial((interactable ? look.materialValue : look.disabledMaterialValue).GetValue());
    }
}

// Only stores the event; acting on it is left to the feedback step.
void UiInteractablePopulator::OnPointerClick(const Engine::PointerEventData& eventData) {
    pointerData = eventData;
}

void UiInteractablePopulator::OnDisable() {
    // Drops the stored event, so that feedback after the object is enabled again does not see an
    // old touch.
    pointerData.reset();
    UiFeedbackPopulator::OnDisable();
}

}  // namespace Quorbit::Ui
