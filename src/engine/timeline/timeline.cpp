/*
 * Plays clips by moving a clock over a graph of instances, one for each clip that has an asset.
 * Build copies the clips and makes their behaviours, Show compares the clock with each clip's span
 * and sends the calls that follow, and Stop takes the graph down. Play, Evaluate and Update all go
 * through Show. `built` tells whether there is a graph, and `playing` whether Update moves the
 * clock.
 */
#include "engine/timeline/timeline.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/time.h"

namespace Engine {

void ExposedReference::Describe(Base::TypeBuilder<ExposedReference>& type) {
    type.Field("exposedName", &ExposedReference::exposedName).Field("defaultValue", &ExposedReference::defaultValue);
}

void PlayableAsset::Describe(Base::TypeBuilder<PlayableAsset>& type) {
    type.Extends<Asset>();
}

void TimelineClip::Describe(Base::TypeBuilder<TimelineClip>& type) {
    type.Field("start", &TimelineClip::start)
        .Field("duration", &TimelineClip::duration)
        .Field("asset", &TimelineClip::asset, Base::Required);
}

void TimelineAsset::Describe(Base::TypeBuilder<TimelineAsset>& type) {
    type.Extends<Asset>().Field("clips", &TimelineAsset::clips);
}

// The latest end counts, not the last entry: a clip at 0 for 5 seconds and one at 3 for 1 give 5.
// Without clips it is 0.
double TimelineAsset::GetDuration() const {
    double end = 0.0;
    for (const TimelineClip& clip : clips) end = std::max(end, clip.start + clip.duration);
    return end;
}

void PlayableDirector::Describe(Base::TypeBuilder<PlayableDirector>& type) {
    type.Extends<Component>()
        .Field("playableAsset", &PlayableDirector::playableAsset)
        .Field("references", &PlayableDirector::references)
        .Field("playOnAwake", &PlayableDirector::playOnAwake)
        .Method("Play", &PlayableDirector::Play)
        .Method("Stop", &PlayableDirector::Stop);
}

Handle<Object> PlayableDirector::GetReferenceValue(std::string_view exposedName) const {
    const Handle<Object>* found = references.Find(std::string(exposedName));
    return found ? *found : nullptr;
}

// The new timeline does not start by itself; Play or Evaluate builds its graph.
void PlayableDirector::SetPlayableAsset(Handle<TimelineAsset> value) {
    Stop();
    playableAsset = value;
}

void PlayableDirector::OnEnable() {
    if (playOnAwake) Play();
}

void PlayableDirector::Build() {
    graph.clear();
    // Set even when there is no asset, so that Stop still runs and raises `stopped`.
    built = true;
    if (!playableAsset) return;
    const PlayableGraph building{*this, &GetGameObject()};
    for (const TimelineClip& clip : playableAsset->GetClips()) {
        if (!clip.asset) continue;
        // The clip is copied, so later changes to the asset's clips do not move the spans in this
        // graph, whereas GetDuration reads the asset afresh.
        graph.push_back({clip, clip.asset->CreatePlayable(building)});
    }
}

// Only a new graph starts at 0. One that exists already, perhaps built by Evaluate, goes on from
// its present time.
void PlayableDirector::Play() {
    if (!built) {
        Build();
        time = 0.0;
    }
    playing = true;
    Show({});
}

void PlayableDirector::Stop() {
    if (!built) return;
    playing = false;
    built = false;
    // Taken first, so that a behaviour that stops the director again finds nothing left.
    std::vector<Instance> ending = std::exchange(graph, {});
    for (Instance& instance : ending) {
        if (!instance.behaviour) continue;
        const Playable playable{std::clamp(time - instance.clip.start, 0.0, instance.clip.duration),
                                instance.clip.duration};
        // Only a clip that is on gets a pause, but every behaviour is told of its destruction.
        if (instance.active) instance.behaviour->OnBehaviourPause(playable, {});
        instance.behaviour->OnPlayableDestroy(playable);
    }
    time = 0.0;
    // Raised once the state is cleared, so a listener that calls Play gets a new graph from 0.
    stopped.Raise();
}

// Leaves `playing` alone: a director that was playing goes on from the new time.
void PlayableDirector::Evaluate(double newTime) {
    if (!built) Build();
    time = newTime;
    Show({.evaluationType = EvaluationType::Evaluate, .seekOccurred = true});
}

void PlayableDirector::Update() {
    if (!playing) return;
    const float deltaTime = Time::GetDeltaTime();
    time += deltaTime;
    Show({.deltaTime = deltaTime});
    // Checked after Show, which has by then paused a clip that ends here with this frame's info.
    if (playing && time >= GetDuration()) Stop();
}

void PlayableDirector::Show(const FrameInfo& info) {
    for (Instance& instance : graph) {
        if (!instance.behaviour) continue;
        const TimelineClip& clip = instance.clip;
        // The end is excluded: of two clips that meet at 2, only the later is on at 2. A clip that
        // falls wholly between two frames is never begun.
        const bool inside = time >= clip.start && time < clip.start + clip.duration;
        // Clamped because a pause comes late: a clip at 2 for 3 seconds, left at 5.1, reports 3
        // and not 3.1.
        const Playable playable{std::clamp(time - clip.start, 0.0, clip.duration), clip.duration};
        try {
            if (inside && !instance.active) {
                // Marked before the call, so a behaviour that throws is not begun again on the
                // next frame.
                instance.active = true;
                instance.behaviour->OnBehaviourPlay(playable, info);
            } else if (!inside && instance.active) {
                instance.active = false;
                instance.behaviour->OnBehaviourPause(playable, info);
            }
            if (inside) instance.behaviour->ProcessFrame(playable, info);
        } catch (...) {
            // Caught for each clip, so one failing behaviour does not keep the others from their
            // frame.
            ReportError(std::current_exception(), this);
        }
    }
}

}  // namespace Engine
