/*
 * Moves a value over several frames in a coroutine that waits for the next frame between steps,
 * and uses that to slide a transform along x.
 */
#include "engine/animation/tween.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Engine {

Routine Tween(float from, float to, float seconds, std::function<void(float)> apply, Ease ease) {
    float elapsed = 0.0f;
    while (elapsed < seconds) {
        apply(Base::LerpUnclamped(from, to, ApplyEase(ease, elapsed / seconds)));
        co_await NextFrame();
        elapsed += Time::GetDeltaTime();
    }
    // The last step rarely lands on the end, so the exact target is applied here. For a duration
    // of 0 this is the only call.
    apply(to);
}

Routine TweenLocalX(Handle<Transform> transform, float to, float seconds, Ease ease) {
    const auto apply = [transform](float x) {
        if (!transform) return;
        // Read afresh each time, so that changes others make to y and z meanwhile are kept.
        const Base::Vec3 position = transform->GetLocalPosition();
        transform->SetLocalPosition({x, position.y, position.z});
    };
    return Tween(transform ? transform->GetLocalPosition().x : to, to, seconds, apply, ease);
}

}  // namespace Engine
