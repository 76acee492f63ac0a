#include <ostream>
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
};

void PrintTo(const DamagedSave& save, std::ostream* out) {
    *out << save.form;
}

std::vector<DamagedSave> GetDamagedSaves() {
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

/// Saved games that a player's edit, a full disk of another program or a bug may leave, each played through the whole
/// game on its own content. Each row is a test of its own, so that they run side by side.
class DamagedSaveTest : public testing::TestWithParam<DamagedSave> {};

TEST_P(DamagedSaveTest, NeverCrashesAndEitherHaltsLeavingTheTextOrPlaysOn) {
    const DamagedSave& save = GetParam();
    const TemporaryFolder data;
    const std::filesystem::path file = data.GetPath() / "preferences.json";
    Base::WriteFileAtomically(file, save.preferences);
    const bool halts = save.outcome == Outcome::Halts;

    const DriveResult result = Drive(halts ? HaltedScript : PlayScript, {"--data-dir", data.GetPath().string()});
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
}

INSTANTIATE_TEST_SUITE_P(Forms, DamagedSaveTest, testing::ValuesIn(GetDamagedSaves()),
                         [](const testing::TestParamInfo<DamagedSave>& info) { return info.param.form; });

}  // namespace
}  // namespace Testing
