#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/runtime/collections/deferred_dictionary.h"
#include "framework/runtime/collections/deferred_hash_set.h"
#include "framework/runtime/collections/deferred_list.h"
#include "framework/runtime/collections/tuple.h"

namespace Quorbit::Collections::Generic {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

int FindSortedPlace(const std::vector<int>& list, int item) {
    return static_cast<int>(std::ranges::lower_bound(list, item) - list.begin());
}

template <class Collection>
class DeferredWalk : public testing::Test {
protected:
    DeferredWalk() {
        for (int item : {1, 2, 3}) items.Add(item);
    }

    Collection items;
};

using WalkedCollections = testing::Types<DeferredList<int>, DeferredHashSet<int>>;
TYPED_TEST_SUITE(DeferredWalk, WalkedCollections);

TYPED_TEST(DeferredWalk, SkipsWhatIsRemovedAndLeavesWhatIsAddedForTheNextWalk) {
    std::vector<int> seen;
    for (int item : this->items) {
        seen.push_back(item);
        if (item != 1) continue;
        this->items.Remove(2);
        this->items.Add(4);
        this->items.Add(5);
        EXPECT_FALSE(this->items.Contains(2));
        EXPECT_TRUE(this->items.Contains(4));
        EXPECT_EQ(this->items.GetCount(), 4);
        EXPECT_THAT(this->items.ToVector(), testing::UnorderedElementsAre(1, 3, 4, 5));
    }
    EXPECT_THAT(seen, ElementsAre(1, 3));
    EXPECT_THAT(this->items.ToVector(), ElementsAre(1, 3, 4, 5));
}

TYPED_TEST(DeferredWalk, RefusesToClearUntilAnExceptionHasEndedTheWalk) {
    const auto clearWhileWalking = [&] {
        for ([[maybe_unused]] int item : this->items) this->items.Clear();
    };
    EXPECT_THAT(clearWhileWalking, ThrowsMessage<Base::InvalidOperationError>(
                                       StrEq("Cannot clear a deferred list whilst it is being referenced.")));
    EXPECT_EQ(this->items.GetCount(), 3);
    EXPECT_THROW(this->items.Release(), Base::InvalidOperationError);

    this->items.Clear();
    EXPECT_TRUE(this->items.IsEmpty());
    EXPECT_TRUE(this->items.ToVector().empty());
}

TYPED_TEST(DeferredWalk, SharesOneSnapshotWhileNothingChanges) {
    auto first = this->items.begin();
    auto second = this->items.begin();
    EXPECT_EQ(&*first, &*second);

    first.Dispose();
    first.Dispose();
    EXPECT_EQ(this->items.GetReferenceCount(), 1);
}

TEST(DeferredList, CountsEachAdditionOfAnItem) {
    DeferredList<int> list;
    for (int item : {7, 8, 7}) list.Add(item);

    EXPECT_TRUE(list.Remove(7));
    EXPECT_THAT(list.ToVector(), ElementsAre(8, 7));
    EXPECT_FALSE(list.Remove(7));
    EXPECT_THROW(list.Remove(7), Base::KeyNotFoundError);
    EXPECT_EQ(list.GetCount(), 1);
}

TEST(DeferredList, PlacesAnInsertionInTheListAsItStandsAtItsTurn) {
    DeferredList<int> list;
    for (int item : {10, 30}) list.Add(item);

    list.Acquire();
    list.Remove(10);
    for (int item : {40, 20, 25}) list.Insert(item, FindSortedPlace);
    list.Insert(1, [](const std::vector<int>&, int) { return 99; });
    EXPECT_THAT(list.ToVector(), ElementsAre(20, 25, 30, 40, 1));
    EXPECT_THROW(list.Insert(0, 5), Base::InvalidOperationError);
    list.Release();

    list.Insert(1, 5);
    EXPECT_THROW(list.Insert(7, 6), Base::ArgumentOutOfRangeError);
    EXPECT_THAT(list.ToVector(), ElementsAre(20, 5, 25, 30, 40, 1));
}

TEST(DeferredList, KeepsItsCountWhenAnInsertionIsTakenBackOrFails) {
    DeferredList<int> list;
    list.Acquire();
    list.Add(1);
    list.Add(2);
    EXPECT_TRUE(list.RemoveFromInsertionList(1));
    EXPECT_FALSE(list.InsertionListContains(1));
    EXPECT_EQ(list.GetCount(), 1);

    list.Insert(3, [](const std::vector<int>&, int) -> int { throw Base::Error("No place"); });
    EXPECT_THROW(list.Release(), Base::Error);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_THAT(list.ToVector(), ElementsAre(2));
}

TEST(DeferredHashSet, OppositeChangesCancelWhileHeld) {
    DeferredHashSet<std::string> set;
    set.Add("old");

    set.Acquire();
    EXPECT_TRUE(set.Remove("old"));
    EXPECT_FALSE(set.Remove("old"));
    EXPECT_TRUE(set.Add("old"));
    EXPECT_FALSE(set.Add("old"));
    EXPECT_TRUE(set.Add("brief"));
    EXPECT_FALSE(set.Add("brief"));
    EXPECT_TRUE(set.Remove("brief"));
    set.Add("new");
    EXPECT_THAT(set.ToVector(), ElementsAre("new", "old"));
    set.Release();

    EXPECT_THAT(set.ToVector(), ElementsAre("old", "new"));
}

class DeferredDictionaryTest : public testing::Test {
protected:
    DeferredDictionaryTest() {
        map.Add("a", 1);
        map.Add("b", 2);
    }

