/*
 * Drives the text nodes through small JSON panels and checks what Format returns for given fields,
 * values and moments. Each test loads its panel first, then fetches nodes by their JSON key, since
 * the nodes come into being with the panel. The time-based tests move the clock with StepSeconds
 * and read the node afterwards, so their expected values depend on how much time has been stepped
 * so far. Nodes that refer to others with "#name" are tested through those links: a change in one
 * node has to show in the text or progress of the node that reads it.
 */
#include "engine/core/machine/clock.h"
#include "engine/core/services.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/text/ui_data_storage_node_application_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_date_time.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_progress.h"
#include "ui/model/nodes/text/ui_data_storage_node_timer.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"
#include "ui/model/nodes/ui_data_storage_node_prefab.h"

namespace Quorbit::Ui {

namespace {

using TextNodeTest = Testing::UiTest;

TEST_F(TextNodeTest, FillsThePlaceholdersItCanAndLeavesTheRest) {
    // Both "a" and "shadowed" answer to the identifier a. The one listed first in substitutionList
    // wins, so the 2 must not appear in any result.
    LoadPanel(R"({
        "a": { "type": "UiDataStorageNodeStringValue", "value": "1" },
        "shadowed": { "type": "UiDataStorageNodeStringValue", "identifier": "a", "value": "2" },
        "unset": { "type": "UiDataStorageNodeRawText" },
        "nested": { "type": "UiDataStorageNodeRawText", "text": "<{a}>", "prefix": "$", "suffix": "!",
                    "substitutionStringList": ["#a"] },
        "text": { "type": "UiDataStorageNodeRawText", "substitutionList": ["#a", "#shadowed", "#unset"],
                  "substitutionTextList": ["#nested"] },
        "bypass": { "type": "UiDataStorageNodeRawText", "prefix": "$", "substitutionList": ["#a"],
                    "bypassFormatting": true },
        "loop": { "type": "UiDataStorageNodeRawText", "text": "{loop}", "substitutionList": ["#loop"] } })");

    // A placeholder is replaced wherever it recurs, and an unclosed, empty, differently cased or
    // unset one stays as written. Doubled braces are no escape here: "{{a}}" comes back whole,
    // without the 1 inside. "{nested}" brings the other node's finished text, so "<{a}>" becomes
    // "<1>" and then "$<1>!" with its prefix and suffix.
    const std::pair<const char*, const char*> cases[] = {{"", ""},           {"x{a}y{a}", "x1y1"},
                                                         {"{a", "{a"},       {"{}{A}{unset}{a}", "{}{A}{unset}1"},
                                                         {"{{a}}", "{{a}}"}, {"{nested}", "$<1>!"}};
    for (const auto& [given, shown] : cases) EXPECT_EQ(GetNode<UiDataStorageNodeRawText>("text")->Format(given), shown);
    // bypassFormatting skips the prefix as well as the substitution, so the input comes back
    // untouched.
    EXPECT_EQ(GetNode<UiDataStorageNodeRawText>("bypass")->Format("{a}"), "{a}");

