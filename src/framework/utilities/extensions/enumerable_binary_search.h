#pragma once

#include <iterator>

#include "base/errors.h"

/// Searches of an ascending sequence. `comparer(key, element)` is negative, zero or positive. The answer is the index
/// of a match, or else the bitwise complement of the index at which the key would go.
namespace Quorbit::Legacy::Linq::IEnumerableBinarySearch {

/// Both indices are included.
template <class Sequence, class Key, class Comparer>
int BinarySearch(const Sequence& elements, const Key& key, int minIndex, int maxIndex, Comparer comparer) {
    if (maxIndex < minIndex) {
        throw Base::ArgumentOutOfRangeError(
            "Cannot perform a binary-search when maxIndex < minIndex, minIndex={}, maxIndex={}", minIndex, maxIndex);
    }
    if (minIndex < 0 || maxIndex >= std::ssize(elements)) {
        throw Base::ArgumentOutOfRangeError("The range {} to {} lies outside the sequence", minIndex, maxIndex);
    }
    while (minIndex <= maxIndex) {
        const int middle = minIndex + (maxIndex - minIndex) / 2;
        const auto order = comparer(key, *std::next(std::begin(elements), middle));
        if (order == 0) return middle;
        if (order < 0) {
            maxIndex = middle - 1;
        } else {
            minIndex = middle + 1;
        }
    }
    return ~minIndex;
}

template <class Sequence, class Key, class Comparer>
int BinarySearch(const Sequence& sequence, const Key& key, Comparer comparer) {
    return std::empty(sequence) ? ~0
                                : BinarySearch(sequence, key, 0, static_cast<int>(std::size(sequence)) - 1, comparer);
}

}  // namespace Quorbit::Legacy::Linq::IEnumerableBinarySearch
