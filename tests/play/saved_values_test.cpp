#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "support/app/program.h"

namespace Testing {
namespace {

using testing::Contains;

constexpr const char* ContentsKey = "TemplateSaveGameManager_Contents";

/// A preferences file as the game leaves it after a launch, around the text of a saved game.
std::string Saved(const std::string& game) {
    return fmt::format(R"({{
  "BaseTemplateInitialiser_FirstSessionVersion": "1.0.0",
  "BaseTemplateInitialiser_Launched": 1,
  "{}": {}
}}
)",
                       ContentsKey, Base::Json(game).Dump());
}

/// Every key of a camp played for a few minutes, each holding a null.
std::string AllNull() {
    const char* keys[] = {"BaseTemplateInitialiser_FirstLaunchTime",
                          "Analytics_First_Launch",
                          "Analytics_Session_Count",
                          "SessionStartTime",
                          "TemplateInitialiser_Experiment",
                          "BasicTemplateGameManager_ChangelogVersionNumber",
                          "IdleGameManager_SoundEnabled",
                          "IdleGameManager_FirstLaunchDay",
                          "IdleGameManager_SpecialOfferEndTime",
                          "IdleGameManager_HardCurrency_0",
                          "HardCurrencyPatched_1.5.0",
                          "FirstBootKey",
                          "Area_Master_world0_built",
                          "Entrance_world0_built",
                          "Area_Recruit_01_world0_built",
                          "Area_Worker_Exit_world0_built",
                          "Area_CarPark_01_world0_built",
                          "IdleGameManager_SoftCurrency_0",
                          "TotalEarnedCurrency",
                          "IdleGameManager_MaximumDailyCurrency",
                          "IdleGameManager_IdleGameManager_AreaUnlocked__Area_Recruit_02_0",
                          "IdleGameManager_IdleGameManager_AreaUnlockedTime__Area_Recruit_02_0",
                          "Area_Recruit_02_world0_built",
                          "Analytics_TotalOnlineSeconds",
                          "SessionEndTime",
                          "Analytics_TotalPlayDuration",
                          "IdleGameManager_OfflineRealTime",
                          "IdleGameManager_OfflineUptime",
                          "IdleGameManager_CampaignOfflineTime",
                          "IdleGameManager_CampaignEndTime",
                          "RewardedAchievementsDictionary",
                          "TankCoursePlayerCount",
                          "levelOfUpgrade_Area_Recruit_01",
                          "BuildingData_0_Area_Recruit_01"};
    Base::Json::Object game;
    for (const char* key : keys) game.Add(key, Base::Json());
    return Base::Json(std::move(game)).Dump();
}

/// The graduation ground built, with this many graduates waiting for a tank.
std::string Graduates(std::int64_t count) {
    return fmt::format(R"({{"TankCoursePlayerCount":{},)"
                       R"("IdleGameManager_IdleGameManager_AreaUnlocked__Area_Recruit_Graduation_0":true,)"
                       R"("Area_Recruit_Graduation_world0_built":true}})",
                       count);
}

struct SavedValues {
    const char* form;
    std::string game;
    /// More that the play must show, given the answers and the game that it stored at the end.
    std::function<void(const DriveResult&, const Base::Json&)> check;
    /// Commands played right after the splash has gone.
    const char* first = "";
    /// Whether the balance of ten thousand asks for a review, as it does on a day other than the first.
    bool asksForAReview = false;
};

// The balance passes ten thousand, which asks for the prompts (a review is put off); a popup opens and closes; a pause
// and an absence of over an hour bring the welcome back, with the campaign's hours in its cap; the game runs on long
// enough for a waiting crew to start its tank.
constexpr const char* Script = R"(
    ready
    {}
    set DebugMoney 20000
    wait 5
    {}
    visit Area_Recruit_01
    press Close
    wait 1
    pause
    resume
    away 4000
    wait 1
    state
    press Collect
    wait 25
    state)";