    // This node lists itself, so filling "{loop}" would need its own result. The cycle has to end
    // in an exception instead of endless recursion, and the next call must work normally, which
    // shows that the failed one left no "in progress" state behind.
    const auto loop = GetNode<UiDataStorageNodeRawText>("loop");
    EXPECT_THROW(loop->Format("{loop}"), Base::InvalidOperationError);
    EXPECT_EQ(loop->Format("fine"), "fine");
}

TEST_F(TextNodeTest, ALocalisedTextFollowsTheLanguage) {
    uiManager->texts["loc_hello"] = "Hello";
    LoadPanel(R"({ "text": { "type": "UiDataStorageNodeText", "text": "loc_hello" } })");
    const auto node = GetNode<UiDataStorageNodeText>("text");
    EXPECT_EQ(node->GetAssignedText(), "Hello");

    // The node was given a key, not a text. After the table entry changes, LanguageChanged has to
    // make it look the key up again, although nothing on the node itself was touched.
    uiManager->texts["loc_hello"] = "Hallo";
    uiManager->LanguageChanged();
    EXPECT_EQ(node->GetAssignedText(), "Hallo");
}

TEST_F(TextNodeTest, RoundsAndWritesNumbers) {
    // Floor goes towards negative infinity, so -0.5 gives -1 and not 0. Round sends a half to the
    // even neighbour, so 2.5 gives 2. The short text cuts digits instead of rounding: 12399 is
    // 12.3K, not 12.4K. With emptyWhenZero, 0.4 already counts as zero, and the prefix disappears
    // along with the number.
    const std::tuple<const char*, double, const char*> cases[] = {
        {R"("valueRoundingOption": "None")", 12.5, "12.5"},
        {R"("valueRoundingOption": "Floor")", -0.5, "-1"},
        {R"("valueRoundingOption": "Ceiling")", 2.1, "3"},
        {R"("valueRoundingOption": "Round")", 2.5, "2"},
        {R"("valueRoundingOption": "RoundToNearest10")", 35, "40"},
        {R"("stringFormat": "N0", "prefix": "$")", 1234, "$1,234"},
        {R"("displayShortText": true)", 12399, "12.3K"},
        {R"("emptyWhenZero": true, "prefix": "$")", 0.4, ""},
    };
    for (const auto& [fields, value, shown] : cases) {
        // The doubled braces are fmt escapes for literal JSON braces; the single pair takes the
        // fields of the case. Each case loads a panel of its own, so the node must be fetched
        // again after every load.
        LoadPanel(fmt::format(R"({{ "number": {{ "type": "UiDataStorageNodeNumberText", {} }} }})", fields));
        const auto node = GetNode<UiDataStorageNodeNumberText>("number");
        node->SetNumber(value);
        // Once a number is set it decides the text, and the string passed to Format plays no part.
        EXPECT_EQ(node->Format("ignored"), shown) << fields;
    }

    // 11 and 113 take "th" although they end in 1 and 3, while 22 and 101 follow their last digit.
    // Zero and negative values get no suffix.
    const std::pair<int, const char*> ordinals[] = {{-1, "-1"},   {0, "0"},       {3, "3rd"},    {11, "11th"},
                                                    {22, "22nd"}, {101, "101st"}, {113, "113th"}};
    for (const auto& [value, shown] : ordinals)
        EXPECT_EQ(UiDataStorageNodeOrdinalNumber::ToOrdinalString(value), shown);
}

TEST_F(TextNodeTest, ANumberCountsToItsTargetFromWhereverItIs) {
    LoadPanel(R"({ "number": { "type": "UiDataStorageNodeNumberText", "countDuration": 1 } })");
    const auto node = GetNode<UiDataStorageNodeNumberText>("number");

    // With a countDuration of 1 second, half a second covers half the way from 0 to 100. The
    // tolerance of 3 leaves room for the time being advanced in whole frames.
    node->SetTargetNumber(100);
    StepSeconds(0.5);
    EXPECT_NEAR(node->GetNumber(), 50, 3);
    // Had this call restarted the count from about 50, the 0.6 seconds that follow would reach
    // only about 80.
    node->SetTargetNumber(100);
    StepSeconds(0.6);
    EXPECT_EQ(node->GetNumber(), 100) << "the same target must not restart the count";

    // The last target was also 100, so a check that compares targets alone would leave the number
    // at 7. The count has to start again because the number itself has moved away.
    node->SetNumber(7);
    node->SetTargetNumber(100);
    StepSeconds(1.1);
    EXPECT_EQ(node->GetNumber(), 100);
}

TEST_F(TextNodeTest, ACountFollowsItsAnimationAndFeedsAProgress) {
    LoadPanel(R"({
        "animate": { "type": "UiDataStorageNodeAnimate" },
        "count": { "type": "UiDataStorageNodeNumberCountText", "animateCountDataStorage": "#animate",
                   "perInterval": true, "linearDuration": 0.01 },
        "bar": { "type": "UiDataStorageNodeNumberCountProgress", "numberCountText": "#count", "maximumValue": 160 },
        "number": { "type": "UiDataStorageNodeNumberText" },
        "dial": { "type": "UiDataStorageNodeProgressNumber", "numberText": "#number", "defaultValue": 1.5,
                  "lowValue": 10, "highValue": 20 } })");
    const auto animate = GetNode<UiDataStorageNodeAnimate>("animate");
    const auto count = GetNode<UiDataStorageNodeNumberCountText>("count");
    const auto bar = GetNode<UiDataStorageNodeProgress>("bar");

