#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "base/files.h"
#include "base/json.h"
#include "support/app/program.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;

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

std::vector<std::string> GetList(const DriveResult& result, int index, std::string_view field) {
    std::vector<std::string> list;
    for (const Base::Json& item : result.Get(index, field).AsArray()) list.push_back(item.AsString());
    return list;
}

enum class Outcome {
    /// Start-up stops at the boot-error panel, and the saved text stays as it was found.
    Halts,
    /// The camp plays: buildings open their popups, which close again.
    Plays,
};

/// One row of the table: a form of damage, and what the game does with it.
struct DamagedSave {
    /// The row's name in the test's, letters and digits only.
    const char* form;
    std::string preferences;
    Outcome outcome;
    /// An area that the save holds as built although its unlock is damaged: it shows as locked and offers its unlock.
    const char* lockedArea = nullptr;
    /// For a save that plays: commands after the popups, which then go away for over an hour and come back to the
    /// welcome back, and what those and the game stored at the end must show.
    const char* then = nullptr;
    std::function<void(const DriveResult&, const Base::Json&)> check;
    /// Puts something beside the preferences in the data folder before the game starts.
    std::function<void(const std::filesystem::path&)> prepare;
    /// Where in a new folder the data folder is made; that folder itself by default.
    std::function<std::filesystem::path(const std::filesystem::path&)> place;
};

/// A file of another program's, which the game must neither write nor replace.
constexpr const char* TheirsName = "theirs.txt";
constexpr const char* TheirsText = "not the game's";

/// What a save cut short leaves beside the preferences, and the next save removes.
constexpr const char* StaleNewPreferences = ".preferences.json~bootcamp-new~a1B2c3";

void LinkToTheirs(const std::filesystem::path& link) {
    Base::WriteFileAtomically(link.parent_path() / TheirsName, TheirsText);
    std::filesystem::create_symlink(TheirsName, link);
}

/// A folder below `folder` whose path leaves room for the preferences' name within the system's limit, and no more.
std::filesystem::path MakeDeepFolder(const std::filesystem::path& folder) {
    const std::size_t longest = PATH_MAX - 1 - std::string("/preferences.json").size();
    std::filesystem::path deep = folder;
    while (deep.string().size() < longest) {
        const std::size_t left = longest - deep.string().size();
        deep /= std::string(left > 202 ? 200 : left - 1, 'd');
    }
    std::filesystem::create_directories(deep);
    return deep;
}

void PrintTo(const DamagedSave& save, std::ostream* out) {
    *out << save.form;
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
    return Saved(Base::Json(std::move(game)).Dump());
}

/// The graduation ground built, with this many graduates waiting for a tank.
std::string Graduates(std::int64_t count) {
    return Saved(fmt::format(R"({{"TankCoursePlayerCount":{},)"
                             R"("IdleGameManager_IdleGameManager_AreaUnlocked__Area_Recruit_Graduation_0":true,)"
                             R"("Area_Recruit_Graduation_world0_built":true}})",
                             count));
}

/// A soft balance below nothing, such as an edit leaves, written as a real number as the game writes it: a whole
/// number where a real one is read would read as the default.
std::string SoftBalance(double balance) {
    return Saved(fmt::format(R"({{"IdleGameManager_SoftCurrency_0":{}}})", Base::Json(balance).Dump()));
}

/// The balance and its counter never show below nothing, and the camp's payments move it.
void ReadsAsNothing(const DriveResult& result, const Base::Json& stored) {
    for (const Base::Json& answer : result.answers) {
        const Base::Json* currency = answer.Find("currency");
        if (currency && !currency->IsNull()) {
            EXPECT_GE(currency->AsReal(), 0);
        }
        const Base::Json* texts = answer.Find("texts");
        if (!texts) continue;
        for (const Base::Json& text : texts->AsArray()) {
            EXPECT_FALSE(text.AsString().starts_with('-')) << text.AsString();
        }
    }
    EXPECT_GT(stored.Find("IdleGameManager_SoftCurrency_0")->AsReal(), 0);
}