/// Saved games that hold a null where a value is read, or a number out of its range: the camp reads each as its default
/// or its nearest limit and plays on, and what it saves again is in range.
TEST(SavedValues, ANullOrANumberOutOfRangePlaysOnAndIsSavedInRange) {
    constexpr int Largest = std::numeric_limits<int>::max();
    const std::vector<SavedValues> saves = {
        {"a null balance", R"({"IdleGameManager_SoftCurrency_0":null})",
         [](const DriveResult&, const Base::Json& stored) {
             EXPECT_GE(stored.Find("IdleGameManager_SoftCurrency_0")->AsReal(), 20000);
         }},
        {"a null dictionary of rewarded achievements", R"({"RewardedAchievementsDictionary":null})", {}},
        {"null play times", R"({"Analytics_TotalOnlineSeconds":null,"Analytics_TotalPlayDuration":null})", {}},
        {"a null in every key", AllNull(), {}},
        {"a first launch day at the smallest integer",
         fmt::format(R"({{"IdleGameManager_FirstLaunchDay":{}}})", std::numeric_limits<int>::min()),
         {},
         "",
         true},
        {"a campaign that ends far ahead", R"({"IdleGameManager_CampaignEndTime":11700000000.0})", {}},
        {"a campaign that never ends", R"({"IdleGameManager_CampaignEndTime":{"$real":"Infinity"}})", {}},
        {"a campaign an hour from its end, under a clock set back a year",
         R"({"IdleGameManager_CampaignEndTime":1700003600.0})",
         {},
         "clock -31536000",
         true},
        {"a graduate count far below none", Graduates(-1'000'000),
         [](const DriveResult& result, const Base::Json& stored) {
             EXPECT_GE(result.Get(-1, "tanks").AsInteger(), 1) << "Graduates of five minutes make tanks";
             EXPECT_GE(stored.Find("TankCoursePlayerCount")->AsInteger(), 0);
             EXPECT_LT(stored.Find("TankCoursePlayerCount")->AsInteger(), 4);
         },
         "wait 300"},
        {"a graduate count at the largest integer", Graduates(Largest),
         [](const DriveResult& result, const Base::Json& stored) {
             EXPECT_EQ(result.Get(-1, "tanks").AsInteger(), 1);
             EXPECT_EQ(stored.Find("TankCoursePlayerCount")->AsInteger(), Largest - 4);
         }},
    };

    for (const SavedValues& save : saves) {
        SCOPED_TRACE(save.form);
        const TemporaryFolder data;
        const std::filesystem::path file = data.GetPath() / "preferences.json";
        Base::WriteFileAtomically(file, Saved(save.game));

        const DriveResult result =
            Drive(fmt::format(Script, save.first, save.asksForAReview ? "press NotNow\nwait 1" : ""),
                  {"--data-dir", data.GetPath().string()});
        if (result.status != 0) {
            std::string failed;
            for (const Base::Json& answer : result.answers) {
                if (!answer.Find("ok")->AsBool()) failed += answer.Dump() + "\n";
            }
            ADD_FAILURE() << (result.status < 0 ? "Ended by signal " : "Exit status ") << std::abs(result.status)
                          << "\n"
                          << failed << result.errorOutput.substr(0, 2000);
            continue;
        }
        EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
        EXPECT_TRUE(result.Get(-1, "ready").AsBool());
        std::vector<std::string> buttons;
        for (const Base::Json& button : result.Get(-4, "buttons").AsArray()) buttons.push_back(button.AsString());
        EXPECT_THAT(buttons, Contains("Collect")) << "The welcome back shows";

        // Quitting is a last pause, which writes the session's end and the play time.
        const Base::Json stored =
            Base::Json::Parse(Base::Json::Parse(Base::ReadFile(file)).Find(ContentsKey)->AsString());
        for (const char* time : {"SessionEndTime", "Analytics_TotalPlayDuration", "Analytics_TotalOnlineSeconds"}) {
            ASSERT_TRUE(stored.Find(time)) << time;
            EXPECT_GT(stored.Find(time)->AsReal(), 0) << time;
        }
        const Base::Json* campaign = stored.Find("IdleGameManager_CampaignOfflineTime");
        ASSERT_TRUE(campaign);
        EXPECT_GE(campaign->AsInteger(), 0);
        EXPECT_LE(campaign->AsInteger(), 4 * 3600);
        if (save.check) save.check(result, stored);
    }
}

}  // namespace
}  // namespace Testing
