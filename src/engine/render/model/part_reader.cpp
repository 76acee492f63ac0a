/*
 * Keeps a record of the keys asked for, whether present or not, and compares the object's keys
 * with it at the end, so RejectUnreadKeys has to come after the last read.
 */
#include "engine/render/model/part_reader.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr double LargestNumber = 1e6;

}  // namespace

const Base::Json* PartReader::Take(std::string_view key) {
    readKeys.emplace_back(key);
    return fields.Find(key);
}

bool PartReader::GetFlag(std::string_view key) {
    return Get(key, [](const Base::Json& value) { return value.AsBool(); }).value_or(false);
}

int PartReader::GetCount(std::string_view key, int fallback, int least, int most) {
    const auto read = [&](const Base::Json& value) {
        // Checked before the cast, so a value beyond the range of int is an error and is not cut
        // short.
        if (value.AsInteger() < least || value.AsInteger() > most)
            throw Base::FormatError("must be from {} to {}", least, most);
        return static_cast<int>(value.AsInteger());
    };
    return Get(key, read).value_or(fallback);
}

void PartReader::RejectUnreadKeys() const {
    for (const auto& [key, value] : fields)
        if (std::ranges::find(readKeys, key) == readKeys.end()) throw Base::FormatError("unknown key \"{}\"", key);
}

float PartReader::Number(const Base::Json& value) {
    // Written as a negated comparison so that NaN, which compares false, is refused as well.
    if (!(std::abs(value.AsReal()) <= LargestNumber)) throw Base::FormatError("the number is too large");
    return static_cast<float>(value.AsReal());
}

}  // namespace Engine