std::vector<DamagedSave> GetDamagedSaves() {
    constexpr int Largest = std::numeric_limits<int>::max();
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    return {
        {"NotJson", Saved("{'IdleGameManager_SoftCurrency_0': 100}"), Outcome::Halts},
        {"Truncated", Saved(R"({"IdleGameManager_SoftCurrency_0":100.0,"IdleGameManager_Hard)"), Outcome::Halts},
        {"AnArray", Saved(R"([1,2,3])"), Outcome::Halts},
        {"NestedTooDeep", Saved(R"({"a":)" + deep + "}"), Outcome::Halts},
        {"AnUnknownType", Saved(R"({"a":{"$type":"FileManager","$values":{}}})"), Outcome::Halts},
        {"ANaNBalance", Saved(R"({"IdleGameManager_SoftCurrency_0":{"$real":"NaN"}})"), Outcome::Halts},
        {"AnInfiniteHardBalance",
         Saved(R"({"IdleGameManager_SoftCurrency_0":5.0,"IdleGameManager_HardCurrency_0":{"$real":"Infinity"}})"),
         Outcome::Halts},
        {"AMinusInfiniteTokenBalance", Saved(R"({"IdleGameManager_Tokens_0":{"$real":"-Infinity"}})"), Outcome::Halts},
        {"TextThatIsNotJsonInTheSmallestFile",
         R"({"BaseTemplateInitialiser_Launched":1,"TemplateSaveGameManager_Contents":"not json"})", Outcome::Halts},
        {"AnAreasUnlockDamagedWhileItsBuildingIsBuilt",
         Saved(R"({"IdleGameManager_IdleGameManager_AreaUnlocked__Area_Recruit_02_0":"yes",)"
               R"("Area_Recruit_02_world0_built":true})"),
         Outcome::Plays, "Area_Recruit_02"},
        // A null where a value is read, or a number out of its range, reads as the default or the nearest limit.
        {"ANullBalance", Saved(R"({"IdleGameManager_SoftCurrency_0":null})"), Outcome::Plays, nullptr,
         "set DebugMoney 20",
         [](const DriveResult&, const Base::Json& stored) {
             EXPECT_GE(stored.Find("IdleGameManager_SoftCurrency_0")->AsReal(), 20);
         }},
        {"ASoftBalanceFarBelowNothing", SoftBalance(-1e20), Outcome::Plays, nullptr, "wait 60", ReadsAsNothing},
        {"ASoftBalanceJustBelowNothing", SoftBalance(-250), Outcome::Plays, nullptr, "wait 60", ReadsAsNothing},
        {"ANullDictionaryOfRewardedAchievements", Saved(R"({"RewardedAchievementsDictionary":null})"), Outcome::Plays,
         nullptr, ""},
        {"NullPlayTimes", Saved(R"({"Analytics_TotalOnlineSeconds":null,"Analytics_TotalPlayDuration":null})"),
         Outcome::Plays, nullptr, ""},
        {"ANullInEveryKey", AllNull(), Outcome::Plays, nullptr, ""},
        // A balance of ten thousand asks for the prompts, and the survey's day test among them; a review is put off.
        {"AFirstLaunchDayAtTheSmallestInteger",
         Saved(fmt::format(R"({{"IdleGameManager_FirstLaunchDay":{}}})", std::numeric_limits<int>::min())),
         Outcome::Plays, nullptr, "set DebugMoney 20000\nwait 1\npress NotNow\nwait 1"},
        {"ACampaignThatEndsFarAhead", Saved(R"({"IdleGameManager_CampaignEndTime":11700000000.0})"), Outcome::Plays,
         nullptr, ""},
        {"ACampaignThatNeverEnds", Saved(R"({"IdleGameManager_CampaignEndTime":{"$real":"Infinity"}})"), Outcome::Plays,
         nullptr, ""},
        {"ACampaignAnHourFromItsEndUnderAClockSetBackAYear",
         Saved(R"({"IdleGameManager_CampaignEndTime":1700003600.0})"), Outcome::Plays, nullptr, "clock -31536000"},
        {"AGraduateCountFarBelowNone", Graduates(-1'000'000), Outcome::Plays, nullptr, "wait 300",
         [](const DriveResult& result, const Base::Json& stored) {
             EXPECT_GE(result.Get(-1, "tanks").AsInteger(), 1) << "Graduates of five minutes make tanks";
             EXPECT_GE(stored.Find("TankCoursePlayerCount")->AsInteger(), 0);
             EXPECT_LT(stored.Find("TankCoursePlayerCount")->AsInteger(), 4);
         }},
        {"AGraduateCountAtTheLargestInteger", Graduates(Largest), Outcome::Plays, nullptr, "wait 20",
         [](const DriveResult& result, const Base::Json& stored) {
             EXPECT_EQ(result.Get(-1, "tanks").AsInteger(), 1);
             // A crew went into the tank, and graduates since then counted on without wrapping.
             const std::int64_t count = stored.Find("TankCoursePlayerCount")->AsInteger();
             EXPECT_LE(count, Largest - 4 + 3);
             EXPECT_GE(count, Largest - 4);
         }},
        // Beside a sound save: a device id that would keep start-up waiting or be written elsewhere, and a temporary
        // file left from before that names another program's file.
        {"ADeviceIdThatIsAPipe", Saved("{}"), Outcome::Plays, nullptr, nullptr, nullptr,
         [](const std::filesystem::path& data) { ASSERT_EQ(mkfifo((data / "device_id").c_str(), 0600), 0); }},
        {"ADeviceIdThatIsALinkToAnotherFile", Saved("{}"), Outcome::Plays, nullptr, nullptr, nullptr,
         [](const std::filesystem::path& data) { LinkToTheirs(data / "device_id"); }},
        {"AStaleTemporaryFileThatIsALinkToAnotherFile", Saved("{}"), Outcome::Plays, nullptr, nullptr, nullptr,
         [](const std::filesystem::path& data) { LinkToTheirs(data / "preferences.json.tmp"); }},
        // Files of the player's or of another program's that look like the game's new preferences, beside one that a
        // save cut short left.
        {"LookalikesOfTheNewPreferencesBesideOneLeftByASaveCutShort", Saved("{}"), Outcome::Plays, nullptr, nullptr,
         nullptr,
         [](const std::filesystem::path& data) {
             for (const char* name :
                  {".preferences.json.backup", ".preferences.json.old123", ".preferences.json.a1B2c3",
                   ".preferences.json~bootcamp-new~a1B2c", StaleNewPreferences}) {
                 std::ofstream(data / name) << TheirsText;
             }
         }},
        // Where the game once wrote its new file before it replaced the preferences, or a path with no room for it.
        {"AFolderWhereTheNewPreferencesWereOnceWritten", Saved("{}"), Outcome::Plays, nullptr, nullptr, nullptr,
         [](const std::filesystem::path& data) { std::filesystem::create_directory(data / "preferences.json.tmp"); }},
        {"ADataFolderWithRoomForThePreferencesNameAndNoMore", Saved("{}"), Outcome::Plays, nullptr, nullptr, nullptr,
         nullptr, MakeDeepFolder},
    };
}

// After the halt or the splash the game runs on for five seconds, so that what the scene does then is played too.
constexpr const char* HaltedScript = R"(
    ready
    wait 5
    state)";

