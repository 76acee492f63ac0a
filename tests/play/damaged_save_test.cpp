#include <cstdlib>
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

struct DamagedSave {
    const char* form;
    std::string preferences;
    Outcome outcome;
    /// An area that the save holds as built although its unlock is damaged: it shows as locked and offers its unlock.
    const char* lockedArea = nullptr;
};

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
/// game on its own content.
TEST(DamagedSave, NeverCrashesAndEitherHaltsLeavingTheTextOrPlaysOn) {
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    const std::vector<DamagedSave> saves = {
        {"not JSON", Saved("{'IdleGameManager_SoftCurrency_0': 100}"), Outcome::Halts},
        {"truncated", Saved(R"({"IdleGameManager_SoftCurrency_0":100.0,"IdleGameManager_Hard)"), Outcome::Halts},
        {"an array", Saved(R"([1,2,3])"), Outcome::Halts},
        {"nested too deep", Saved(R"({"a":)" + deep + "}"), Outcome::Halts},
        {"an unknown type", Saved(R"({"a":{"$type":"FileManager","$values":{}}})"), Outcome::Halts},
        {"a NaN balance", Saved(R"({"IdleGameManager_SoftCurrency_0":{"$real":"NaN"}})"), Outcome::Halts},
        {"an infinite hard balance",
         Saved(R"({"IdleGameManager_SoftCurrency_0":5.0,"IdleGameManager_HardCurrency_0":{"$real":"Infinity"}})"),
         Outcome::Halts},
        {"a minus infinite token balance", Saved(R"({"IdleGameManager_Tokens_0":{"$real":"-Infinity"}})"),
         Outcome::Halts},
        {"text that is not JSON, in the smallest file",
         R"({"BaseTemplateInitialiser_Launched":1,"TemplateSaveGameManager_Contents":"not json"})", Outcome::Halts},
        {"an area's unlock damaged while its building is built",
         Saved(R"({"IdleGameManager_IdleGameManager_AreaUnlocked__Area_Recruit_02_0":"yes",)"
               R"("Area_Recruit_02_world0_built":true})"),
         Outcome::Plays, "Area_Recruit_02"},
    };

    for (const DamagedSave& save : saves) {
        SCOPED_TRACE(save.form);
        const TemporaryFolder data;
        const std::filesystem::path file = data.GetPath() / "preferences.json";
        Base::WriteFileAtomically(file, save.preferences);
        const bool halts = save.outcome == Outcome::Halts;

        const DriveResult result = Drive(halts ? HaltedScript : PlayScript, {"--data-dir", data.GetPath().string()});
        if (result.status != (halts ? 1 : 0)) {
            ADD_FAILURE() << (result.status < 0 ? "Ended by signal " : "Exit status ") << std::abs(result.status)
                          << "\n"
                          << result.errorOutput.substr(0, 2000);
            continue;
        }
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
            continue;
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
}

}  // namespace
}  // namespace Testing
