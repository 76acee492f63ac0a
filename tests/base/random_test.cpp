/*
 * Checks the seeded generator and the draws built on it. Fixed seeds make each run repeat the same
 * draws, so the checks on coverage cannot fail by chance.
 */
#include "base/random.h"

#include <climits>
#include <set>

#include <gmock/gmock.h>

namespace Base {
namespace {

TEST(Random, GivesThePublishedSplitMixSequence) {
    Random random(0);
    EXPECT_EQ(random.NextBits(), 0xE220A8397B1DCDAF);
    EXPECT_EQ(random.NextBits(), 0x6E789E6AA1B965F4);
}

TEST(Random, DrawsFillTheirRangesAndStayInside) {
    Random random(7);
    std::set<int> rising;
    std::set<int> falling;
    std::set<int> floors;
    for (int draw = 0; draw < 200; ++draw) {
        rising.insert(random.Range(-1, 2));
        // The first bound is included and the second is not, in either direction: from 2 towards
        // -1 gives 2, 1 and 0.
        falling.insert(random.Range(2, -1));
        floors.insert(FloorToInt(random.Range(-1.0f, 2.0f)));
        // The width of this range, 2^32 - 1, does not fit in an int.
        EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
        EXPECT_LE(Magnitude(random.InsideUnitSphere()), 1);
    }
    EXPECT_THAT(rising, testing::ElementsAre(-1, 0, 1));
    EXPECT_THAT(falling, testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(floors, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(Random, ShuffleReachesEveryOrder) {
    Random random(7);
    std::set<std::string> orders;
    for (int draw = 0; draw < 100; ++draw) {
        std::string letters = "abc";
        random.Shuffle(letters);
        orders.insert(letters);
    }
    // A std::set iterates in sorted order, so the six orders are listed alphabetically.
    EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

}  // namespace
}  // namespace Base
