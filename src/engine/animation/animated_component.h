#pragma once

#include "engine/animation/poser.h"
#include "engine/core/component.h"

namespace Engine {

/// What the animator and the clip player share: a step in each frame, between updates and late updates, and the
/// delivery of clip events.
class AnimatedComponent : public Component {
public:
    /// Moves on by that many seconds at once, poses the object and raises the events passed on the way.
    virtual void Advance(float seconds) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    Poser& GetPoser() { return poser; }
    /// Calls the clip's events that lie after one normalised time and up to another.
    void RaiseEvents(const AnimationClip& clip, double from, double to);
    /// Playback has jumped: events still to come in this step are dropped, and the next step includes its start.
    void NoteJump();

private:
    friend class AnimationSystem;

    Poser poser;
    unsigned jumpCount = 0;
    bool hasJumped = true;
    bool awaitsFirstStep = false;
};

}  // namespace Engine
