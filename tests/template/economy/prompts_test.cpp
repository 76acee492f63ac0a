#include <limits>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/machine/clock.h"
#include "engine/core/services.h"
#include "framework/data/configuration/runtime_configuration.h"
#include "support/game/game_test.h"
#include "template/economy/idle_presenter.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int secondsPerDay = 86400;

/// A presenter that notes each prompt it is asked for, and opens those it is told to.
class AskedPresenter : public Template::IdlePresenter {
public:
    bool ShowSurveyDialog() override { return Ask("survey"); }
    bool ShowSpecialEventDialog() override { return Ask("event"); }
    bool ShowJoinDiscord() override { return Ask("discord"); }
    bool ShowReview() override { return Ask("review"); }

    std::vector<std::string> TakeAsked() { return std::exchange(asked, {}); }

    std::set<std::string> opens = {"survey", "event", "discord", "review"};

private:
    bool Ask(const std::string& prompt) {
        asked.push_back(prompt);
        return opens.contains(prompt);
    }

    std::vector<std::string> asked;
};

/// A game with a survey, a Discord address and a special-event sale that runs for weeks, whose menus are an
/// AskedPresenter. The fixture's clock starts on 2023-11-14 at 22:13 UTC.
class PromptsTest : public GameTest {
protected:
    PromptsTest() {
        ChangeContent("configuration/runtimeconfiguration", R"({ "surveyUrl": "https://example.org/survey",
            "surveyKey": "key", "discordUrl": "https://example.org/chat" })");
        AddContent("metadata_sale", R"({ "components": { "MetaDataStorageSale": { "asset": {
            "type": "MetaDataStorageSaleAsset", "rows": {
              "MetaDataStorageSaleIap": [{ "id": "sale_special_fair", "iap": "games.bootcamp.fair" }],
              "MetaDataStorageSaleEntry": [{ "code": "FAIR", "iapId": "sale_special_fair", "repeat": "None",
                                             "startDate": "2023-11-14", "endDate": "2023-12-31" }] } } } } })");
    }

    /// Boots with the presenter, lets the sale calendar catch up, and forgets what start-up asked for.
    void BootAsked() {
        Engine::Provide(std::make_shared<Template::IdlePresenterMaker>(
            Template::IdlePresenterMaker{[presenter = presenter] { return presenter; }}));
        Boot();
        StepSeconds(1.1);
        ASSERT_TRUE(GetGame().SaleSpecialEventActive());
        presenter->TakeAsked();
        analyticsSdk.TakeCalls();
    }

    /// Moves the wall clock on to the same time of a later day.
    void NextDay() {
        Engine::Service<Engine::ManualClock>().Advance(secondsPerDay);
        StepSeconds(1.1);
    }

    std::shared_ptr<AskedPresenter> presenter = std::make_shared<AskedPresenter>();
};

