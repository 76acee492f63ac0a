/*
 * Plays the chosen sound when its button is clicked. Awake subscribes to the button, and each
 * click then looks up the sound manager through the reference on the event system's object and the
 * UI manager.
 */
#include "ui/widgets/input/button_sound_trigger.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/events/event_system.h"
#include "ui/model/ui_manager.h"
#include "ui/model/ui_manager_reference.h"
#include "ui/widgets/ui_sound_manager.h"

namespace Quorbit::Ui {

void ButtonSoundTrigger::Describe(Base::TypeBuilder<ButtonSoundTrigger>& type) {
    type.Extends<Component>()
        .Field("button", &ButtonSoundTrigger::button, Base::Required)
        .Field("buttonSound", &ButtonSoundTrigger::buttonSound)
        .Field("managerReference", &ButtonSoundTrigger::managerReference);
}

void ButtonSoundTrigger::Awake() {
    // The button is used unchecked, so it must be set before this object wakes.
    button->Clicked.Add(this, &ButtonSoundTrigger::OnClicked);
}

// Found at first need and then kept. With no current event system the result stays null, and the
// next call tries again.
Engine::Handle<UiManagerReference> ButtonSoundTrigger::GetManagerReference() {
    if (const auto eventSystem = Engine::EventSystem::GetCurrent(); eventSystem && !managerReference) {
        managerReference = eventSystem->GetGameObject().GetOrAddComponent<UiManagerReference>();
    }
    return managerReference;
}

Engine::Handle<UiSoundManager> ButtonSoundTrigger::GetSoundManager() {
    const auto reference = GetManagerReference();
    return reference && reference->GetUiManager() ? reference->GetUiManager()->GetSoundManager() : nullptr;
}

void ButtonSoundTrigger::OnClicked() {
    // Without a sound manager the click is simply silent.
    if (const auto soundManager = GetSoundManager()) soundManager->Play(buttonSound);
}

}  // namespace Quorbit::Ui
