/*
 * Checks the typed helpers that keep values in the preferences store, which itself is read here as
 * integers and strings. Tests either write through a helper and read the raw form from the store,
 * or plant a raw form and read it through the helper. The raw forms must not change, because
 * values saved earlier have to stay readable.
 */
#include "framework/utilities/helpers/player_prefs_helper.h"

#include "base/date_time.h"
#include "engine/core/machine/preferences.h"
#include "support/framework/framework_test.h"

namespace Quorbit::Helper::PlayerPrefsHelper {
namespace {

using Base::DayOfWeek;

class PlayerPrefsHelperTest : public Testing::FrameworkTest {
protected:
    // The store behind the helpers, used to look at raw values and to plant them.
    Engine::Preferences& store = Engine::Service<Engine::Preferences>();
};

TEST_F(PlayerPrefsHelperTest, StoredFormsAreStable) {
    SetBoolean("flag", true);
    SetDouble("real", 0.1);
    SetLong("long", std::numeric_limits<std::int64_t>::min());
    SetEnumeration("day", DayOfWeek::Friday);
    SetDictionary("map", Base::OrderedMap<int, bool>{{4, true}});

    EXPECT_EQ(store.GetInt("flag"), 1);
    // Seventeen significant digits are enough to bring back exactly the same double.
    EXPECT_EQ(store.GetString("real"), "0.10000000000000001");
    EXPECT_EQ(store.GetString("long"), "-9223372036854775808");
    EXPECT_EQ(store.GetString("day"), "Friday");
    EXPECT_EQ(store.GetString("map"), R"({"4":true})");
    // The helpers only change the store; flushing is left to the caller.
    EXPECT_TRUE(store.HasUnflushedChanges());

    EXPECT_EQ(GetDouble("real"), 0.1);
    EXPECT_EQ(GetLong("long"), std::numeric_limits<std::int64_t>::min());
    // The default differs from the stored day, so falling back to it would be noticed.
    EXPECT_EQ(GetEnumeration("day", DayOfWeek::Monday), DayOfWeek::Friday);
    EXPECT_TRUE((GetDictionary<int, bool>("map").At(4)));
}

TEST_F(PlayerPrefsHelperTest, AbsentKeysGiveTheDefault) {
    EXPECT_TRUE(GetBoolean("key", true));
    EXPECT_EQ(GetDouble("key", 2.5), 2.5);
    EXPECT_EQ(GetEnumeration("key", DayOfWeek::Monday), DayOfWeek::Monday);
    EXPECT_EQ(GetList<int>("key", {1}), std::vector{1});

    store.SetInt("old", 5);
    EXPECT_TRUE(GetBoolean("old"));
    EXPECT_EQ(GetIntLegacy("key", "old", 1), 5);
    // The new key wins as soon as it exists, even with the value 0; until then the old key is
    // read, ahead of the default.
    store.SetInt("key", 0);
    EXPECT_EQ(GetIntLegacy("key", "old", 1), 0);
}

TEST_F(PlayerPrefsHelperTest, OddTextsReadSafely) {
    Engine::Service<Engine::Logger>().SetEnabled(false);
    struct Case {
        const char* text;
        double real;
        std::int64_t whole;
        DayOfWeek day;
    };
    // The first two parse as numbers but are not finite, and give 0 instead of the default 9. Text
    // that is no number gives the default. Day names are case-sensitive, yet a day's number is
    // accepted, so "5" is Friday.
    for (const Case& odd : {Case{"NaN", 0, 9, DayOfWeek::Monday}, Case{"-Infinity", 0, 9, DayOfWeek::Monday},
                            Case{"12x", 9, 9, DayOfWeek::Monday}, Case{"friday", 9, 9, DayOfWeek::Monday},
                            Case{"5", 5, 5, DayOfWeek::Friday}}) {
        SCOPED_TRACE(odd.text);
        store.SetString("key", odd.text);
        EXPECT_EQ(GetDouble("key", 9), odd.real);
        EXPECT_EQ(GetLong("key", 9), odd.whole);
        EXPECT_EQ(GetEnumeration("key", DayOfWeek::Monday), odd.day);
        // Text that is not a list gives an empty list; the default {1} is only for an absent key.
        EXPECT_TRUE(GetList<int>("key", {1}).empty());
    }
}

}  // namespace
}  // namespace Quorbit::Helper::PlayerPrefsHelper
