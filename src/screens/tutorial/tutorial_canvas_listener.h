#pragma once

#include "engine/core/component.h"

namespace Engine {
class Animator;
}

namespace Game {

/// Shows and hides the tutorial's text box. Its animator plays the fade; the object `toHide` goes half a second after.
class TutorialCanvasListener : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<TutorialCanvasListener>& type);

    void Show();
    void Hide();

    Engine::Handle<Engine::GameObject> toHide;

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::Animator> animator;
    Engine::TimedCall pendingHide;
};

}  // namespace Game
