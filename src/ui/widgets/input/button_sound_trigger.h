#pragma once

#include "engine/core/component.h"
#include "ui/model/button_sound.h"

namespace Engine {
class Button;
}

namespace Quorbit::Ui {

class UiManagerReference;
class UiSoundManager;

/// Plays a sound at each click of a button that has no node to do so.
class ButtonSoundTrigger : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<ButtonSoundTrigger>& type);

    /// May be none.
    Engine::Handle<UiSoundManager> GetSoundManager();

protected:
    void Awake() override;

private:
    Engine::Handle<UiManagerReference> GetManagerReference();
    void OnClicked();

    Engine::Handle<Engine::Button> button;
    Engine::Handle<UiManagerReference> managerReference;
    ButtonSound buttonSound = ButtonSound::Click;
};

}  // namespace Quorbit::Ui
