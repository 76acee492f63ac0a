#pragma once

#include <vector>

#include "base/color.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Quorbit::Ui {
class QuorbitImage;
}

namespace Game::UI {

/// Fades the images of a menu's top panel to a new colour, from the colour the first one has at the start.
class TopPanelColourChanger : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<TopPanelColourChanger>& type);

    /// Takes 0.4 s of real time.
    void ChangeColour(Base::Color newColour);
    /// Back to the default colour, in 0.2 s of real time.
    void ResetColour();

    std::vector<Engine::Handle<Quorbit::Ui::QuorbitImage>> images;
    Base::Color defaultColour = Base::Color{1, 1, 1, 1};

protected:
    void Start() override;

private:
    Engine::Routine Fade(Base::Color target, float speed);
};

}  // namespace Game::UI