    // perInterval makes linearDuration the time for each unit counted: 100 units at 0.01 seconds
    // give an animation of 1 second.
    count->SetCountValues(100, 200);
    EXPECT_FLOAT_EQ(animate->GetAnimationLength(), 1);
    animate->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    // At 0.205 of the way the count stands at 120.5. The text drops the fraction, but the bar
    // divides the exact value by its maximum of 160.
    animate->SetNormalizedPlaybackTime(0.205f);
    EXPECT_EQ(count->Format({}), "120");
    EXPECT_NEAR(bar->GetProgress(), 120.5 / 160, 1e-4);
    // The count has run to 200 by now, and 200 / 160 is limited to a full bar.
    StepSeconds(1);
    EXPECT_EQ(bar->GetProgress(), 1);

    // At 0.01 seconds a unit this span would last about 1e28 seconds, so the text has to show the
    // end value straight away.
    count->SetCountValues(1e30, 5);
    EXPECT_EQ(count->Format({}), "5");

    // The dial keeps its default of 1.5 unclamped, but the number it writes stays within its
    // range: 10 + 1.5 * 10 would be 25, and highValue holds it at 20.
    EXPECT_EQ(GetNode<UiDataStorageNodeProgress>("dial")->GetProgress(), 1.5f);
    EXPECT_EQ(GetNode<UiDataStorageNodeNumberText>("number")->GetNumber(), 20);
}

TEST_F(TextNodeTest, WritesTimers) {
    LoadPanel(R"({ "timer": { "type": "UiDataStorageNodeTimer" } })");
    const auto timer = GetNode<UiDataStorageNodeTimer>("timer");
    const struct {
        int seconds;
        // The greatest number of units to write, where 0 sets no limit: 172860 gets all four units
        // at 0, while 90061 stops after "1d 1h " at 2.
        int unitLimit;
        const char* asRemaining;
        // A duration drops the zero units at its end, so 7200 is "2h ", but keeps a zero between
        // two others, as in "2d 0h 1m ". The space after the last unit kept is part of the
        // expected text.
        const char* asDuration;
    } cases[] = {
        {-5, 0, "", ""},
        {0, 0, "0s", "0s"},
        {60, 0, "60s", "60s"},
        {3605, 0, "60m 5s", "60m 5s"},
        {7200, 0, "2h 0m 0s", "2h "},
        {7205, 4, "2h 0m 5s", "2h 0m 5s"},
        {86400, 0, "24h 0m 0s", "24h "},
        {90061, 2, "1d 1h ", "1d 1h "},
        {172860, 0, "2d 0h 1m 0s", "2d 0h 1m "},
    };
    // One timer serves every case in both modes, so each setter must fully replace what the
    // previous one left. A negative time gives an empty text, whereas exactly zero is still
    // written as "0s".
    for (const auto& each : cases) {
        timer->unitLimit = each.unitLimit;
        timer->SetTimeRemaining(each.seconds);
        EXPECT_EQ(timer->Format({}), each.asRemaining);
        timer->SetDuration(each.seconds);
        EXPECT_EQ(timer->Format({}), each.asDuration);
    }

    // With its end time cleared the timer has nothing of its own to write and hands back the text
    // it was given.
    timer->disableAtZero = true;
    timer->ClearEndTime();
    EXPECT_EQ(timer->Format("Ready"), "Ready");
}

TEST_F(TextNodeTest, ATimerTicksEachSecondAndEndsOnce) {
    LoadPanel(R"({ "timer": { "type": "UiDataStorageNodeTimer" } })");
    const auto timer = GetNode<UiDataStorageNodeTimer>("timer");
    std::string heard;
    // Both handlers write to the same string, so the expected value also fixes their order: the
    // text reaches "0s" before the end is announced. Stepping 4 seconds for a timer of 2 shows
    // that nothing follows the end.
    const auto ticks = timer->OnChanged.Connect([&] { heard += timer->GetTimerText(); });
    const auto ends = timer->OnEndTimeReached.Connect([&] { heard += "!"; });

    timer->SetEndTime(timer->GetCurrentTime() + 2);
    StepSeconds(4);
    EXPECT_EQ(heard, "2s1s0s!");
    EXPECT_EQ(timer->GetTimerMode(), UiDataStorageNodeTimer::Mode::Relative);

    // The handler starts a new run from inside the end notification. An end time of 1 has already
    // passed, so the end comes first with no text before it, and then the new run writes "1s".
    // Half a second is too short for another tick.
    const auto restart = timer->OnEndTimeReached.Connect([&] { timer->SetEndTime(timer->GetCurrentTime() + 1); });
    heard.clear();
    timer->SetEndTime(1);
    StepSeconds(0.5);
    EXPECT_EQ(heard, "!1s");
}

