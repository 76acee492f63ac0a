#pragma once

#include <functional>

#include "engine/core/component.h"
#include "template/fwd.h"

namespace Engine {
class CanvasGroup;
}

namespace Template {

/// The explanation that stands behind the system's request for permission to track.
class TrackingRequest : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<TrackingRequest>& type);

    void Initialise(Engine::Handle<TemplateAdvertManager> advertManager) { manager = advertManager; }
    /// Fades in, asks, fades out, runs `onComplete` and destroys its object.
    void Activate(std::function<void()> onComplete) { StartRoutine(Ask(std::move(onComplete))); }

private:
    Engine::Routine Ask(std::function<void()> onComplete);
    Engine::Routine Dismiss(std::function<void()> onComplete);
    Engine::Routine FadeTo(float target);
    /// A long frame counts as none, so that it cannot swallow the fade.
    float GetDeltaTime() const;

    Engine::Handle<Engine::CanvasGroup> canvasGroup;
    float fadeDuration = 0.2f;

    Engine::Handle<TemplateAdvertManager> manager;
    float fadeTimer = 0;
};

}  // namespace Template
