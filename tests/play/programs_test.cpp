#include <csignal>

#include <gmock/gmock.h>
#include <sys/wait.h>

#include "base/files.h"
#include "support/app/program.h"

namespace Testing {
namespace {

using testing::HasSubstr;

/// The two programs as a user meets them: options, exit statuses, signals and the data folder.
class ProgramsTest : public testing::Test {
protected:
    Program::Launch Game() const {
        return {"bootcamp", {"--data-dir", data.GetPath(), "--size", "90x160"}, "", {"SDL_VIDEODRIVER=offscreen"}};
    }
    Program::Launch Driver() const { return {"bootcamp-drive", {"--data-dir", data.GetPath()}, "wait 0.1\n"}; }

    /// The lock file is made after the signal handlers are in place.
    bool HasStarted() const {
        return Eventually([this] { return std::filesystem::exists(data.GetPath() / "lock"); });
    }

    TemporaryFolder data;
    const std::filesystem::path preferences = data.GetPath() / "preferences.json";
};

TEST_F(ProgramsTest, AnswerHelpAndVersionAndRefuseBadOptions) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* text;
    } cases[] = {{{"--help"}, 0, "--data-dir"},
                 {{"--version"}, 0, "Boot Camp 1."},
                 {{"--size", "540"}, 2, "WIDTHxHEIGHT"},
                 {{"--size", "0x10"}, 2, "WIDTHxHEIGHT"},
                 {{"--content", "nowhere"}, 2, "nowhere"},
                 {{"--wibble"}, 2, "--wibble"}};
    for (const char* name : {"bootcamp", "bootcamp-drive"}) {
        for (const auto& [arguments, status, text] : cases) {
            Program program({name, arguments});
            EXPECT_EQ(program.Wait(), status) << name << ' ' << arguments[0];
            EXPECT_THAT(status == 0 ? program.GetOutput() : program.GetErrorOutput(), HasSubstr(text));
        }
    }

    // The driver's clocks must give dates that the calendar holds.
    const std::vector<std::string> clocks[] = {
        {"--epoch", "nan"}, {"--epoch", "1e12"}, {"--epoch", "-1e12"}, {"--uptime", "-1"}, {"--uptime", "inf"}};
    for (const auto& arguments : clocks) {
        Program program({"bootcamp-drive", arguments});
        EXPECT_EQ(program.Wait(), 2) << arguments[0] << ' ' << arguments[1];
        EXPECT_THAT(program.GetErrorOutput(), HasSubstr("expected seconds from")) << arguments[1];
    }
    EXPECT_EQ(Program({"bootcamp-drive", {"--epoch", "-1e9", "--uptime", "0"}}).Wait(), 0);
}

/// A program reaped behind the wait's back has left no status to read, and the wait makes up none, a pass least of all.
TEST_F(ProgramsTest, AWaitThatCannotLearnHowTheProgramEndedFails) {
    Program program({"bootcamp-drive", {"--wibble"}});
    ASSERT_GT(wait(nullptr), 0);
    EXPECT_THROW(program.Wait(), Base::IoError);
}

TEST_F(ProgramsTest, DamagedPreferencesStopTheStartAndAreLeftAlone) {
    const std::string damaged = R"({"Money": 12, "Name": "cut sh)";
    Base::WriteFileAtomically(preferences, damaged);

    for (const Program::Launch& launch : {Game(), Driver()}) {
        Program program(launch);
        EXPECT_EQ(program.Wait(), 2);
        EXPECT_THAT(program.GetErrorOutput(), HasSubstr(preferences.string()));
        EXPECT_EQ(Base::ReadFile(preferences), damaged);
    }
}

TEST_F(ProgramsTest, ASecondCopyIsRefusedUntilTheFirstHasGoneHoweverItGoes) {
    Program first(Game());
    ASSERT_TRUE(HasStarted());

    Program second(Driver());
    EXPECT_EQ(second.Wait(), 2);
    EXPECT_THAT(second.GetErrorOutput(), HasSubstr("Another copy"));

    first.Signal(SIGKILL);
    first.Wait();
    EXPECT_EQ(Program(Driver()).Wait(), 0);
}

TEST_F(ProgramsTest, SignalsAreAnOrderlyQuit) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::filesystem::remove(data.GetPath() / "lock");
        Program game(Game());
        ASSERT_TRUE(HasStarted());
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.GetErrorOutput();
    }
}

TEST_F(ProgramsTest, TheGameSaysWhenItHasNoDisplayOrNoOpenGl) {
    for (const auto& [driver, text] :
         {std::pair{"SDL_VIDEODRIVER=x11", "no display"}, {"SDL_VIDEODRIVER=dummy", "OpenGL"}}) {
        Program game({.name = "bootcamp", .environment = {driver}});
        EXPECT_EQ(game.Wait(), 2);
        EXPECT_THAT(game.GetErrorOutput(), HasSubstr(text));
        EXPECT_TRUE(std::filesystem::exists(game.GetHome() / ".local/share/bootcamp"));
    }
}

TEST_F(ProgramsTest, TheInstalledGameFindsItsOwnContentWhereverItIsMovedAndStarted) {
    const TemporaryFolder place;
    const Program::Launch install{CMAKE_COMMAND,
                                  {"--install", GetBuildFolder(), "--prefix", place.GetPath() / "prefix"}};
    Program installer(install);
    ASSERT_EQ(installer.Wait(), 0) << installer.GetErrorOutput();
    // Nothing of the install's own place is kept, and each program starts in an empty folder of its own.
    const std::filesystem::path moved = place.GetPath() / "elsewhere";
    std::filesystem::rename(place.GetPath() / "prefix", moved);
    Program::Launch launch = Game();
    launch.name = moved / "bin/bootcamp";

    Program game(launch);
    ASSERT_TRUE(HasStarted()) << game.GetErrorOutput();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.GetErrorOutput();  // Its first scene was loaded before the signal was heard.

    // The checkout's content is still there, so only a fault in the installed copy shows which one was read.
    const std::filesystem::path content = moved / "share/bootcamp/content";
    ASSERT_TRUE(std::filesystem::remove(content / "scenes/Boot.jsonc"));
    std::filesystem::remove(data.GetPath() / "lock");
    Program broken(launch);
    ASSERT_TRUE(HasStarted());
    broken.Signal(SIGTERM);  // Heard only once the content has been read, so a game that found other content quits.
    EXPECT_EQ(broken.Wait(), 2);
    EXPECT_THAT(broken.GetErrorOutput(), HasSubstr(fmt::format("no scene 'Boot' in '{}'", content.string())));
}

TEST_F(ProgramsTest, TheDriverKeepsOutOfThePlayersFolderAndNeedsAFirstScene) {
    Program driver({"bootcamp-drive", {"--content", data.GetPath()}});
    EXPECT_EQ(driver.Wait(), 2);
    EXPECT_THAT(driver.GetErrorOutput(), HasSubstr("no scene 'Boot'"));
    EXPECT_FALSE(std::filesystem::exists(driver.GetHome() / ".local"));
}

}  // namespace
}  // namespace Testing
