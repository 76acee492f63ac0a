/*
 * Keeps a version as a list of integers that is never empty, which Modified needs in order to
 * reach the last component. Text comes in through TryParse, for the throwing constructor and the
 * codec alike. Comparison and hash both disregard trailing zeros, while the prefix methods work on
 * the components as they are stored.
 */
#include "framework/utilities/values/version_number.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/number_format.h"
#include "base/text.h"

namespace Quorbit {

VersionNumber::VersionNumber(std::string_view text) {
    std::optional<VersionNumber> parsed = TryParse(text);
    if (!parsed) throw Base::ArgumentError("Value: {}: is not a valid version number", text);
    *this = std::move(*parsed);
}

VersionNumber::VersionNumber(std::vector<int> values) : valueList(std::move(values)) {
    if (valueList.empty()) throw Base::ArgumentError("A version number needs at least one component");
}

VersionNumber::VersionNumber(const VersionNumber& outer, int revision) : valueList(outer.valueList) {
    valueList.push_back(revision);
}

std::optional<VersionNumber> VersionNumber::TryParse(std::string_view text) {
    std::vector<int> values;
    for (const std::string& piece : Base::Split(text, '.')) {
        const std::optional<int> value = Base::ParseInt(piece);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return VersionNumber(std::move(values));
}

// Takes its version by value, so the caller's stays unchanged. The sum wraps round at the ends of
// int.
VersionNumber VersionNumber::Modified(VersionNumber version, int value) {
    version.valueList.back() = Base::WrappingAdd(version.valueList.back(), value);
    return version;
}

std::vector<int> VersionNumber::PadValueList(std::vector<int> list, int length) {
    if (std::ssize(list) > length) throw Base::InvalidOperationError("list is alreadly longer than padding length");
    list.resize(length);
    return list;
}

std::string VersionNumber::ToString(int length) const {
    return fmt::format("{}", fmt::join(PadValueList(valueList, std::max(length, GetLength())), "."));
}

VersionNumber VersionNumber::Rounded() const {
    // A lone component has none before it to raise, and dropping it would leave the empty list
    // that the constructor refuses.
    if (GetLength() < 2) return *this;
    return VersionNumber(std::vector(valueList.begin(), valueList.end() - 1)) + 1;
}

// Compares stored components without padding, so 1.2.0 is a sub-version of 1.2 although the two
// are equal. No version is a sub-version of itself.
bool VersionNumber::IsSubVersion(const VersionNumber& outerVersion) const {
    const std::vector<int>& prefix = outerVersion.valueList;
    return prefix.size() < valueList.size() && std::equal(prefix.begin(), prefix.end(), valueList.begin());
}

// The prefixes may differ in length: 1.2.5 with 1.2 exchanged for 3 gives 3.5.
VersionNumber VersionNumber::ReplaceOuter(const VersionNumber& fromOuterVersion,
                                          const VersionNumber& toOuterVersion) const {
    if (!IsSubVersion(fromOuterVersion)) return *this;
    std::vector<int> values = toOuterVersion.valueList;
    values.insert(values.end(), valueList.begin() + fromOuterVersion.GetLength(), valueList.end());
    return VersionNumber(std::move(values));
}

// Goes by number and not by text, so 1.10 comes after 1.2.
int VersionNumber::CompareTo(const VersionNumber& other) const {
    for (int i = 0; i < std::max(GetLength(), other.GetLength()); ++i) {
        const int ours = i < GetLength() ? valueList[i] : 0;
        const int theirs = i < other.GetLength() ? other.valueList[i] : 0;
        if (ours != theirs) return ours < theirs ? -1 : 1;
    }
    return 0;
}

std::size_t VersionNumber::GetHashCode() const {
    constexpr std::size_t Multiplier = 31;
    // From the last component to the first, so that trailing zeros add nothing.
    std::size_t hash = 0;
    // 1.2 gives 2 * 31 + 1 = 63. 1.2.0 starts with a step that leaves 0 and then gives 63 too, as
    // equal versions must.
    for (auto value = valueList.rbegin(); value != valueList.rend(); ++value)
        hash = hash * Multiplier + static_cast<std::size_t>(*value);
    return hash;
}

}  // namespace Quorbit

namespace Base {

void Codec<Quorbit::VersionNumber>::Read(Quorbit::VersionNumber& value, const Json& json, ReadContext&) {
    value = Quorbit::VersionNumber(json.AsString());
}

Json Codec<Quorbit::VersionNumber>::Write(const Quorbit::VersionNumber& value, WriteContext&) {
    return value.ToString();
}

}  // namespace Base
