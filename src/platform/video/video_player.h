#pragma once

#include "engine/core/asset.h"
#include "engine/core/component.h"

namespace Platform {

/// A video that comes with the game.
class VideoClip : public Engine::Asset {
public:
    static void Describe(Base::TypeBuilder<VideoClip>& type);

    /// What the decoder is asked to open.
    const std::string& GetFile() const { return file; }
    void SetFile(std::string value) { file = std::move(value); }

private:
    std::string file;
};

/// Plays a URL or a clip, whichever was set last, through the run's IVideoDecoder.
class VideoPlayer : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<VideoPlayer>& type);

    const std::string& GetUrl() const { return url; }
    /// Stops what was playing, as does SetClip.
    void SetUrl(std::string value);
    Engine::Handle<VideoClip> GetClip() const { return clip; }
    void SetClip(Engine::Handle<VideoClip> value);
    bool IsLooping() const { return loop; }
    void SetLooping(bool value) { loop = value; }

    /// Prepares the video in the next update, and plays it from then on. Does nothing while it plays.
    void Play();
    void Stop() { state = State::Stopped; }
    /// From Play until the video ends, fails or is stopped.
    bool IsPlaying() const { return state != State::Stopped; }

    Base::Event<> PrepareCompleted;
    /// The end has been reached, whether or not the video loops.
    Base::Event<> LoopPointReached;
    /// The video cannot be played. The reason is logged as well.
    Base::Event<const std::string&> ErrorReceived;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Preparing, Playing };

    void Prepare();
    void Advance();

    std::string url;
    Engine::Handle<VideoClip> clip;
    bool loop = false;
    bool playOnAwake = false;

    bool prefersUrl = false;
    State state = State::Stopped;
    double length = 0.0;
    double time = 0.0;
};

}  // namespace Platform
