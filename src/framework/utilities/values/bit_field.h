#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Quorbit {

/// A fixed number of bits, all clear at first. An index outside them throws ArgumentOutOfRangeError.
class BitField {
public:
    static constexpr int bitsInByte = 8;

    explicit BitField(int totalBitsAmount);
    static BitField FromInt(int value);

    int GetMaxBits() const { return maxBits; }
    bool Get(int bitIndex) const;
    void Set(int bitIndex, bool value);

    /// Throws InvalidOperationError for more than 32 bits.
    int ToInt() const;
    /// Whole bytes, the highest bit first.
    std::string ToString() const;

    std::size_t GetHashCode() const;
    bool operator==(const BitField&) const = default;

private:
    void CheckIndex(int bitIndex) const;

    std::vector<std::uint8_t> bytesArray;
    int maxBits;
};

}  // namespace Quorbit