    DeferredDictionary<std::string, int> map;
};

TEST_F(DeferredDictionaryTest, KeepsAValueAssignedDuringAWalk) {
    for (const std::string& key : map.GetKeys()) {
        const int scaled = map.At(key) * 10;
        if (key == "a") {
            map.Set(key, scaled);
        } else {
            map.Remove(key);
            map.Add(key, scaled);
        }
        EXPECT_EQ(map.At(key), scaled);
    }
    EXPECT_THAT(map.GetValues().ToVector(), ElementsAre(10, 20));
}

TEST_F(DeferredDictionaryTest, AnswersAsIfPendingChangesHadHappened) {
    map.Acquire();
    map.Add("c", 3);
    map.Add("d", 4);
    EXPECT_TRUE(map.Remove("d"));
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.Remove("a"));

    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_EQ(map.TryGetValue("c"), 3);
    EXPECT_THAT([&] { map.At("a"); }, ThrowsMessage<Base::KeyNotFoundError>(StrEq("Cannot find key a")));
    EXPECT_THROW(map.Add("b", 0), Base::ArgumentError);
    EXPECT_THAT([&] { map.Add("c", 0); },
                ThrowsMessage<Base::ArgumentError>(StrEq("The key 'c' already exists in this dictionary.")));
    EXPECT_THAT(map.GetKeys().ToVector(), ElementsAre("c", "b"));
    EXPECT_THAT(map.GetValues().ToVector(), ElementsAre(1, 2));
    map.Release();

    std::vector<int> values(3);
    map.GetValues().CopyTo(values, 1);
    EXPECT_THAT(values, ElementsAre(0, 2, 3));
    EXPECT_THROW(map.GetValues().CopyTo(values, 2), Base::ArgumentOutOfRangeError);
}

TEST(DeferredDictionary, KeepsARemovedValueAliveUntilTheWalkEnds) {
    DeferredDictionary<int, std::shared_ptr<int>> map;
    map.Add(1, std::make_shared<int>(5));
    const std::weak_ptr<int> watched = map.At(1);

    for (const std::shared_ptr<int>& value : map.GetValues()) {
        map.Remove(1);
        EXPECT_EQ(*value, 5);
    }
    EXPECT_TRUE(watched.expired());
}

TEST(ReferenceCount, RefusesMoreReleasesThanAcquisitions) {
    Pattern::ReferenceCount<int> counted(3);
    counted.Acquire();
    counted.Release();
    EXPECT_THROW(counted.Release(), Base::InvalidOperationError);
    EXPECT_EQ(counted.GetReferenceCount(), 0);
}

TEST(Tuple, PrintsAnAbsentItemAsNothing) {
    const Tuple<Base::Vec3, std::optional<int>> pair{{1.0f, 2.5f, 0.0f}, std::nullopt};
    EXPECT_EQ(pair.ToString(), "(item1=(1.0, 2.5, 0.0), item2=)");
}

}  // namespace
}  // namespace Quorbit::Collections::Generic
