/*
 * Reads a constant or a list of keys and evaluates it at any time. All keys pass through Append,
 * which keeps the times strictly rising and the widths equal. Evaluate relies on this for its
 * binary search and for dividing by the span between two keys.
 */
#include "engine/animation/keyed_track.h"

#include <algorithm>

#ifndef GLM_ENABLE_EXPERIMENTAL
#define GLM_ENABLE_EXPERIMENTAL
#endif
#include <glm/gtx/spline.hpp>

#include "base/color.h"
#include "engine/animation/json_reading.h"

namespace Engine {
namespace {

using Base::Json;
using Base::Vec4;

struct Value {
    Vec4 numbers{0.0f};
    int width = 1;
};

// Flags and numbers fill all four places but have width 1. A vector leaves its missing places at
// zero: [1, 2] becomes (1, 2, 0, 0) with width 2.
Value ReadKeyValue(const Json& json, Base::ReadContext& context) {
    if (json.IsBool()) return {Vec4(json.AsBool() ? 1.0f : 0.0f)};
    if (json.IsNumber()) return {Vec4(JsonReading::ReadFloat(json))};
    if (json.IsString()) {
        const auto color = Base::ReadValue<Base::Color>(json, context);
        return {Vec4(color.r, color.g, color.b, color.a), Vec4::length()};
    }
    const Json::Array& numbers = json.AsArray();
    if (numbers.size() < 2 || numbers.size() > 4) throw Base::FormatError("a vector has two to four numbers");
    Value value{.width = 0};
    for (const Json& number : numbers) value.numbers[value.width++] = JsonReading::ReadFloat(number);
    return value;
}

bool IsKeyList(const Json& json) {
    // Only the first element decides: [1, 2, 3] is a constant vector, [[0, 1], [2, 5]] is two
    // keys. An empty array is no key list, so ReadKeyValue refuses it for its size.
    return json.IsArray() && !json.AsArray().empty() && json.AsArray().front().IsArray();
}

}  // namespace

KeyedTrack KeyedTrack::FromJson(const Json& json, Base::ReadContext& context) {
    KeyedTrack track;
    if (!IsKeyList(json)) {
        track.Append(0.0f, json, std::nullopt, context);
        return track;
    }
    for (const Json& key : json.AsArray()) {
        const Json::Array& items = key.AsArray();
        if (items.size() < 2 || items.size() > 3)
            throw Base::FormatError("a key is [time, value] or [time, value, ease], not {}", key.Dump());
        track.Append(JsonReading::ReadNonNegative(items[0]), items[1],
                     Base::ReadValue<std::optional<Ease>>(items.size() == 3 ? items[2] : Json()), context);
    }
    return track;
}

void KeyedTrack::Append(float time, const Json& json, std::optional<Ease> ease, Base::ReadContext& context) {
    const Value value = ReadKeyValue(json, context);
    if (!keys.empty()) {
        if (time <= keys.back().time) throw Base::FormatError("the key at {} is not later than the one before", time);
        if (value.width != width) throw Base::FormatError("the key at {} differs in size from the one before", time);
    }
    width = value.width;
    // A flag always steps, whatever ease its key names, so it has no values between 0 and 1.
    keys.push_back({time, value.numbers, json.IsBool() ? Ease::Step : ease});
}

Vec4 KeyedTrack::Evaluate(float time) const {
    if (keys.empty()) return Vec4(0.0f);
    // Finds the first key later than `time`. A time exactly on a key makes that key the previous
    // one, with progress 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const auto index = static_cast<std::size_t>(next - keys.begin());
    const Key& previous = keys[index - 1];
    const float span = next->time - previous.time;
    // Between a key of 10 at 1 second and one of 20 at 3 seconds, a time of 1.5 gives 0.25, which
    // is 12.5 when linear.
    const float progress = (time - previous.time) / span;
    const Ease ease = next->ease.value_or(defaultEase);
    if (ease == Ease::Smooth)
        return glm::hermite(previous.value, SlopeAt(index - 1) * span, next->value, SlopeAt(index) * span, progress);
    return Base::LerpUnclamped(previous.value, next->value, ApplyEase(ease, progress));
}

// The slope between the two neighbours, or at either end between the key and its only neighbour.
// For values 0, 1 and 6 at 0, 1 and 3 seconds, the middle slope is 6 / 3 = 2 and the first is 1.
// It needs two keys, which Evaluate ensures by calling it only between keys.
Vec4 KeyedTrack::SlopeAt(std::size_t index) const {
    const Key& before = keys[index == 0 ? 0 : index - 1];
    const Key& after = keys[std::min(index + 1, keys.size() - 1)];
    return (after.value - before.value) / (after.time - before.time);
}

}  // namespace Engine
