/*
 * Exercises the map and set that iterate in insertion order while finding entries by key. The
 * tests watch that the order and the lookup index stay in step through replacement, removal,
 * growth, copying and moving.
 */
#include <memory>

#include <gmock/gmock.h>

#include "base/ordered_map.h"
#include "base/ordered_set.h"

namespace Base {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(OrderedMap, ReplacingKeepsAnEntrysPlaceAndAddingAgainMovesItLast) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    map.Set("a", 20);
    EXPECT_TRUE(map.Remove(std::string_view("z")));
    EXPECT_FALSE(map.Remove("z"));
    // GetOrAdd starts a new entry at zero, so the sum is 5 and nothing of the removed 1 remains.
    map.GetOrAdd("z") += 5;
    EXPECT_THAT(map, ElementsAre(Pair("a", 20), Pair("m", 3), Pair("z", 5)));
}

TEST(OrderedMap, DuplicatesAndMissingKeysChangeNothing) {
    OrderedMap<std::string, int> map{{"a", 1}};
    EXPECT_THROW(map.Add("a", 2), ArgumentError);
    EXPECT_FALSE(map.TryAdd("a", 3));
    EXPECT_THAT([&] { map.At("b"); }, testing::ThrowsMessage<KeyNotFoundError>(testing::HasSubstr("'b'")));
    EXPECT_EQ(map.Find("b"), nullptr);
    EXPECT_THAT(map, ElementsAre(Pair("a", 1)));
}

// Callers may hold a pointer to a value while other entries come and go. The 200 additions make
// the map grow, and the address must still be the same after the whole map is moved.
TEST(OrderedMap, ReferencesSurviveGrowthRemovalsAndMoves) {
    OrderedMap<int, std::unique_ptr<int>> map;
    const auto* kept = &map.Add(-1, std::make_unique<int>(7));
    for (int key = 0; key < 200; ++key) map.Add(key, nullptr);
    map.Remove(0);
    const auto moved = std::move(map);
    EXPECT_EQ(moved.Find(-1), kept);
}

TEST(OrderedMap, ACopyHasItsOwnIndex) {
    OrderedMap<int, int> original{{1, 10}, {2, 20}};
    OrderedMap<int, int> copy;
    copy = original;
    // Were the copied index still to lead to the original's entries, this write would show up in
    // the original.
    copy.At(1) = 11;
    copy.Remove(2);
    EXPECT_THAT(original, ElementsAre(Pair(1, 10), Pair(2, 20)));
    EXPECT_THAT(copy, ElementsAre(Pair(1, 11)));
}

TEST(OrderedSet, KeepsOrderAndTellsItemsWithEqualHashesApart) {
    struct SameHash {
        // With every hash equal, only comparing the items themselves can tell them apart.
        std::size_t operator()(int) const { return 0; }
    };
    OrderedSet<int, SameHash> set{3, 1, 2};
    EXPECT_FALSE(set.Add(3));
    EXPECT_TRUE(set.Remove(1));
    EXPECT_FALSE(set.Contains(1));
    EXPECT_TRUE(set.Add(1));
    EXPECT_THAT(set, ElementsAre(3, 2, 1));
}

}  // namespace
}  // namespace Base
