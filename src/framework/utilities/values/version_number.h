#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/codec.h"

namespace Quorbit {

/// A dotted version of one component or more. Missing components count as 0, so 1.2 equals 1.2.0.
class VersionNumber {
public:
    /// The version 0.
    VersionNumber() = default;
    /// Throws ArgumentError unless every piece is an integer.
    explicit VersionNumber(std::string_view text);
    explicit VersionNumber(int value) : valueList{value} {}
    /// Throws ArgumentError when there are none.
    explicit VersionNumber(std::vector<int> values);
    /// `outer` with one more component.
    VersionNumber(const VersionNumber& outer, int revision);

    /// For text from outside.
    static std::optional<VersionNumber> TryParse(std::string_view text);
    static VersionNumber Zero() { return {}; }
    /// Adds to the last component, without a carry or a lower limit.
    static VersionNumber Modified(VersionNumber version, int value);
    /// Throws InvalidOperationError when the list is longer.
    static std::vector<int> PadValueList(std::vector<int> list, int length);

    const std::vector<int>& GetValueList() const { return valueList; }
    int GetLength() const { return static_cast<int>(valueList.size()); }
    /// Padded with zeros to at least `length` components.
    std::string ToString(int length = 0) const;

    /// Drops the last component and raises the one before: 1.2.3 gives 1.3.
    VersionNumber Rounded() const;
    /// Whether `outerVersion` is a shorter prefix of this one.
    bool IsSubVersion(const VersionNumber& outerVersion) const;
    /// Exchanges the prefix of a sub-version, and leaves any other version as it is.
    VersionNumber ReplaceOuter(const VersionNumber& fromOuterVersion, const VersionNumber& toOuterVersion) const;

    /// Negative, zero or positive.
    int CompareTo(const VersionNumber& other) const;
    std::size_t GetHashCode() const;
    bool operator==(const VersionNumber& other) const { return CompareTo(other) == 0; }
    std::weak_ordering operator<=>(const VersionNumber& other) const { return CompareTo(other) <=> 0; }

    VersionNumber operator+(int value) const { return Modified(*this, value); }
    VersionNumber operator-(int value) const { return Modified(*this, Base::WrappingSubtract(0, value)); }
    VersionNumber& operator++() { return *this = *this + 1; }
    VersionNumber& operator--() { return *this = *this - 1; }

private:
    std::vector<int> valueList{0};
};

}  // namespace Quorbit

namespace Base {
/// "1.2.3"
DECLARE_VALUE_CODEC(Quorbit::VersionNumber);
}  // namespace Base

template <>
struct std::hash<Quorbit::VersionNumber> {
    std::size_t operator()(const Quorbit::VersionNumber& version) const { return version.GetHashCode(); }
};
