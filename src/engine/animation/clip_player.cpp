/*
 * Plays a clip by keeping a time measured in clip lengths, where 1 is one full pass. Playing
 * selects the clip and rewinds; Advance then moves the time, poses the object through the poser
 * and raises the events that were passed, in that order.
 */
#include "engine/animation/clip_player.h"

namespace Engine {

void ClipPlayer::Describe(Base::TypeBuilder<ClipPlayer>& type) {
    type.Extends<Component>()
        .Field("clip", &ClipPlayer::defaultClip)
        .Field("clips", &ClipPlayer::clips)
        .Field("playAutomatically", &ClipPlayer::playAutomatically)
        .Field("speed", &ClipPlayer::speed);
}

Handle<AnimationClip> ClipPlayer::FindClip(const std::string& name) const {
    // Clips written in place may share a name, so the default one comes first.
    if (defaultClip && defaultClip->GetName() == name) return defaultClip;
    const Handle<AnimationClip>* added = clips.Find(name);
    return added ? *added : nullptr;
}

void ClipPlayer::OnEnable() {
    AnimatedComponent::OnEnable();
    if (playAutomatically) Play();
}

bool ClipPlayer::PlayClip(Handle<AnimationClip> clip) {
    if (!clip) return false;
    Select(clip);
    Rewind();
    playing = true;
    return true;
}

void ClipPlayer::Select(Handle<AnimationClip> clip) {
    if (clip == current) return;
    // The poser forgets what the old clip drove, so places that the new clip leaves alone keep
    // their last pose instead of going back to rest.
    GetPoser().LetGo();
    current = clip;
}

void ClipPlayer::Stop() {
    playing = false;
    Rewind();
}

void ClipPlayer::SetNormalizedTime(float value) {
    // NaN and infinity become 0, and so do negative times. Values above 1 are kept: 2.5 is halfway
    // through the third pass of a loop.
    time = std::isfinite(value) ? std::max(value, 0.0f) : 0.0f;
    NoteJump();
}

void ClipPlayer::Sample() {
    if (!current) Select(defaultClip);
    if (!current) return;
    // Exactly 1 bypasses SecondsAt, so that a loop shows its last frame there.
    const Poser::Layer layer{current, time == 1.0 ? current->GetLength() : current->SecondsAt(time)};
    GetPoser().Show(GetGameObject(), {&layer, 1});
}

void ClipPlayer::Sample(const std::string& name, float normalizedTime) {
    const Handle<AnimationClip> clip = FindClip(name);
    if (!clip) return;
    Select(clip);
    SetNormalizedTime(normalizedTime);
    Sample();
}

void ClipPlayer::Advance(float seconds) {
    if (!IsPlaying()) return;
    const AnimationClip& clip = *current;
    const double from = time;
    // Half a second at speed 2 on a clip of 4 seconds is a step of 0.25. A clip without length
    // ends at once unless it loops.
    const double step = clip.GetLength() > 0.0f ? seconds * speed / clip.GetLength() : 1.0;
    // A negative, zero or non-finite step leaves the time where it is, so clips do not run
    // backwards.
    if (step > 0.0 && std::isfinite(step)) time += step;
    if (!clip.IsLooping() && time >= 1.0) {
        time = 1.0;
        // Cleared before the events are raised, so that a handler that starts the clip again is
        // not undone.
        playing = false;
    }
    // Kept before posing, which can run other code that moves the time.
    const double to = time;
    Sample();
    RaiseEvents(clip, from, to);
}

}  // namespace Engine
