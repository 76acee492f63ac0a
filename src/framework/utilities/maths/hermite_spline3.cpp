/*
 * Evaluates the spline in three steps: find the segment for a time, rescale the time to that
 * segment, and hand its two nodes to the Hermite helper. The search relies on the nodes being
 * sorted and at least two in number, which the constructor ensures.
 */
#include "framework/utilities/maths/hermite_spline3.h"

#include <algorithm>

#include "base/errors.h"
#include "framework/utilities/maths/spline_helper.h"

namespace Quorbit::Maths {
namespace {

float CalculateRenormalisedTime(float time, const HermiteSpline3::Node& from, const HermiteSpline3::Node& to) {
    const float duration = to.normalisedTime - from.normalisedTime;
    // Two nodes at the same time would otherwise divide by zero. The segment then acts as a jump,
    // giving its first node before that time and its second from it onwards.
    if (duration == 0.0f) return time < to.normalisedTime ? 0.0f : 1.0f;
    return (time - from.normalisedTime) / duration;
}

}  // namespace

HermiteSpline3::HermiteSpline3(std::vector<Node> nodes) {
    if (nodes.size() < 2) throw Base::ArgumentError("A spline needs at least two nodes, not {}", nodes.size());
    // Must run before the sort, since the length follows the order in which the nodes were given.
    for (std::size_t i = 1; i < nodes.size(); ++i) length += Base::Distance(nodes[i - 1].value, nodes[i].value);
    // Stable, so nodes that share a time keep their given order, which decides the side of the
    // jump each is on.
    std::ranges::stable_sort(nodes, {}, &Node::normalisedTime);
    nodesSortedByTime = std::move(nodes);
}

HermiteSpline3::ValueAndGradient HermiteSpline3::CalculateValueAndGradient(float normalisedTime) const {
    const std::size_t index = FindNodeIndex(normalisedTime);
    const Node& from = nodesSortedByTime.at(index - 1);
    const Node& to = nodesSortedByTime.at(index);
    // Not clamped, so the value extrapolates outside the segment, while the gradient helper clamps
    // and holds the end node's gradient.
    const float t = CalculateRenormalisedTime(normalisedTime, from, to);
    return {SplineHelper::Hermite::CalculateValue(from.value, from.gradient, to.value, to.gradient, t),
            SplineHelper::Hermite::CalculateGradient(from.value, from.gradient, to.value, to.gradient, t)};
}

std::size_t HermiteSpline3::FindNodeIndex(float normalisedTime) const {
    if (normalisedTime <= 0.0f) return 1;
    if (normalisedTime >= 1.0f) return nodesSortedByTime.size() - 1;
    // Leaving out the first node keeps index - 1 valid, and leaving out the last makes it the
    // fallback. With nodes at 0, 0.5 and 1, a time of 0.5 gives index 1 and 0.7 gives index 2.
    return std::ranges::lower_bound(begin() + 1, end() - 1, normalisedTime, {}, &Node::normalisedTime) - begin();
}

}  // namespace Quorbit::Maths
