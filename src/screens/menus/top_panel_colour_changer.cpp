/*
 * Recolours a group of images together over a few frames. ChangeColour and ResetColour both start
 * the Fade routine and differ in target and speed; Start runs the reset, so the panel begins by
 * settling on its default colour.
 */
#include "screens/menus/top_panel_colour_changer.h"

#include <algorithm>

#include "engine/core/time.h"
#include "ui/widgets/images/quorbit_image.h"

namespace Game::UI {
namespace {

/// Fades per second: into a new colour in 0.4 s, which catches the eye, and back to the usual one in 0.2 s.
constexpr float changeFadeSpeed = 2.5f;
constexpr float resetFadeSpeed = 5.0f;

}  // namespace

void TopPanelColourChanger::Describe(Base::TypeBuilder<TopPanelColourChanger>& type) {
    type.Extends<Engine::Component>()
        .Field("images", &TopPanelColourChanger::images)
        .Field("defaultColour", &TopPanelColourChanger::defaultColour);
}

void TopPanelColourChanger::Start() {
    ResetColour();
}

void TopPanelColourChanger::ChangeColour(Base::Color newColour) {
    StartRoutine(Fade(newColour, changeFadeSpeed));
}

void TopPanelColourChanger::ResetColour() {
    StartRoutine(Fade(defaultColour, resetFadeSpeed));
}

Engine::Routine TopPanelColourChanger::Fade(Base::Color target, float speed) {
    // With no usable first image the start equals the target, so the other images jump there on
    // the first frame.
    const Base::Color start = !images.empty() && images.front() ? images.front()->GetColor() : target;
    const auto paint = [this](Base::Color colour) {
        for (const auto& image : images) {
            if (image) image->SetColor(colour);
        }
    };
    float t = 0;
    while (t < 1) {
        // Unscaled time keeps the fade moving while the game is paused. At 2.5 per second a 0.016
        // s frame adds 0.04, so 25 frames complete it.
        t += Engine::Time::GetUnscaledDeltaTime() * speed;
        paint(Base::Lerp(start, target, std::clamp(t, 0.0f, 1.0f)));
        co_await Engine::NextFrame();
    }
    paint(target);
}

}  // namespace Game::UI
