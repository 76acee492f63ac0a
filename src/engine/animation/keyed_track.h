#pragma once

#include <optional>
#include <vector>

#include "base/codec.h"
#include "base/maths.h"
#include "engine/animation/easing.h"

namespace Engine {

/// A flag, number, vector or colour over time. It is level before its first key and after its last.
class KeyedTrack {
public:
    struct Key {
        float time = 0.0f;
        /// A single number fills all four places.
        Base::Vec4 value{0.0f};
        /// How the value gets here from the key before.
        std::optional<Ease> ease;
    };

    /// Reads one constant value, or a list of `[time, value]` and `[time, value, ease]`. Throws FormatError.
    static KeyedTrack FromJson(const Base::Json& json, Base::ReadContext& context);
    /// For the keys that name none.
    void SetDefaultEase(Ease value) { defaultEase = value; }

    bool IsEmpty() const { return keys.empty(); }
    /// How many numbers make up a value: 1 to 4.
    int GetWidth() const { return width; }
    float GetEndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    /// Zero without keys.
    Base::Vec4 Evaluate(float time) const;

private:
    void Append(float time, const Base::Json& value, std::optional<Ease> ease, Base::ReadContext& context);
    Base::Vec4 SlopeAt(std::size_t index) const;

    std::vector<Key> keys;
    int width = 0;
    Ease defaultEase = Ease::Linear;
};

}  // namespace Engine

template <>
struct Base::Codec<Engine::KeyedTrack> : Base::ValueCodec<Engine::KeyedTrack> {
    static void Read(Engine::KeyedTrack& track, const Json& json, ReadContext& context) {
        track = Engine::KeyedTrack::FromJson(json, context);
    }
};
