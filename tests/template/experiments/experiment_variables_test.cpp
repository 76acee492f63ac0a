/*
 * Follows experiment variables from their built-in defaults through the remote configurations that
 * override them. A delivered text is parsed as the variable's kind; if that works the value is
 * taken and the text is stored in the save under the variable's id, and if not, both stay as they
 * were. A configuration stands as a whole, so a key missing from the next one returns its variable
 * to the default. The parsing and the wildcard matching of segments are also checked on their own.
 */
#include <chrono>

#include "framework/data/save/template_save_game_manager.h"
#include "support/game/template_test.h"
#include "template/experiments/base_template_experiment_manager.h"

namespace Template {
namespace {

class ExperimentVariablesTest : public Testing::TemplateTest {
protected:
    static BaseTemplateExperimentManager& GetExperiments() { return *GetInitialiser()->GetBaseExperimentManager(); }

    // The fallback keeps a missing text apart from a stored empty one.
    static std::string Stored(const std::string& id) { return GetSave().GetString("StoredExperiments" + id, "(none)"); }
};

TEST_F(ExperimentVariablesTest, StartsFromTheDefaultsAndFollowsTheRemoteConfiguration) {
    Boot();
    BaseTemplateExperimentManager& experiments = GetExperiments();
    EXPECT_FALSE(experiments.advertsDisabled->GetValue());
    EXPECT_TRUE(experiments.bannersEnabled->GetValue());
    EXPECT_EQ(experiments.advertInterval->GetValue(), 120);
    EXPECT_EQ(experiments.advertBlockTime->GetValue(), 60);
    EXPECT_EQ(experiments.firstSessionAdvertBlockTime->GetValue(), 120);
    EXPECT_EQ(experiments.bannersDisabledSegment->GetValue(), "");

    int changes = 0;
    const auto counting = experiments.advertsDisabled->ValueHasChanged.Connect([&] { ++changes; });
    analyticsSdk.DeliverRemoteConfiguration(
        {{"ads_disab", "YES"}, {"ad_interval", "90.5"}, {"no_bann_seg", "paid_*"}, {"unknown_key", "7"}});
    EXPECT_TRUE(experiments.advertsDisabled->GetValue());
    // The signal comes once for the step from false to true.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Stored("ads_disab"), "YES") << "The text is kept as it came";
    EXPECT_EQ(experiments.advertInterval->GetValue(), 90.5);
    EXPECT_TRUE(experiments.bannersDisabledSegment->Compare("paid_whale"));
    // A key without a variable leaves no trace in the save.
    EXPECT_EQ(Stored("unknown_key"), "(none)");

    // Texts that are no value of their kind change nothing.
    analyticsSdk.DeliverRemoteConfiguration(
        {{"ads_disab", "maybe"}, {"ad_interval", "soon"}, {"no_bann_seg", "paid_*"}, {"unknown_key", "7"}});
    EXPECT_TRUE(experiments.advertsDisabled->GetValue());
    // A refused text must not replace the last good one, or the stored text and the live value
    // would disagree.
    EXPECT_EQ(Stored("ads_disab"), "YES");
    EXPECT_EQ(experiments.advertInterval->GetValue(), 90.5);
    EXPECT_EQ(Stored("ad_interval"), "90.5");

    // The same value again is stored but is no change.
    analyticsSdk.DeliverRemoteConfiguration({{"ads_disab", "on"}, {"ad_interval", "90.5"}});
    EXPECT_EQ(Stored("ads_disab"), "on");
    // Both "YES" and "on" read as true, so only the stored text is replaced and listeners hear
    // nothing.
    EXPECT_EQ(changes, 1);

    // A key that has gone takes its variable back to the default, and its text with it.
    analyticsSdk.DeliverRemoteConfiguration({{"ad_interval", "90.5"}});
    EXPECT_FALSE(experiments.advertsDisabled->GetValue());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Stored("ads_disab"), "(none)");
    // This key was already missing from the delivery before, so the pattern is back to its empty
    // default.
    EXPECT_EQ(experiments.bannersDisabledSegment->GetValue(), "");
    EXPECT_EQ(Stored("ad_interval"), "90.5");
}

TEST_F(ExperimentVariablesTest, ANewRunHoldsTheDefaultsUntilTheRemoteValuesArrive) {
    Boot();
    analyticsSdk.DeliverRemoteConfiguration({{"ads_disab", "true"}, {"rvs_enab", "0"}});
    EXPECT_FALSE(GetExperiments().rewardedVideosEnabled->GetValue());
    GetSave().Save();

    QuitToNewRun();
    // Cleared so that the second boot has no remote values to take and only the save could supply
    // the old ones.
    analyticsSdk.remoteConfiguration.reset();
    Boot();
    // The save still held "true" from the first run, so reading it would make this true.
    EXPECT_FALSE(GetExperiments().advertsDisabled->GetValue()) << "The stored text is not read";
    EXPECT_TRUE(GetExperiments().rewardedVideosEnabled->GetValue());

    analyticsSdk.DeliverRemoteConfiguration({{"rvs_enab", "off"}});
    EXPECT_FALSE(GetExperiments().rewardedVideosEnabled->GetValue());
    // The new configuration lacks this key, and the text left from the earlier run goes with it.
    EXPECT_EQ(Stored("ads_disab"), "(none)") << "A full set-up rebuilds the stored texts";
}

TEST_F(ExperimentVariablesTest, RefusesLongAndRepeatedIds) {
    Boot();
    BaseTemplateExperimentManager& experiments = GetExperiments();
    // This id has twelve characters, the longest accepted; the next has thirteen.
    EXPECT_NO_THROW(experiments.CreateVariable<IntegerVariable>("twelve_chars", 1));
    EXPECT_THROW(experiments.CreateVariable<IntegerVariable>("thirteen_char", 1), Base::InvalidOperationError);
    EXPECT_ANY_THROW(experiments.CreateVariable<BooleanVariable>("ads_disab", true));
    // The refused duplicate had a default of true; the variable already there keeps its own false.
    EXPECT_FALSE(experiments.advertsDisabled->GetValue());
}

TEST_F(ExperimentVariablesTest, ReadsEachKindOfValue) {
    using VariableText::Parse;
    EXPECT_EQ(Parse<bool>("Off"), false);
    EXPECT_EQ(Parse<bool>("1"), true);
    // An unknown word gives no value at all, which callers can tell from a valid false.
    EXPECT_EQ(Parse<bool>("y"), std::nullopt);
    EXPECT_EQ(Parse<int>(" -42 "), -42);
    // Surrounding spaces are accepted, but a fraction is refused rather than cut down to 4.
    EXPECT_EQ(Parse<int>("4.2"), std::nullopt);
    EXPECT_EQ(Parse<double>("1e3"), 1000.0);
    EXPECT_EQ(Parse<std::string>(""), "") << "The empty text is a string";
    // A missing last part counts as zero.
    EXPECT_EQ(Parse<Quorbit::VersionNumber>("14.5"), Quorbit::VersionNumber("14.5.0"));
    EXPECT_EQ(Parse<Quorbit::VersionNumber>(""), std::nullopt);
    EXPECT_EQ(Parse<Base::Vec2>("(1.5, 2)"), Base::Vec2(1.5f, 2.0f));
    // A vector needs exactly two numbers; the brackets may be left out, as this refusal is for the
    // third number.
    EXPECT_EQ(Parse<Base::Vec2>("1,2,3"), std::nullopt);
    EXPECT_EQ(Parse<Base::Vec2>("(1, x)"), std::nullopt);
}

TEST_F(ExperimentVariablesTest, MatchesSegmentsByWildcards) {
    Boot();
    const auto pattern = GetExperiments().CreateVariable<WildcardVariable>("pattern", "");
    // A star stands for any run of characters, even none, and a question mark for exactly one. The
    // rest is literal, so dots, brackets and bars have no special meaning. The whole segment must
    // match, with the same case, and an empty pattern matches nothing, not even an empty segment.
    const struct {
        const char* pattern;
        const char* segment;
        bool matches;
    } cases[] = {
        {"paid_*", "paid_whale", true},
        {"paid_*", "paid_", true},
        {"paid_*", "Paid_whale", false},
        {"paid_*", "xpaid_", false},
        {"a?c", "abc", true},
        {"a?c", "ac", false},
        {"a?c", "abbc", false},
        {"", "", false},
        {"", "default", false},
        {"v1.2", "v1.2", true},
        {"v1.2", "v1x2", false},
        {"*", "", true},
        {"*day_?", "first_day_3", true},
        {"(a|b)", "a", false},
        {"[ab]", "[ab]", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},
        {"é?", "éa", true},
    };
    for (const auto& each : cases) {
        ASSERT_TRUE(pattern->Set(each.pattern));
        EXPECT_EQ(pattern->Compare(each.segment), each.matches) << each.pattern << " / " << each.segment;
    }

    // A remote pattern cannot make the comparison take long.
    ASSERT_TRUE(pattern->Set(std::string(40, '*') + std::string(40, 'a') + "b"));
    // The segment has no "b", so the match must fail, but only after the stars could have been
    // tried in a vast number of ways. A matcher that tried them all would not finish within the
    // second.
    const std::string segment(5000, 'a');
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(pattern->Compare(segment));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
}

}  // namespace
}  // namespace Template
