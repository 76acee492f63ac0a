/*
 * Reads and replaces the clip of the clip player beside it, through handles that CacheUiComponent
 * must have filled first.
 */
#include "ui/widgets/adjust/ui_adjust_animation.h"

#include "engine/animation/clip_player.h"
#include "ui/populators/animation/ui_animate_populator.h"

namespace Quorbit::Ui::UiAdjust {

void UiAdjustAnimation::Describe(Base::TypeBuilder<UiAdjustAnimation>& type) {
    DescribeList(type.Extends<VantleBehaviour>());
}

void UiAdjustAnimation::CacheUiComponent() {
    cachedAnimation = GetComponent<Engine::ClipPlayer>();
    cachedAnimatePopulator = GetComponent<UiAnimatePopulator>();
}

Engine::Handle<Engine::AnimationClip> UiAdjustAnimation::GetCurrentUiValue() const {
    return cachedAnimation ? cachedAnimation->GetClip() : nullptr;
}

void UiAdjustAnimation::ApplyAdjustDelta(const Engine::Handle<Engine::AnimationClip>& delta) {
    if (!cachedAnimation) return;
    Engine::ClipPlayer& animation = *cachedAnimation;
    animation.SetClip(delta);
    // When playback does not start, the new clip stays set but its time is left alone.
    if (!animation.Play()) return;
    // Without an animate populator the clip starts from its beginning.
    animation.SetNormalizedTime(cachedAnimatePopulator ? cachedAnimatePopulator->GetNormalizedPlaybackTime() : 0.0f);
    // Sampling follows the time change, so the pose taken is the one at that time.
    animation.Sample();
}

}  // namespace Quorbit::Ui::UiAdjust
