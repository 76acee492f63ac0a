// Timelines and their playables. The game does not play any: no scene carries a PlayableDirector.
#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "base/ordered_map.h"
#include "engine/core/component.h"
#include "engine/timeline/playable.h"

namespace Engine {

/// A clip in place on a timeline.
struct TimelineClip {
    static void Describe(Base::TypeBuilder<TimelineClip>& type);

    double start = 0.0;
    double duration = 1.0;
    Handle<PlayableAsset> asset;
};

/// Clips in time, each of which does something while the timeline passes through it.
class TimelineAsset : public Asset {
public:
    static void Describe(Base::TypeBuilder<TimelineAsset>& type);

    const std::vector<TimelineClip>& GetClips() const { return clips; }
    void AddClip(TimelineClip clip) { clips.push_back(clip); }
    /// Where the last clip ends.
    double GetDuration() const;

private:
    std::vector<TimelineClip> clips;
};

/// Plays a timeline with the scene's objects in its named slots. It stops at the timeline's end, and then starts afresh
/// when played again.
class PlayableDirector : public Component, public IExposedPropertyTable {
public:
    static void Describe(Base::TypeBuilder<PlayableDirector>& type);

    Handle<TimelineAsset> GetPlayableAsset() const { return playableAsset; }
    /// Stops the timeline that was playing.
    void SetPlayableAsset(Handle<TimelineAsset> value);
    void SetReferenceValue(const std::string& exposedName, Handle<Object> value) { references.Set(exposedName, value); }
    Handle<Object> GetReferenceValue(std::string_view exposedName) const override;

    void Play();
    /// Ends every clip and the behaviours with them.
    void Stop();
    /// Jumps to a time and shows it at once, playing or not.
    void Evaluate(double newTime);
    bool IsPlaying() const { return playing; }
    double GetTime() const { return time; }
    double GetDuration() const { return playableAsset ? playableAsset->GetDuration() : 0.0; }

    Base::Event<> stopped;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    struct Instance {
        TimelineClip clip;
        std::shared_ptr<PlayableBehaviour> behaviour;
        bool active = false;
    };

    void Build();
    void Show(const FrameInfo& info);

    Handle<TimelineAsset> playableAsset;
    Base::OrderedMap<std::string, Handle<Object>> references;
    bool playOnAwake = true;

    std::vector<Instance> graph;
    bool built = false;
    bool playing = false;
    double time = 0.0;
};

}  // namespace Engine
