/*
 * Checks JSON while reading it and throws at the first thing that does not fit, so that callers
 * need not test the values again.
 */
#include "engine/animation/json_reading.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Engine::JsonReading {

void CheckKeys(const Base::Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object.AsObject()) {
        if (std::ranges::find(known, key) == known.end())
            throw Base::FormatError("unknown field \"{}\" (known: {})", key, fmt::join(known, ", "));
    }
}

const Base::Json& Require(const Base::Json& object, std::string_view key) {
    const Base::Json* value = object.Find(key);
    if (!value) throw Base::FormatError("\"{}\" is missing", key);
    // The result refers into `object` and must not outlive it.
    return *value;
}

float ReadFloat(const Base::Json& json) {
    const auto value = static_cast<float>(json.AsReal());
    // Tested after narrowing: 1e39 is finite as a double but infinite as a float, and is refused.
    if (!std::isfinite(value)) throw Base::FormatError("expected a finite number");
    return value;
}

float ReadNonNegative(const Base::Json& json) {
    const float value = ReadFloat(json);
    if (value < 0.0f) throw Base::FormatError("{} is negative", value);
    return value;
}

}  // namespace Engine::JsonReading
