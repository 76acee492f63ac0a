/*
 * Runs an image's fill down in step with frame time once StartTimer has been called, and begins
 * again when the time is used up.
 */
#include "template/monetisation/power_ups/ui_timer_border.h"

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"

namespace Game {

void UiTimerBorder::Describe(Base::TypeBuilder<UiTimerBorder>& type) {
    type.Extends<Component>()
        .Field("image", &UiTimerBorder::image)
        .Field("time", &UiTimerBorder::time)
        .Field("radius", &UiTimerBorder::radius);
}

void UiTimerBorder::Start() {
    if (!image) return;
    if (const auto rect = image->GetComponent<Engine::RectTransform>()) {
        size = rect->GetRect().GetSize();
        aspect = size.x != 0 ? size.y / size.x : 0;
    }
}

void UiTimerBorder::Update() {
    if (started && progress < time) {
        progress += Engine::Time::GetDeltaTime();
        // With time 10 and progress 2.5 the fill is 0.75. An infinite time makes the quotient 0,
        // which keeps the fill at 1.
        if (image) image->SetFillAmount(1 - progress / time);
    } else {
        progress = 0;
    }
}

}  // namespace Game
