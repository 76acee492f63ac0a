/*
 * Packs bits into bytes from the lowest upwards, so bit 10 is bit 2 of byte 1, and Get and Set
 * share that mapping. Both go through CheckIndex, so the spare bits of the last byte stay clear,
 * which ToInt and the hash depend on.
 */
#include "framework/utilities/values/bit_field.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "base/text.h"

namespace Quorbit {
namespace {

constexpr int BitsInInt = 32;

unsigned MaskOf(int bitIndex) {
    return 1U << (bitIndex % BitField::bitsInByte);
}

}  // namespace

// Rounds up to whole bytes: 9 bits take (9 - 1) / 8 + 1 = 2. Zero or less takes none, and then
// every index throws.
BitField::BitField(int totalBitsAmount)
    : bytesArray(totalBitsAmount > 0 ? (totalBitsAmount - 1) / bitsInByte + 1 : 0), maxBits(totalBitsAmount) {}

BitField BitField::FromInt(int value) {
    BitField field(BitsInInt);
    for (int bit = 0; bit < BitsInInt; ++bit) field.Set(bit, ((value >> bit) & 1) != 0);
    return field;
}

bool BitField::Get(int bitIndex) const {
    CheckIndex(bitIndex);
    return (bytesArray[bitIndex / bitsInByte] & MaskOf(bitIndex)) != 0;
}

void BitField::Set(int bitIndex, bool value) {
    // Get checks the index before the write, and the xor flips the bit only when it differs.
    if (Get(bitIndex) != value) bytesArray[bitIndex / bitsInByte] ^= MaskOf(bitIndex);
}

int BitField::ToInt() const {
    if (maxBits > BitsInInt) {
        throw Base::InvalidOperationError(
            "By doing this you will lose the precision! Int is 32bit, and your bitfield mask is: {}", maxBits);
    }
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < bytesArray.size(); ++i) value |= std::uint32_t{bytesArray[i]} << (bitsInByte * i);
    return static_cast<int>(value);
}

std::string BitField::ToString() const {
    return fmt::format("{:08b}", fmt::join(bytesArray.rbegin(), bytesArray.rend(), ""));
}

std::size_t BitField::GetHashCode() const {
    // Leaves out maxBits, so unequal fields of 9 and 10 bits can share a hash.
    return Base::HashText(std::string(bytesArray.begin(), bytesArray.end()));
}

void BitField::CheckIndex(int bitIndex) const {
    if (bitIndex < 0 || bitIndex >= maxBits) {
        throw Base::ArgumentOutOfRangeError("The bit [{}] is out of range. Max bit: {}", bitIndex, maxBits);
    }
}

}  // namespace Quorbit
