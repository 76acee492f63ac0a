/*
 * Turns the authored tracks and events of a clip into the parsed, sorted form that playback reads,
 * and maps normalised time to seconds. OnAfterDeserialise rebuilds all derived data from the
 * authored fields.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/json_reading.h"

namespace Engine {
namespace {

AnimationClip::Event ReadEvent(const Base::Json& json) {
    const Base::Json::Array& items = json.AsArray();
    if (items.size() < 2 || items.size() > 3)
        throw Base::FormatError("an event is [time, method] or [time, method, argument], not {}", json.Dump());
    return {JsonReading::ReadNonNegative(items[0]), items[1].AsString(), items.size() == 3 ? items[2] : Base::Json()};
}

}  // namespace

void AnimationClip::Describe(Base::TypeBuilder<AnimationClip>& type) {
    type.Extends<Asset>()
        .Field("length", &AnimationClip::authoredLength)
        .Field("loop", &AnimationClip::loop)
        .Field("ease", &AnimationClip::ease)
        .Field("tracks", &AnimationClip::authoredTracks)
        .Field("events", &AnimationClip::authoredEvents);
}

void AnimationClip::OnAfterDeserialise() {
    tracks.clear();
    for (const auto& entry : authoredTracks) {
        Base::ReadAt(entry.first, [&] { tracks.push_back(ClipTrack::Parse(entry.first, entry.second)); });
        // The clip's ease is handed over here because a track is parsed without it.
        tracks.back().keys.SetDefaultEase(ease);
    }
    events.clear();
    Base::ReadAt("events", [&] { std::ranges::transform(authoredEvents, std::back_inserter(events), ReadEvent); });
    // Raising events relies on this order to stop early; events at the same time keep their
    // authored order.
    std::ranges::stable_sort(events, {}, &Event::time);

    float end = events.empty() ? 0.0f : events.back().time;
    for (const ClipTrack& track : tracks) end = std::max(end, track.keys.GetEndTime());
    // With the last key at 1.5, no authored length gives 1.5, a length of 2 holds until 2, and a
    // length of 1 is refused.
    length = authoredLength.value_or(end);
    if (length < end) throw Base::FormatError("length: {} ends before the key or event at {}", length, end);
}

float AnimationClip::SecondsAt(double normalizedTime) const {
    // At 2.25 a loop shows a quarter of its length and other clips show their end; a loop at
    // exactly 1 shows its start.
    const double fraction = loop ? normalizedTime - std::floor(normalizedTime) : Base::Clamp01(normalizedTime);
    return static_cast<float>(fraction) * length;
}

}  // namespace Engine
