#pragma once

#include <optional>
#include <string>

#include "engine/animation/keyed_track.h"

namespace Engine {

/// One track of a clip: what it drives, and its keys.
struct ClipTrack {
    enum class Property { Position, Rotation, Scale, Active, Field };

    /// `address` is "[Path:]property[.x]", or "[Path:]Component.field[.x]". Throws FormatError.
    static ClipTrack Parse(const std::string& address, KeyedTrack keys);

    /// Puts the value at that time into the places of `value` that this track drives.
    void Sample(float time, Base::Vec4 rest, Base::Vec4& value) const;
    /// A bit for each place that it drives.
    unsigned GetMask() const { return axis ? 1U << *axis : 0b1111U; }

    std::string address;
    /// Empty for the animated object itself.
    std::string path;
    Property property = Property::Position;
    /// The keys are added to the rest value.
    bool relative = false;
    const Base::FieldInfo* field = nullptr;
    const Base::TypeInfo* componentType = nullptr;
    std::optional<int> axis;
    KeyedTrack keys;
};

}  // namespace Engine
