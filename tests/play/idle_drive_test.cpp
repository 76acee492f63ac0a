/*
 * Each test plays scripts on a small idle game whose save is kept in `preferences.json` in a data
 * folder. That folder belongs to the fixture and outlasts each run, so a later run finds what an
 * earlier one saved, or what the test itself wrote there beforehand. A save that cannot be read
 * must halt the game, make `ready` fail and stay in the file as it was.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "base/json.h"
#include "support/app/program.h"

namespace Testing {
namespace {

using testing::HasSubstr;

/// The driver on the small idle game of the tests, in one data folder that runs share.
class IdleDriveTest : public testing::Test {
protected:
    // The content is read straight from the source folder, and what the game saves goes to `data`.
    DriveResult Run(const std::string& script) const {
        return Drive(script, {"--content", (GetSourceFolder() / "tests/content/game").string(), "--data-dir",
                              data.GetPath().string()});
    }

    TemporaryFolder data;
};

TEST_F(IdleDriveTest, WaitsForTheSplashSetsDebugMoneyAndKeepsItOverARestartAndAReload) {
    const DriveResult first = Run(R"(
        state
        ready
        state
        set DebugMoney 250
        away 36000
        state
        set DebugRestart 1
        state
        ready
        state)");

    ASSERT_EQ(first.status, 0) << first.errorOutput;
    EXPECT_FALSE(first.Get(0, "ready").AsBool());
    EXPECT_TRUE(first.Get(0, "currency").IsNull()) << "No manager yet";
    EXPECT_TRUE(first.Get(1, "ok").AsBool());
    EXPECT_TRUE(first.Get(2, "ready").AsBool());
    EXPECT_FALSE(first.Get(2, "halted").AsBool());
    EXPECT_EQ(first.Get(5, "currency").AsReal(), 250) << "Ten hours away bring no offline reward";
    EXPECT_FALSE(first.Get(7, "ready").AsBool()) << "The restart is under way";
    EXPECT_EQ(first.Get(9, "currency").AsReal(), 250);

    // A second run on the same folder, so the balance can only come from what the first one saved.
    const DriveResult second = Run("ready\nstate");
    ASSERT_EQ(second.status, 0) << second.errorOutput;
    EXPECT_EQ(second.Get(1, "currency").AsReal(), 250) << "The save was kept in the data folder";
}

TEST_F(IdleDriveTest, AnUnreadableSaveHaltsAndTheDriverSaysSo) {
    // The save is JSON held as a string inside JSON. The outer file is valid here and only the
    // inner text is cut short, so it is the save that fails to read.
    const std::string preferences = R"({"TemplateSaveGameManager_Contents": "{\"cut"})";
    Base::WriteFileAtomically(data.GetPath() / "preferences.json", preferences);

    const DriveResult result = Run("ready\nstate");
    EXPECT_EQ(result.status, 1);
    EXPECT_THAT(result.Get(0, "error").AsString(), HasSubstr("halted"));
    EXPECT_TRUE(result.Get(1, "halted").AsBool());
    EXPECT_FALSE(result.Get(1, "ready").AsBool());
    EXPECT_THAT(Base::ReadFile(data.GetPath() / "preferences.json"), HasSubstr(R"(\"cut)"));
}

TEST_F(IdleDriveTest, ASavedBalanceThatIsNotAFiniteNumberHaltsAsAnUnreadableSaveAndItsTextIsLeftAsItWas) {
    // The quotes are already escaped, since each text goes inside a JSON string. The third has a
    // good balance beside the bad one: a single bad balance is enough to halt.
    const std::string_view games[] = {
        R"({\"IdleGameManager_SoftCurrency_0\":{\"$real\":\"NaN\"}})",
        R"({\"IdleGameManager_SoftCurrency_0\":{\"$real\":\"Infinity\"}})",
        R"({\"IdleGameManager_HardCurrency_0\":{\"$real\":\"-Infinity\"},\"IdleGameManager_SoftCurrency_0\":5.0})",
        R"({\"cut)",
    };
    for (const std::string_view game : games) {
        // In the format string a doubled brace prints as one, and the lone `{}` takes the save's
        // text.
        SCOPED_TRACE(game);
        // As the game writes it.
        const std::string preferences = fmt::format(R"({{
  "BaseTemplateInitialiser_FirstSessionVersion": "1.0.0",
  "BaseTemplateInitialiser_Launched": 1,
  "TemplateSaveGameManager_Contents": "{}"
}}
)",
                                                    game);
        Base::WriteFileAtomically(data.GetPath() / "preferences.json", preferences);

        const DriveResult result = Run("ready\nstate");
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.Get(0, "error").AsString(), HasSubstr("halted"));
        EXPECT_TRUE(result.Get(1, "halted").AsBool());
        // Other preferences may be written beside it; the text itself never is.
        const Base::Json stored = Base::Json::Parse(Base::ReadFile(data.GetPath() / "preferences.json"));
        // Comparing the parsed value, not the whole file, lets other keys and the file's spacing
        // change.
        ASSERT_TRUE(stored.Find("TemplateSaveGameManager_Contents"));
        EXPECT_EQ(*stored.Find("TemplateSaveGameManager_Contents"),
                  *Base::Json::Parse(preferences).Find("TemplateSaveGameManager_Contents"));
    }
}

}  // namespace
}  // namespace Testing