// Only the first prompt that is due is asked for, whether or not it opens; a prompt that does not open is not
// counted as seen.
TEST_F(PromptsTest, ShowDialogAsksForTheFirstDuePromptOnlyAndCountsItOnlyWhenItOpens) {
    BootAsked();
    auto& game = GetGame();
    const int today = game.GetToday();
    game.SetFirstLaunchDay(today - 5);
    game.SetHasBeenOffline(true);

    const std::set<std::string> all = {"survey", "event", "discord", "review"};
    const std::set<std::string> none;
    struct Case {
        const char* name;
        std::set<std::string> due;
        std::set<std::string> opens;
        std::vector<std::string> asked;
        /// Afterwards. Those not due were marked as seen today.
        int surveySeenCount;
        bool seenDiscord;
        bool eventSeenToday;
        bool reviewSeenToday;
    };
    const Case cases[] = {
        {"all due", all, all, {"survey"}, 1, false, false, false},
        {"the survey does not open", all, none, {"survey"}, 0, false, false, false},
        {"after the survey", {"event", "discord", "review"}, all, {"event"}, 0, false, true, false},
        {"the event does not open", {"event", "discord", "review"}, none, {"event"}, 0, false, false, false},
        {"after the event", {"discord", "review"}, all, {"discord"}, 0, true, true, false},
        {"Discord does not open", {"discord", "review"}, none, {"discord"}, 0, false, true, false},
        {"only the review", {"review"}, all, {"review"}, 0, true, true, true},
        {"the review does not open", {"review"}, none, {"review"}, 0, true, true, false},
        {"nothing due", none, all, {}, 0, true, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        game.SetSurveySeenCount(0);
        game.SetSurveyLastSeenDay(test.due.contains("survey") ? today - 1 : today);
        game.SetSpecialEventLastSeenDay(test.due.contains("event") ? today - 1 : today);
        game.SetSeenJoinDiscord(!test.due.contains("discord"));
        game.SetReviewLastSeenDay(test.due.contains("review") ? today - 1 : today);
        presenter->opens = test.opens;

        game.ShowDialog();
        EXPECT_EQ(presenter->TakeAsked(), test.asked);
        EXPECT_EQ(game.GetSurveySeenCount(), test.surveySeenCount);
        EXPECT_EQ(game.GetSeenJoinDiscord(), test.seenDiscord);
        EXPECT_EQ(game.IsSpecialEventSeenToday(), test.eventSeenToday);
        EXPECT_EQ(game.IsReviewSeenToday(), test.reviewSeenToday);
    }
}

TEST_F(PromptsTest, DiscordWaitsForATimeAwayAndAnAddress) {
    BootAsked();
    auto& game = GetGame();
    game.SetFirstLaunchDay(game.GetToday() - 1);
    game.SetSpecialEventLastSeenDay(game.GetToday());
    game.SetHasBeenOffline(false);

    game.ShowDialog();
    EXPECT_THAT(presenter->TakeAsked(), ElementsAre("review")) << "Never away";
    game.SetHasBeenOffline(true);
    game.GetRuntimeConfiguration()->discordUrl.clear();
    game.SetReviewLastSeenDay(0);
    game.ShowDialog();
    EXPECT_THAT(presenter->TakeAsked(), ElementsAre("review")) << "No address";
    EXPECT_FALSE(game.GetSeenJoinDiscord());
}

// Day after day, each prompt is asked for once a day while it opens, and Discord only once ever.
TEST_F(PromptsTest, EachPromptIsAskedForOnceADayAndDiscordOnceEver) {
    BootAsked();
    auto& game = GetGame();
    game.SetFirstLaunchDay(game.GetToday() - 3);
    game.SetHasBeenOffline(true);

    const auto askFiveTimes = [&] {
        std::vector<std::string> asked;
        for (int time = 0; time < 5; ++time) {
            game.ShowDialog();
            for (auto& prompt : presenter->TakeAsked()) asked.push_back(std::move(prompt));
        }
        return asked;
    };
    EXPECT_THAT(askFiveTimes(), ElementsAre("survey", "event", "discord", "review"));
    NextDay();
    EXPECT_THAT(askFiveTimes(), ElementsAre("survey", "event", "review"));
    NextDay();
    presenter->opens = {"event"};
    EXPECT_THAT(askFiveTimes(), ElementsAre("survey", "survey", "survey", "survey", "survey"))
        << "A survey that cannot open stays due, and holds the others back";
}

// From the fourth day after the first launch, at most once a day and three times in all, and never once the reward has
// been given; each showing is reported with the days played.
TEST_F(PromptsTest, TheSurveyIsOfferedFromTheFourthDayAtMostThreeTimesUntilItsRewardIsGiven) {
    BootAsked();
    auto& game = GetGame();
    game.SetFirstLaunchDay(game.GetToday());
    presenter->opens = {"survey"};

    std::vector<bool> due;
    for (int day = 0; day < 8; ++day) {
        due.push_back(game.ShowSurveyDialog());
        EXPECT_FALSE(game.ShowSurveyDialog()) << "Seen today";
        if (day < 7) NextDay();
    }
    EXPECT_THAT(due, ElementsAre(false, false, false, true, true, true, false, false));
    EXPECT_EQ(game.GetSurveySeenCount(), 3);
    EXPECT_THAT(presenter->TakeAsked(), ElementsAre("survey", "survey", "survey"));
    const auto calls = analyticsSdk.TakeCalls();
    EXPECT_THAT(calls, testing::Contains("NewDesignEvent(Survey:Offer, 3)"));
    EXPECT_THAT(calls, testing::Contains("NewDesignEvent(Survey:Offer, 5)"));

    game.SetSurveySeenCount(0);
    game.SetSurveyRewardGiven(true);
    NextDay();
    EXPECT_FALSE(game.ShowSurveyDialog());
    EXPECT_THAT(presenter->TakeAsked(), IsEmpty());
}

TEST_F(PromptsTest, AFirstDayFromADamagedSaveNeverWrapsTheDaysPlayed) {
    BootAsked();
    auto& game = GetGame();
    presenter->opens = {"survey"};
    struct Case {
        int firstDay;
        int daysPlayed;
        bool surveyDue;
    };
    const int today = game.GetToday();
    for (const Case& c : std::initializer_list<Case>{
             {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), true},
             {std::numeric_limits<int>::max(), today - std::numeric_limits<int>::max(), false},
         }) {
        game.SetSurveyLastSeenDay(today - 1);
        game.SetFirstLaunchDay(c.firstDay);
        EXPECT_EQ(game.GetDaysPlayed(), c.daysPlayed) << c.firstDay;
        EXPECT_EQ(game.ShowSurveyDialog(), c.surveyDue) << c.firstDay;
    }
    // The event's value is a float, which holds the saturated count to seven digits.
    EXPECT_THAT(analyticsSdk.TakeCalls(), ElementsAre("NewDesignEvent(Survey:Offer, 2147483600)"));
}

}  // namespace
}  // namespace Testing
