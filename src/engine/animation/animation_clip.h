#pragma once

#include <optional>
#include <vector>

#include "engine/animation/clip_track.h"
#include "engine/core/asset.h"

namespace Engine {

/// Keyed tracks on an object and those below it, and events that call methods of its components by name.
class AnimationClip : public Asset {
public:
    struct Event {
        float time = 0.0f;
        std::string method;
        Base::Json argument;
    };

    static void Describe(Base::TypeBuilder<AnimationClip>& type);

    /// In seconds; 0 for a still pose.
    float GetLength() const { return length; }
    bool IsLooping() const { return loop; }
    const std::vector<ClipTrack>& GetTracks() const { return tracks; }
    /// In order of time.
    const std::vector<Event>& GetEvents() const { return events; }

    /// The second that shows at a normalised time, which wraps in a loop and otherwise stops at the end.
    float SecondsAt(double normalizedTime) const;

protected:
    void OnAfterDeserialise() override;

private:
    std::optional<float> authoredLength;
    bool loop = false;
    Ease ease = Ease::Linear;
    Base::OrderedMap<std::string, KeyedTrack> authoredTracks;
    std::vector<Base::Json> authoredEvents;

    float length = 0.0f;
    std::vector<ClipTrack> tracks;
    std::vector<Event> events;
};

}  // namespace Engine
