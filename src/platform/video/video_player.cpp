/*
 * Runs playback as a small state machine: Play requests it, the next Update has the decoder open
 * the source, and later updates count unscaled time up to the length it gave.
 */
#include "platform/video/video_player.h"

#include "engine/core/machine/logger.h"
#include "engine/core/time.h"
#include "platform/video/video_decoder.h"

namespace Platform {

void VideoClip::Describe(Base::TypeBuilder<VideoClip>& type) {
    type.Extends<Engine::Asset>().Field("file", &VideoClip::file, Base::Required);
}

void VideoPlayer::Describe(Base::TypeBuilder<VideoPlayer>& type) {
    type.Extends<Engine::Component>()
        .Field("url", &VideoPlayer::url)
        .Field("clip", &VideoPlayer::clip)
        .Field("loop", &VideoPlayer::loop)
        .Field("playOnAwake", &VideoPlayer::playOnAwake);
}

void VideoPlayer::SetUrl(std::string value) {
    url = std::move(value);
    prefersUrl = true;
    Stop();
}

void VideoPlayer::SetClip(Engine::Handle<VideoClip> value) {
    clip = value;
    prefersUrl = false;
    Stop();
}

void VideoPlayer::Play() {
    if (state == State::Stopped) state = State::Preparing;
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && (clip || !url.empty())) Play();
}

void VideoPlayer::Update() {
    if (state == State::Preparing) {
        Prepare();
    } else if (state == State::Playing) {
        Advance();
    }
}

void VideoPlayer::Prepare() {
    try {
        // With both sources set, the clip wins unless SetUrl was the last setter called.
        length = Engine::Service<IVideoDecoder>().Prepare(clip && !prefersUrl ? clip->GetFile() : url);
    } catch (const Base::Error& error) {
        // Stopping comes before the event, so a handler may call Play again without having it
        // undone.
        Stop();
        Engine::LogError(error.what(), this);
        ErrorReceived.Raise(error.what());
        return;
    }
    time = 0.0;
    // Set before the event, so that a handler's Stop holds.
    state = State::Playing;
    PrepareCompleted.Raise();
}

void VideoPlayer::Advance() {
    time += Engine::Time::GetUnscaledDeltaTime();
    if (time < length) return;
    // Any overshoot is dropped: a 10-second loop reaching 10.02 restarts at 0, not 0.02.
    time = 0.0;
    if (!loop) Stop();
    LoopPointReached.Raise();
}

}  // namespace Platform
