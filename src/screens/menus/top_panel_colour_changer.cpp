#include "screens/menus/top_panel_colour_changer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "ui/widgets/images/quorbit_image.h"

namespace Game::UI {

void TopPanelColourChanger::Describe(Base::TypeBuilder<TopPanelColourChanger>& type) {
    type.Extends<Engine::Component>()
        .Field("images", &TopPanelColourChanger::images)
        .Field("defaultColour", &TopPanelColourChanger::defaultColour);
}

void TopPanelColourChanger::Start() {
    ResetColour();
}

void TopPanelColourChanger::ChangeColour(Base::Color newColour) {
    StartRoutine(Fade(newColour, 2.5f));
}

void TopPanelColourChanger::ResetColour() {
    StartRoutine(Fade(defaultColour, 5.0f));
}

Engine::Routine TopPanelColourChanger::Fade(Base::Color target, float speed) {
    const Base::Color start = !images.empty() && images.front() ? images.front()->GetColor() : target;
    const auto paint = [this](Base::Color colour) {
        for (const auto& image : images) {
            if (image) image->SetColor(colour);
        }
    };
    float t = 0;
    while (t < 1) {
        t += Engine::Time::GetUnscaledDeltaTime() * speed;
        paint(Base::Lerp(start, target, std::clamp(t, 0.0f, 1.0f)));
        co_await Engine::NextFrame();
    }
    paint(target);
}

}  // namespace Game::UI