// Each popup closes another way, and a building opens after each.
constexpr const char* PlayScript = R"(
    ready
    wait 5
    state
    visit Area_Recruit_02
    state
    key Back
    wait 1
    state
    visit Area_Recruit_02
    press Close
    wait 1
    visit Area_Recruit_01
    state
    press Close
    wait 1
    state)";

// Away for over an hour: the welcome back shows, its cap including the campaign's hours.
constexpr const char* ComeBackScript = R"(
    pause
    resume
    away 4000
    wait 1
    state
    press Collect
    wait 1
    state)";

/// A row plays for about a second, and for some seconds under the sanitizers, a few times that on a busy machine; one
/// that runs on for two minutes has hung, and fails without holding up the rest.
constexpr std::chrono::seconds RowTimeLimit{120};

/// Saved games that a player's edit, a full disk of another program or a bug may leave, each played through the whole
/// game on its own content. Each row is a test of its own, so that they run side by side.
class DamagedSaveTest : public testing::TestWithParam<DamagedSave> {};

TEST_P(DamagedSaveTest, NeverCrashesAndEitherHaltsLeavingTheTextOrPlaysOn) {
    const DamagedSave& save = GetParam();
    const TemporaryFolder temporary;
    const std::filesystem::path data = save.place ? save.place(temporary.GetPath()) : temporary.GetPath();
    const std::filesystem::path file = data / "preferences.json";
    // Not through the game's own writer, which some rows put to the test.
    std::ofstream(file, std::ios::binary) << save.preferences;
    if (save.prepare) save.prepare(data);
    const std::vector<std::string> before = GetNames(data);
    const bool halts = save.outcome == Outcome::Halts;

    const std::string script =
        halts ? HaltedScript
              : fmt::format("{}\n{}\n{}", PlayScript, save.then ? save.then : "", save.then ? ComeBackScript : "");
    const DriveResult result = Drive(script, {"--data-dir", data.string()}, RowTimeLimit);
    ASSERT_EQ(result.status, halts ? 1 : 0) << (result.status < 0 ? "Ended by a signal\n" : "") << result.errorOutput;
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);

    if (halts) {
        EXPECT_THAT(result.Get(0, "error").AsString(), HasSubstr("halted"));
        EXPECT_TRUE(result.Get(-1, "halted").AsBool());
        EXPECT_FALSE(result.Get(-1, "ready").AsBool());
        EXPECT_THAT(GetList(result, -1, "texts"), Contains("The camp could not start."));
        EXPECT_THAT(GetList(result, -1, "buttons"), Contains("Report"));
        // Other preferences may be kept beside it, but the text is never written.
        const Base::Json stored = Base::Json::Parse(Base::ReadFile(file));
        ASSERT_TRUE(stored.Find(ContentsKey));
        EXPECT_EQ(*stored.Find(ContentsKey), *Base::Json::Parse(save.preferences).Find(ContentsKey));
        return;
    }

    for (const int open : {4, 12}) {
        EXPECT_THAT(GetList(result, open, "buttons"), IsSupersetOf({"Buy", "Close"})) << open;
    }
    for (const int closed : {7, -1}) {
        EXPECT_THAT(GetList(result, closed, "buttons"), ElementsAre("Settings")) << closed;
    }
    if (save.lockedArea) {
        const Base::Json& area = *result.Get(2, "buildings").Find(save.lockedArea);
        EXPECT_FALSE(area.Find("unlocked")->AsBool());
        // The unlock popup shows the unlock price.
        EXPECT_THAT(GetList(result, 4, "texts"), Contains(fmt::format("${}", area.Find("price")->AsReal())));
    }

    // Quitting is a last pause, which writes the session's end and the play time, and the campaign's hours in range.
    const Base::Json stored = Base::Json::Parse(Base::Json::Parse(Base::ReadFile(file)).Find(ContentsKey)->AsString());
    for (const char* time : {"SessionEndTime", "Analytics_TotalPlayDuration", "Analytics_TotalOnlineSeconds"}) {
        ASSERT_TRUE(stored.Find(time)) << time;
        EXPECT_GT(stored.Find(time)->AsReal(), 0) << time;
    }
    const Base::Json* campaign = stored.Find("IdleGameManager_CampaignOfflineTime");
    ASSERT_TRUE(campaign);
    EXPECT_GE(campaign->AsInteger(), 0);
    EXPECT_LE(campaign->AsInteger(), 4 * 3600);
    // What the game wrote is a regular file of its own, and another program's file is left as it was.
    for (const char* own : {"preferences.json", "device_id"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(data / own))) << own;
    }
    // Nor is a new file that the game wrote its files through left behind, and nothing else is taken away.
    const std::vector<std::string> after = GetNames(data);
    for (const std::string& name : after) {
        if (name.starts_with('.')) {
            EXPECT_THAT(before, Contains(name));
        }
    }
    for (const std::string& name : before) {
        if (name != StaleNewPreferences) {
            EXPECT_THAT(after, Contains(name));
        }
    }
    EXPECT_THAT(after, testing::Not(Contains(StaleNewPreferences)));
    for (const std::string& name : after) {
        if (name == TheirsName || name.starts_with('.')) {
            EXPECT_EQ(Base::ReadFile(data / name), TheirsText) << name;
        }
    }
    if (!save.then) return;
    EXPECT_THAT(GetList(result, -4, "buttons"), Contains("Collect"));
    if (save.check) save.check(result, stored);
}

INSTANTIATE_TEST_SUITE_P(Forms, DamagedSaveTest, testing::ValuesIn(GetDamagedSaves()),
                         [](const testing::TestParamInfo<DamagedSave>& info) { return info.param.form; });

}  // namespace
}  // namespace Testing
