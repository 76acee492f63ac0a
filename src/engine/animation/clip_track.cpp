/*
 * Resolves a track's address to what it drives and samples its keys into those places. Parse takes
 * the path off the front and the axis off the back; what remains is a built-in property or a
 * component's field from the type registry. The width is checked last, since it depends on the
 * field, the axis and the keys together.
 */
#include "engine/animation/clip_track.h"

#include "base/type_registry.h"

namespace Engine {
namespace {

using Base::FormatError;
using Property = ClipTrack::Property;

/// Takes a final ".x" or ".a" off the name.
std::optional<int> TakeAxis(std::string_view& name) {
    constexpr std::string_view Letters = "xyzwrgba";
    if (name.size() < 2 || name[name.size() - 2] != '.') return std::nullopt;
    const std::size_t letter = Letters.find(name.back());
    if (letter == std::string_view::npos) return std::nullopt;
    name.remove_suffix(2);
    // The letters form two runs of four, so the remainder makes colours and vectors agree: "g" is
    // at 5 and gives 1, as "y" does.
    return static_cast<int>(letter) % Base::Vec4::length();
}

void ResolveField(ClipTrack& track, std::string_view name) {
    // Splitting at the last dot lets the component's name contain dots itself.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        throw FormatError("\"{}\" is not position, offset, rotation, scale, active or Component.field", name);
    track.componentType = Base::GetTypes().Find(name.substr(0, dot));
    if (!track.componentType) throw FormatError("unknown component \"{}\"", name.substr(0, dot));
    track.field = track.componentType->FindField(name.substr(dot + 1));
    if (!track.field) throw FormatError("unknown field \"{}\"", name);
    if (track.field->GetNumberCount() == 0) throw FormatError("\"{}\" cannot be animated", name);
}

Property PropertyNamed(std::string_view name) {
    if (name == "position" || name == "offset") return Property::Position;
    if (name == "rotation") return Property::Rotation;
    if (name == "scale") return Property::Scale;
    // Any other name is taken for a field, and ResolveField refuses it if it is none.
    return name == "active" ? Property::Active : Property::Field;
}

void CheckWidth(const ClipTrack& track) {
    const int width = track.field                          ? track.field->GetNumberCount()
                      : track.property == Property::Active ? 1
                                                           : Base::Vec3::length();
    if (track.axis && *track.axis >= width) throw FormatError("it has no such axis");
    // Scale alone may have one number for all its axes, as a single number fills every place of a
    // key.
    const bool uniformScale = track.property == Property::Scale && track.keys.GetWidth() == 1;
    const int expected = track.axis || uniformScale ? 1 : width;
    if (track.keys.GetWidth() != expected) throw FormatError("expected {} number(s) in each value", expected);
}

}  // namespace

ClipTrack ClipTrack::Parse(const std::string& address, KeyedTrack keys) {
    ClipTrack track;
    track.address = address;
    track.keys = std::move(keys);

    std::string_view name = address;
    // "Arm/Hand:position.y" gives the path "Arm/Hand", axis 1 and the position.
    if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos) {
        track.path = name.substr(0, colon);
        name.remove_prefix(colon + 1);
    }
    // The axis has to go before the name is compared, or "position.x" would be looked up as a
    // field of a component "position".
    track.axis = TakeAxis(name);
    track.property = PropertyNamed(name);
    track.relative = name == "offset";
    if (track.property == Property::Field) ResolveField(track, name);
    CheckWidth(track);
    return track;
}

void ClipTrack::Sample(float time, Base::Vec4 rest, Base::Vec4& value) const {
    const Base::Vec4 sampled = relative ? rest + keys.Evaluate(time) : keys.Evaluate(time);
    if (axis) {
        // A track with an axis has keys of one number, which fills all places, so the place at the
        // axis holds it. With a rest of (1, 2, 3), an "offset.y" key of 0.5 puts 2.5 into y and
        // leaves the others untouched.
        value[*axis] = sampled[*axis];
    } else {
        value = sampled;
    }
}

}  // namespace Engine
