#pragma once

#include <string>

#include "engine/animation/animated_component.h"
#include "engine/animation/animation_clip.h"

namespace Engine {

/// Plays one clip at a time on its object. While it is disabled, a clip that is playing waits.
class ClipPlayer final : public AnimatedComponent {
public:
    static void Describe(Base::TypeBuilder<ClipPlayer>& type);

    /// The default clip: the one that Play() starts.
    Handle<AnimationClip> GetClip() const { return defaultClip; }
    void SetClip(Handle<AnimationClip> clip) { defaultClip = clip; }
    /// Replaces a clip of the same name.
    void AddClip(Handle<AnimationClip> clip, const std::string& name) { clips.Set(name, clip); }
    /// An added clip, or the default clip by its own name.
    Handle<AnimationClip> FindClip(const std::string& name) const;

    /// Whether the default clip starts each time the component is enabled. True at first.
    bool GetPlayAutomatically() const { return playAutomatically; }
    void SetPlayAutomatically(bool value) { playAutomatically = value; }
    float GetSpeed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// Starts from the beginning, also when that clip is playing. False, changing nothing, when there is no such clip.
    bool Play() { return PlayClip(defaultClip); }
    bool Play(const std::string& name) { return PlayClip(FindClip(name)); }
    /// Rewinds too, but leaves the object as it stands.
    void Stop();
    void Rewind() { SetNormalizedTime(0.0f); }
    bool IsPlaying() const { return playing && current; }

    /// Of the clip that was last played or sampled.
    float GetNormalizedTime() const { return static_cast<float>(time); }
    void SetNormalizedTime(float value);
    /// Poses the object as that clip, or else the default one, is at the present time. Raises no events.
    void Sample();
    /// The same for a named clip at a given time; 1 is the last frame, even of a loop.
    void Sample(const std::string& name, float normalizedTime);

    void Advance(float seconds) override;

protected:
    void OnEnable() override;

private:
    bool PlayClip(Handle<AnimationClip> clip);
    void Select(Handle<AnimationClip> clip);

    Handle<AnimationClip> defaultClip;
    Base::OrderedMap<std::string, Handle<AnimationClip>> clips;
    bool playAutomatically = true;
    float speed = 1.0f;

    Handle<AnimationClip> current;
    double time = 0.0;
    bool playing = false;
};

}  // namespace Engine
