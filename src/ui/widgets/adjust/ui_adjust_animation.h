#pragma once

#include "engine/animation/animation_clip.h"
#include "ui/widgets/adjust/ui_adjust_component.h"

namespace Engine {
class ClipPlayer;
}

namespace Quorbit::Ui {
class UiAnimatePopulator;
}

namespace Quorbit::Ui::UiAdjust {

/// Swaps the clip of its object's clip player, and carries on from where its animate populator has got to, so that a
/// display can have an animation of its own.
class UiAdjustAnimation : public UiAdjustListOf<Engine::Handle<Engine::AnimationClip>> {
public:
    using AdjustInfoAnimationClip = Info;

    static void Describe(Base::TypeBuilder<UiAdjustAnimation>& type);

    void CacheUiComponent() override;
    Engine::Handle<Engine::AnimationClip> GetCurrentUiValue() const override;
    void SetUiValue(const Engine::Handle<Engine::AnimationClip>& value) override { ApplyAdjustDelta(value); }
    void ApplyAdjustDelta(const Engine::Handle<Engine::AnimationClip>& delta) override;

private:
    Engine::Handle<Engine::ClipPlayer> cachedAnimation;
    Engine::Handle<UiAnimatePopulator> cachedAnimatePopulator;
};

}  // namespace Quorbit::Ui::UiAdjust