TEST_F(TextNodeTest, WritesDatesSpansAndTheVersion) {
    LoadPanel(R"({
        "moment": { "type": "UiDataStorageNodeDateTime", "format": "yyyy-MM-dd HH:mm" },
        "date": { "type": "UiDataStorageNodeShortDate" },
        "span": { "type": "UiDataStorageNodeTimeSpanText" },
        "version": { "type": "UiDataStorageNodeVersionText", "prefix": "v" } })");

    const auto moment = GetNode<UiDataStorageNodeDateTime>("moment");
    EXPECT_EQ(moment->Format("never"), "never");
    // 90000 seconds are one day and one hour after the Unix epoch.
    moment->time.SetValue(90000);
    EXPECT_EQ(moment->Format({}), "1970-01-02 01:00");
    // The same 90000 now counts as an offset from the local time of the engine's clock.
    moment->relativeLocalTime.SetValue(true);
    EXPECT_EQ(moment->Format({}),
              Engine::Service<Engine::Clock>().GetLocalNow().AddSeconds(90000).Format(moment->format));

    GetNode<UiDataStorageNodeShortDate>("date")->SetDate(90000.0);
    EXPECT_EQ(GetNode<UiDataStorageNodeShortDate>("date")->Format({}), "1/2/1970");

    using Mask = UiDataStorageNodeTimeSpanText::TimeMask;
    const auto span = GetNode<UiDataStorageNodeTimeSpanText>("span");
    // 123045 ms are 2 minutes, 3 seconds and 45 milliseconds. The milliseconds are not padded to
    // three digits.
    span->SetDuration(Base::TimeSpan::FromMilliseconds(123'045));
    EXPECT_EQ(span->Format({}), "02:03:45");
    span->ClearMask();
    EXPECT_EQ(span->Format({}), "");
    // Without the seconds between them, "02" and "45" are joined with no separator.
    span->AddMask(Mask::Minutes);
    span->AddMask(Mask::Milliseconds);
    EXPECT_EQ(span->Format({}), "0245");

    // Matches only the shape, so the test holds for whatever version is built in.
    EXPECT_THAT(GetNode<UiDataStorageNodeVersionText>("version")->Format({}), testing::MatchesRegex("v[0-9.]+"));
}

TEST_F(TextNodeTest, ATemplatesTextIsNeverStale) {
    // No node is listed for c, so "{c}" has to survive each substitution below.
    uiManager->texts["loc_score"] = "{a}/{b} {c}";
    LoadPanel(R"({
        "a": { "type": "UiDataStorageNodeRawText" },
        "b": { "type": "UiDataStorageNodeRawText" },
        "prefab": { "type": "UiDataStorageNodePrefab", "substitutionList": ["#a", "#b"] } })");
    const auto prefab = GetNode<UiDataStorageNodePrefab>("prefab");
    EXPECT_EQ(prefab->Format("loc_score"), "{a}/{b} {c}");

    // The pairs change both values, then one, then swap the two, then change nothing. The swap
    // matters because the same two strings are in play and only their places differ, which a
    // careless check for changes could miss.
    for (const auto& [a, b] : {std::pair("1", "1"), {"2", "2"}, {"1", "2"}, {"2", "1"}, {"2", "1"}}) {
        GetNode<UiDataStorageNodeRawText>("a")->text.SetValue(a);
        GetNode<UiDataStorageNodeRawText>("b")->text.SetValue(b);
        EXPECT_EQ(prefab->Format("loc_score"), fmt::format("{}/{} {{c}}", a, b));
    }
    // The text of a stays 2 here, so a change of prefix alone must also renew the result.
    GetNode<UiDataStorageNodeRawText>("a")->prefix.SetValue("$");
    EXPECT_EQ(prefab->Format("loc_score"), "$2/1 {c}");
}

}  // namespace

}  // namespace Quorbit::Ui
