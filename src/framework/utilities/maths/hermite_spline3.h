#pragma once

#include <vector>

#include "base/maths.h"

namespace Quorbit::Maths {

/// A cubic curve through nodes at normalised times from 0 to 1. Beyond its nodes it continues its end segments.
class HermiteSpline3 {
public:
    struct Node {
        Base::Vec3 value;
        Base::Vec3 gradient;
        float normalisedTime = 0.0f;
    };

    struct ValueAndGradient {
        Base::Vec3 value;
        Base::Vec3 gradient;
    };

    /// The nodes may come in any order. Throws ArgumentError when there are fewer than two.
    explicit HermiteSpline3(std::vector<Node> nodes);

    /// The sum of the straight lines between the nodes in the order they were given, not the length of the curve.
    float GetLength() const { return length; }

    Base::Vec3 CalculateValue(float normalisedTime) const { return CalculateValueAndGradient(normalisedTime).value; }
    /// A straight blend of the gradients of the nodes on either side.
    Base::Vec3 CalculateGradient(float normalisedTime) const {
        return CalculateValueAndGradient(normalisedTime).gradient;
    }
    ValueAndGradient CalculateValueAndGradient(float normalisedTime) const;

    /// The nodes in order of time.
    auto begin() const { return nodesSortedByTime.begin(); }
    auto end() const { return nodesSortedByTime.end(); }

private:
    /// The node that ends the segment for this time.
    std::size_t FindNodeIndex(float normalisedTime) const;

    std::vector<Node> nodesSortedByTime;
    float length = 0.0f;
};

}  // namespace Quorbit::Maths
