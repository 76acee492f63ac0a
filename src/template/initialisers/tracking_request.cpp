/*
 * Fades a panel in, asks for tracking permission through the advert manager, then fades out,
 * reports completion and destroys its own object. One timer serves both fades, running between 0
 * and the fade duration.
 */
#include "template/initialisers/tracking_request.h"

#include "engine/canvas/canvas_group.h"
#include "engine/core/time.h"
#include "template/monetisation/template_advert_manager.h"

namespace Template {

void TrackingRequest::Describe(Base::TypeBuilder<TrackingRequest>& type) {
    type.Extends<Engine::Component>()
        .Field("canvasGroup", &TrackingRequest::canvasGroup, Base::Required)
        .Field("fadeDuration", &TrackingRequest::fadeDuration);
}

Engine::Routine TrackingRequest::Ask(std::function<void()> onComplete) {
    co_await FadeTo(fadeDuration);
    // The answer may come after this component has gone, so the callback holds a handle and tests
    // it rather than using a bare pointer.
    const auto done = [self = Engine::Handle<TrackingRequest>(this), onComplete] {
        if (self) self->StartRoutine(self->Dismiss(onComplete));
    };
    // A false result means no callback is awaited, so the panel is dismissed at once.
    if (!manager->RequestTracking(done)) done();
}

Engine::Routine TrackingRequest::Dismiss(std::function<void()> onComplete) {
    co_await FadeTo(0);
    if (onComplete) onComplete();
    Engine::Destroy(&GetGameObject());
}

Engine::Routine TrackingRequest::FadeTo(float target) {
    while (fadeTimer != target) {
        fadeTimer = Base::MoveTowards(fadeTimer, target, GetDeltaTime());
        canvasGroup->SetAlpha(fadeTimer / fadeDuration);
        co_await Engine::NextFrame();
    }
}

float TrackingRequest::GetDeltaTime() const {
    const float delta = Engine::Time::GetUnscaledDeltaTime();
    // A frame as long as the whole fade counts as no time, so one long hitch cannot skip the fade:
    // with a duration of 0.5, a delta of 0.6 gives 0.
    return delta < fadeDuration ? delta : 0;
}

}  // namespace Template
