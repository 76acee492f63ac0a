/*
 * Each test plays a short script through `Drive` and checks what comes back: one JSON answer for
 * each command, the exit status and any file written. The fixtures first write or copy content
 * into a temporary folder and name it with `--content`, while the last test passes no arguments.
 * Answers are looked up by position, from 0 at the front or from -1 at the back, so a command
 * added to or taken from a script shifts the numbers in the checks below it. A failed command
 * makes the status 1 but leaves the later commands to run, which lets one script mix successes
 * with expected failures.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "base/errors.h"
#include "base/files.h"
#include "engine/render/image_codec.h"
#include "support/app/program.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

using testing::HasSubstr;

/// The driver's own rules, on content that holds no game.
class DriverTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this scene is there afresh every time, and
    // a test that needs other objects writes over the same file before it calls `Run`. B is
    // inactive on purpose: the count of 2 objects below shows that inactive ones are counted too.
    DriverTest() {
        Base::WriteFileAtomically(content.GetPath() / "scenes/Boot.jsonc",
                                  R"({ "objects": [{ "name": "A" }, { "name": "B", "active": false }] })");
    }

    DriveResult Run(const std::string& script) const { return Drive(script, {"--content", content.GetPath()}); }

    TemporaryFolder content;
};

TEST_F(DriverTest, AnswersEachCommandAndStepsOnlyAsLongAsItTakes) {
    const DriveResult result = Run(R"(
        # Neither this nor an empty line is answered.
        wait 1              # 60 frames
        tap 10 20           # 2
        key back            # 2
        drag 0 0 50 50 0.4  # 24, and 2 to touch and lift
        away 3600
        state)");

    EXPECT_EQ(result.status, 0) << result.errorOutput;
    ASSERT_EQ(result.answers.size(), 6U);
    EXPECT_EQ(result.answers[0].Dump(), R"({"ok":true})");
    // The steps add up to 60 + 2 + 2 + 26 = 90 frames, which at 60 to the second is 1.5 s. The
    // 3600 seconds away add nothing to this time.
    EXPECT_EQ(result.Get(-1, "time").AsReal(), 1.5);
    EXPECT_EQ(result.Get(-1, "objects").AsInteger(), 2);
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
}

TEST_F(DriverTest, AFailedCommandSaysWhyAndTheScriptGoesOn) {
    // Each pair is a command and a part of the reason it must give. The screen is 960 high, so 961
    // is just past its edge. The pause case takes two lines, of which the second is the one to
    // fail.
    const std::pair<std::string, const char*> cases[] = {{"jump", "no command 'jump'"},
                                                         {"tap 1", "tap X Y"},
                                                         {"wait soon", "not a number"},
                                                         {"wait -1", "negative"},
                                                         {"tap 10 961", "off the screen"},
                                                         {"pinch 0", "above 0"},
                                                         {"key F1", "no key 'F1'"},
                                                         {"set DebugLuck 7", "DebugLuck"},
                                                         {"pause\nwait 1", "paused"},
                                                         {"away 1e12", "past the end of the calendar"},
                                                         {"clock -1e12", "before the start of the calendar"},
                                                         {"ready", "splash has not gone"}};
    for (const auto& [command, reason] : cases) {
        // The two commands added at the end put the failed one third from last, even in the pause
        // case, which has four answers where the others have three. `resume` undoes that case's
        // pause before the pinch, whose success shows that the script went on.
        const DriveResult result = Run(command + "\nresume\npinch 2");
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_THAT(result.Get(-3, "error").AsString(), HasSubstr(reason));
        EXPECT_TRUE(result.Get(-1, "ok").AsBool());
    }
}

/// A run that would go on for hours is stopped at its time limit, and the failure names the program, so that a hang
/// fails at once in place of holding up the rest of the tests.
TEST_F(DriverTest, ARunPastItsTimeLimitIsStoppedAndSaysSo) {
    const auto started = std::chrono::steady_clock::now();
    // The script asks for 100 million game seconds, over three years, against a limit of one real
    // second. The call sits in a lambda because `ThrowsMessage` has to make it itself to catch the
    // exception.
    const auto hours = [&] { Drive("wait 100000000", {"--content", content.GetPath()}, std::chrono::seconds(1)); };
    EXPECT_THAT(hours, testing::ThrowsMessage<Base::InvalidOperationError>(HasSubstr("bootcamp-drive had not ended")));
    // The bound is far above the limit of one second, to leave room for starting and stopping the
    // program on a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

TEST_F(DriverTest, AShotNeedsNoDisplayAndCountsWhatItDrew) {
    // This replaces the constructor's scene, which has neither a camera nor a model to draw. The
    // eye stands 5 units back from the box at the origin.
    Base::WriteFileAtomically(content.GetPath() / "scenes/Boot.jsonc", R"({ "objects": [
        { "name": "Eye", "position": [0, 0.5, -5], "components": { "Camera": {} } },
        { "name": "Box", "components": { "MeshRenderer": { "model": { "shapes": [{ "box": 1 }] } } } } ] })");
    const std::filesystem::path file = content.GetPath() / "shot.png";
    // The second shot must fail: its path treats `shot.png`, by then a file, as a folder. The
    // answers are 0 for the wait, 1 for the shot, 2 for the state and 3 for the failed shot.
    const DriveResult result =
        Run(fmt::format("wait 0.1\nshot {}\nstate\nshot {}/nowhere.png", file.string(), file.string()));

    const std::string bytes = Base::ReadFile(file);
    // Decoding the file shows that it holds a readable image and not just some bytes.
    EXPECT_EQ(Engine::DecodeImage(std::vector<std::uint8_t>(bytes.begin(), bytes.end())).GetHeight(), 960);
    EXPECT_EQ(result.Get(2, "drawCalls").AsInteger(), 2);
    EXPECT_FALSE(result.Get(3, "ok").AsBool());
}

TEST_F(DriverTest, ARectIsWhereATapPressesTheButtonAndFailsAsAPressDoes) {
    // Go lies 100 to 220 across and 200 to 260 down; a tap on it switches it off. Under is covered by Lid.
    Base::WriteFileAtomically(content.GetPath() / "scenes/Boot.jsonc", R"({ "objects": [
        { "name": "Events", "components": { "StandaloneInputModule": {} } },
        { "name": "Canvas", "components": { "Canvas": {}, "GraphicRaycaster": {} }, "children": [
            { "name": "Go", "components": { "RectTransform": { "anchor": "TopLeft", "at": [100, -200], "size": [120, 60] },
                "Image": {}, "Button": { "onClick": [{ "target": "Go", "method": "SetActive", "argument": false }] } } },
            { "name": "Under", "components": { "RectTransform": { "size": 50 }, "Image": {}, "Button": {} } },
            { "name": "Lid", "components": { "RectTransform": { "size": 80 }, "Image": {} } } ] } ] })");
    // The taps try both sides of Go's left edge at 100: 99 misses and 101 hits. Both are at 259,
    // the last pixel row above its lower edge at 260, so a rectangle placed even slightly wrong
    // would show.
    const DriveResult result = Run(R"(
        wait 0.1
        rect Go
        rect Under
        press Under
        tap 99 259
        state
        tap 101 259
        state
        rect Go)");

    // The canvas counts up from the bottom and the driver down from the top, so the -200 in the
    // scene comes back as a `y` of 200.
    EXPECT_EQ(result.answers.at(1).Dump(), R"({"ok":true,"x":100.0,"y":200.0,"w":120.0,"h":60.0})");
    // `rect` and `press` must refuse a covered button in the same words. Lid has no button of its
    // own, but its image is larger than Under and comes after it, so it takes the press.
    EXPECT_EQ(result.Get(2, "error").AsString(), result.Get(3, "error").AsString());
    EXPECT_THAT(result.Get(2, "error").AsString(), HasSubstr("No button 'Under' is visible, only [Go]"));
    EXPECT_EQ(result.Get(5, "buttons").Dump(), R"(["Go"])") << "a tap just left of it misses";
    EXPECT_EQ(result.Get(7, "buttons").Dump(), "[]") << "a tap just inside it presses it";
    EXPECT_THAT(result.Get(8, "error").AsString(), HasSubstr("No button 'Go'"));
}

/// The driver on the small camp of the tests' content, put together as the game's own content is.
class CampDriverTest : public testing::Test {
protected:
    // The order matters: all three folders go into one, and a file in a later folder replaces one
    // of the same name from an earlier. Working on a copy also lets a test change content without
    // touching the source folder.
    CampDriverTest() {
        for (const char* folder : {"game", "world", "camp"}) {
            std::filesystem::copy(
                GetSourceFolder() / "tests/content" / folder, content.GetPath(),
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        }
    }

    DriveResult Run(const std::string& script) const { return Drive(script, {"--content", content.GetPath()}); }

    TemporaryFolder content;
};

TEST_F(CampDriverTest, StateDescribesTheCampAndAVisitOpensABuildingsPopup) {
    const DriveResult result = Run(R"(
        wait 3
        state
        visit Area_Recruit_01
        visit Area_Recruit_01
        press Close
        visit Area_Recruit_01
        set DebugMoney 1000
        press Buy
        state
        press Close
        visit Nowhere
        visit Area_Recruit_Graduation
        state)");

    // The checks below read answers by number up to 11, so a wrong count stops the test here.
    ASSERT_EQ(result.answers.size(), 13U) << result.errorOutput;
    EXPECT_TRUE(result.Get(1, "ready").AsBool());
    EXPECT_FALSE(result.Get(1, "halted").AsBool());
    EXPECT_EQ(result.Get(1, "menu").AsString(), "None");
    EXPECT_EQ(result.Get(1, "currency").AsReal(), 0);
    EXPECT_EQ(result.Get(1, "characters").AsInteger(), 0);
    // The drill ground sells its first level; the graduation ground has no levels to sell.
    EXPECT_EQ(result.Get(1, "buildings").Dump(),
              R"({"Area_Recruit_01":{"unlocked":true,"level":0,"levels":3,"price":100.0},)"
              R"("Area_Recruit_Graduation":{"unlocked":true,"level":0,"levels":0,"price":null}})");

    EXPECT_TRUE(result.Get(2, "ok").AsBool()) << result.errorOutput;
    EXPECT_THAT(result.Get(3, "error").AsString(), HasSubstr("Another popup is open"));
    EXPECT_TRUE(result.Get(5, "ok").AsBool()) << "once closed, it opens again";
    // The 1000 set by `DebugMoney` less the first level's price of 100.
    EXPECT_EQ(result.Get(8, "currency").AsReal(), 900);
    EXPECT_EQ(result.Get(8, "buildings").Dump(),
              R"({"Area_Recruit_01":{"unlocked":true,"level":1,"levels":3,"price":150.0},)"
              R"("Area_Recruit_Graduation":{"unlocked":true,"level":0,"levels":0,"price":null}})");
    EXPECT_THAT(result.Get(10, "error").AsString(), HasSubstr("no building for the area 'Nowhere'"));
    EXPECT_THAT(result.Get(11, "error").AsString(), HasSubstr("opened no popup"));
    EXPECT_EQ(result.status, 1);
    // Commands that the driver refuses make the status 1 but are not counted among the errors in
    // the state.
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
}

/// A car that parks and waits 20 s for its worker to get out and back in: `longestParked` is 0 before it parks, counts
/// the game seconds it has stood in its space, and is 0 again once it has gone.
TEST_F(CampDriverTest, StateTellsHowLongTheCarsHaveStoodParked) {
    Base::WriteFileAtomically(content.GetPath() / "car.jsonc", R"({ "name": "Car", "position": [18, 0, 5],
        "components": { "NavMeshAgent": { "speed": 8, "stoppingDistance": 0.3 },
            "Vehicle": { "characterTargetType": "Worker" },
            "CharacterSpawner": { "characterPrefab": "@worker", "numberToSpawn": 1, "initialSpawnDelay": 20 } } })");
    std::string script;
    // One sample a second for a minute gives 120 answers, in which the states have the odd
    // numbers. The loop below therefore starts at 1 and goes up by 2.
    for (int second = 0; second < 60; ++second) script += "wait 1\nstate\n";
    const DriveResult result = Run(script);
    ASSERT_EQ(result.status, 0) << result.errorOutput;

    std::vector<double> parked;
    for (std::size_t answer = 1; answer < result.answers.size(); answer += 2) {
        parked.push_back(result.Get(static_cast<int>(answer), "longestParked").AsReal());
    }
    EXPECT_EQ(parked.front(), 0);
    const auto longest = std::ranges::max_element(parked);
    EXPECT_GE(*longest, 20);
    const auto parks = std::ranges::find_if(parked, [](double value) { return value > 0; });
    // This must stop the test if the car never parked: `parks` would then be the end of the list,
    // which the next line must not read.
    ASSERT_LT(parks, longest);
    EXPECT_LE(*parks, 1) << "it parked within the second before";
    // Compares each sample with the next, from parking up to the longest wait. `second[1]` stays
    // inside the list because the loop ends before `longest`.
    for (auto second = parks; second < longest; ++second) {
        EXPECT_NEAR(second[1] - second[0], 1, 0.11) << "one second on, at " << second - parked.begin();
    }
    // Searching from the longest wait onwards skips the zeros from before the car parked.
    EXPECT_NE(std::find(longest, parked.end(), 0), parked.end()) << "the car never left";
}

/// The game's own camp: the first recruits off the bus line up at the drill ground and train one at a time. Each
/// visitor is counted once, by what it is doing, and none has gone long without finishing something.
TEST(Driver, StateCountsWhatTheVisitorsAreDoing) {
    const DriveResult result = Drive("wait 52\nstate");
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    const Base::Json& doing = result.Get(1, "doing");
    std::int64_t counted = 0;
    for (const char* what : {"walking", "queuing", "inActivity", "leaving", "standing"}) {
        ASSERT_TRUE(doing.Find(what)) << what;
        counted += doing.Find(what)->AsInteger();
    }
    // A visitor left out of the groups, or put in two of them, would make the sum differ from the
    // number of characters.
    EXPECT_EQ(counted, result.Get(1, "characters").AsInteger());
    EXPECT_EQ(doing.Find("inActivity")->AsInteger(), 1);
    EXPECT_GE(doing.Find("queuing")->AsInteger(), 1);
    EXPECT_GT(result.Get(1, "longestIdle").AsReal(), 0);
    EXPECT_LT(result.Get(1, "longestIdle").AsReal(), 60);
}

}  // namespace
}  // namespace Testing
