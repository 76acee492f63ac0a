#include <algorithm>

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/render/image_codec.h"
#include "support/app/program.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

std::vector<std::string> GetList(const DriveResult& result, int index, std::string_view field) {
    std::vector<std::string> list;
    for (const Base::Json& item : result.Get(index, field).AsArray()) list.push_back(item.AsString());
    return list;
}

/// The real game on its own content: it starts, shows the camp with the money counter, opens a building's popup
/// on a tap and closes it again, and starts again by way of the restart scene, without an error caught.
TEST(Camp, StartsShowsTheCounterOpensAPopupAndRestartsAtAnySize) {
    const struct {
        const char* size;
        const char* drillYard;  // a tap on the first training
    } cases[] = {{"540x960", "120 700"}, {"1080x1920", "240 1400"}, {"1280x720", "450 525"}};
    for (const auto& [size, drillYard] : cases) {
        SCOPED_TRACE(size);
        const DriveResult result = Drive(fmt::format(R"(
            wait 3
            state
            set DebugMoney 250
            tap {}
            wait 1.5
            state
            press Close
            wait 1
            state
            set DebugRestart 1
            wait 4
            state)",
                                                     drillYard),
                                         {"--size", size});
        ASSERT_EQ(result.status, 0) << result.errorOutput;
        EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
        EXPECT_THAT(GetList(result, 1, "buttons"), UnorderedElementsAre("Settings"));
        EXPECT_THAT(GetList(result, 1, "texts"), Contains("0"));
        EXPECT_THAT(GetList(result, 1, "texts"), IsSupersetOf({"Car Park", "Drill Yard", "Tap a building!"}));
        EXPECT_THAT(GetList(result, 5, "buttons"), UnorderedElementsAre("Buy", "Close", "Settings"));
        EXPECT_THAT(GetList(result, 5, "texts"), Contains("250"));
        EXPECT_THAT(GetList(result, 8, "buttons"), UnorderedElementsAre("Settings"));
        EXPECT_THAT(GetList(result, -1, "texts"), Contains("250"));
    }
}

/// The settings button opens settings, with sound and language only, whose language button opens the list of the four
/// languages by their own names; each dialog closes again by its close button, and a choice closes the list.
TEST(Camp, SettingsAndTheLanguageListOpenAndClose) {
    const DriveResult result = Drive(R"(
        wait 3
        press Settings
        wait 1
        state
        press Close
        wait 1
        state
        press Settings
        wait 1
        press Language
        wait 1
        state
        press Close
        wait 1
        state)");
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
    EXPECT_EQ(result.Get(3, "menu").AsString(), "Settings");
    EXPECT_THAT(GetList(result, 3, "buttons"), UnorderedElementsAre("Sound", "Language", "Close"));
    EXPECT_THAT(GetList(result, 3, "texts"), IsSupersetOf({"Settings", "Sound", "Language"}));
    EXPECT_EQ(result.Get(6, "menu").AsString(), "None");
    EXPECT_THAT(GetList(result, 6, "buttons"), UnorderedElementsAre("Settings"));
    EXPECT_EQ(result.Get(11, "menu").AsString(), "Language");
    EXPECT_THAT(GetList(result, 11, "texts"), IsSupersetOf({"English", "Deutsch", "Français", "Español"}));
    EXPECT_THAT(GetList(result, 11, "buttons"), Contains("LanguageRow").Times(4));
    EXPECT_EQ(result.Get(-1, "menu").AsString(), "None");
    EXPECT_THAT(GetList(result, -1, "buttons"), UnorderedElementsAre("Settings"));

    // The second row is German, and settings speak it once it is chosen.
    const DriveResult german = Drive(R"(
        wait 3
        press Settings
        wait 1
        press Language
        wait 1
        tap 540 992
        wait 1
        state
        press Settings
        wait 1
        state)",
                                     {"--size", "1080x1920"});
    ASSERT_EQ(german.status, 0) << german.errorOutput;
    EXPECT_EQ(german.Get(7, "menu").AsString(), "None");
    EXPECT_THAT(GetList(german, 7, "texts"), IsSupersetOf({"Parkplatz", "Exerzierplatz"}));
    EXPECT_THAT(GetList(german, -1, "texts"), IsSupersetOf({"Einstellungen", "Ton", "Sprache"}));
}

/// The camp is silent until it is touched. Unlocking a plot rings the till even as its popup goes away, a popup's close
/// button and the settings button click, each with its own clip.
TEST(Camp, ButtonsClickAndABuyRings) {
    const DriveResult result = Drive(R"(
        wait 3
        state
        set DebugMoney 100000
        visit Area_Recruit_02
        press Buy
        state
        wait 1
        visit Area_Recruit_01
        press Close
        state
        wait 1
        press Settings
        state)");
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
    EXPECT_THAT(GetList(result, 1, "sounds"), testing::IsEmpty());
    EXPECT_TRUE(result.Get(5, "buildings").Find("Area_Recruit_02")->Find("unlocked")->AsBool());
    // A recruit may be paid meanwhile, but no other clip sounds.
    const auto only = [](const char* clip) {
        return AllOf(Contains(clip), Each(AnyOf(testing::StrEq(clip), testing::StrEq("Sounds/coin"))));
    };
    EXPECT_THAT(GetList(result, 5, "sounds"), only("Sounds/purchase"));
    EXPECT_THAT(GetList(result, 9, "sounds"), only("Sounds/ui_close"));
    EXPECT_THAT(GetList(result, -1, "sounds"), only("Sounds/ui_click"));
}

/// A day away opens the welcome back, whose only button, "Continue", closes it; on that later day, passing ten
/// thousand asks whether the player enjoys the camp, and "Not now" closes that again.
TEST(Camp, WelcomesThePlayerBackAndAsksWhetherTheCampIsFun) {
    const DriveResult result = Drive(R"(
        wait 3
        away 90000
        wait 1
        state
        press Collect
        wait 2
        state
        set DebugMoney 9990
        wait 40
        state
        press NotNow
        wait 1
        state)");
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
    EXPECT_EQ(result.Get(3, "menu").AsString(), "OfflineRewards1");
    EXPECT_THAT(GetList(result, 3, "buttons"), UnorderedElementsAre("Collect"));
    EXPECT_THAT(GetList(result, 3, "texts"), IsSupersetOf({"Welcome back!", "Continue"}));
    EXPECT_EQ(result.Get(6, "menu").AsString(), "None");
    EXPECT_EQ(result.Get(9, "menu").AsString(), "Review");
    EXPECT_THAT(GetList(result, 9, "buttons"), UnorderedElementsAre("Yes", "NotNow", "Close"));
    EXPECT_THAT(GetList(result, 9, "texts"), Contains("Do you enjoy running the camp?"));
    EXPECT_EQ(result.Get(-1, "menu").AsString(), "None");
}

/// Back, the desktop's Escape, does what each dialog's own way out does: it closes settings, the language list and the
/// question whether the camp is fun, and continues from the welcome back. On the bare camp it does nothing.
TEST(Camp, BackClosesTheOpenDialog) {
    const DriveResult result = Drive(R"(
        wait 3
        key Back
        wait 0.5
        state
        press Settings
        wait 1
        key Back
        wait 1
        state
        press Settings
        wait 1
        press Language
        wait 1
        key Back
        wait 1
        state
        press Settings
        wait 1
        state
        key Back
        wait 1
        state
        away 90000
        wait 1
        state
        key Back
        wait 2
        state
        set DebugMoney 9990
        wait 40
        state
        key Back
        wait 1
        state)");
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
    const struct {
        int answer;
        const char* menu;
    } cases[] = {{3, "None"},  {8, "None"},    {15, "None"}, {18, "Settings"}, {21, "None"}, {24, "OfflineRewards1"},
                 {27, "None"}, {30, "Review"}, {33, "None"}};
    for (const auto& [answer, menu] : cases) {
        SCOPED_TRACE(answer);
        EXPECT_EQ(result.Get(answer, "menu").AsString(), menu);
    }
    // Settings open again after the list was closed by Back; the camp itself is untouched by it.
    EXPECT_THAT(GetList(result, 3, "buttons"), UnorderedElementsAre("Settings"));
    EXPECT_THAT(GetList(result, -1, "buttons"), UnorderedElementsAre("Settings"));
}

/// Back closes a building's popup as its Close does, with the close's sound, and gives the view back; with nothing
/// open it changes nothing.
TEST(Camp, BackClosesABuildingsPopup) {
    const DriveResult result = Drive(R"(
        ready
        state
        key Back
        wait 1
        state
        visit Area_Recruit_01
        key Back
        state
        wait 1
        state
        visit Area_Recruit_02
        press Close
        wait 1
        state)");
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
    for (const char* field : {"buttons", "menu", "buildings", "currency"}) {
        EXPECT_EQ(result.Get(4, field), result.Get(1, field)) << field;
    }
    EXPECT_THAT(GetList(result, 7, "sounds"), Contains("Sounds/ui_close"));
    EXPECT_THAT(GetList(result, 9, "buttons"), UnorderedElementsAre("Settings"));
    EXPECT_EQ(GetList(result, -1, "buttons"), GetList(result, 9, "buttons"));
}

/// Settings opened over a building's popup: one Back closes Settings alone, and a second Back, pressed while the
/// dialog is still sliding away over the popup, closes the popup too, at any shape of window.
TEST(Camp, TwoQuickBacksCloseADialogAndThePopupBeneathIt) {
    for (const char* size : {"540x960", "1280x720", "3000x1000"}) {
        SCOPED_TRACE(size);
        const DriveResult result = Drive(
            "ready\nvisit Area_Recruit_01\npress Settings\nwait 1\nkey Back\nstate\nkey Back\nwait 1\nstate\n"
            "visit Area_Recruit_01\npress Settings\nwait 1\nkey Back\nwait 1\nstate",
            {"--size", size});
        ASSERT_EQ(result.status, 0) << result.errorOutput;
        const int once = 5, twice = 8, apart = -1;
        for (const int index : {once, twice, apart}) EXPECT_EQ(result.Get(index, "menu").AsString(), "None") << index;
        // The dialog has a Close too; the price is the popup's own, and shows through the dialog over its buttons.
        const std::string price =
            fmt::format("${}", result.Get(once, "buildings").Find("Area_Recruit_01")->Find("price")->AsReal());
        EXPECT_THAT(GetList(result, once, "texts"), Contains(price)) << "the popup is still up behind the dialog";
        EXPECT_THAT(GetList(result, once, "buttons"), Not(Contains("Buy"))) << "the dialog still covers the popup";
        EXPECT_THAT(GetList(result, twice, "buttons"), UnorderedElementsAre("Settings"));
        EXPECT_THAT(GetList(result, twice, "texts"), Not(Contains(price)));
        EXPECT_THAT(GetList(result, apart, "buttons"), Contains("Buy")) << "one Back leaves the popup up";
    }
}

/// The hint over the first building shows on the camp but never through a building's close-up, at any size of window:
/// it goes while a popup is open and comes back once it has closed.
TEST(Camp, TheTapHintHidesBehindAPopup) {
    for (const char* size : {"540x960", "1280x720", "1920x1080", "800x800"}) {
        SCOPED_TRACE(size);
        const DriveResult result = Drive(
            "ready\nstate\nvisit Area_Recruit_01\nstate\npress Close\nwait 1\nstate\n"
            "visit Area_Recruit_02\nstate\npress Close\nwait 1\nstate",
            {"--size", size});
        ASSERT_EQ(result.status, 0) << result.errorOutput;
        for (const int index : {1, 6, 11}) {
            EXPECT_THAT(GetList(result, index, "texts"), Contains("Tap a building!")) << index;
        }
        for (const int index : {3, 8}) {
            EXPECT_THAT(GetList(result, index, "texts"), Not(Contains("Tap a building!"))) << index;
        }
    }
}

/// A touch on the HUD or on a dialog, also on one that is only coming up or already closing, never taps the camp
/// behind it, and a closing dialog's buttons take no more touches; Back closes the language list as it comes up.
/// Behind the settings dialog's Sound (270, 480) and Language (270, 610) buttons and the counter (270, 105) lie
/// buildings that a bare tap there opens.
TEST(Camp, TouchesOnTheHudAndOnDialogsStayThere) {
    const struct {
        const char* script;
        const char* menu;
    } cases[] = {{"tap 270 610", "None"},
                 {"press Settings\ntap 270 105", "Settings"},
                 {"press Settings\ntap 270 610", "Settings"},
                 {"press Settings\ntap 60 600", "Settings"},
                 {"press Settings\nwait 1\nkey Back\ntap 270 610", "None"},
                 {"press Settings\nwait 1\npress Close\ntap 270 610", "None"},
                 {"press Settings\nwait 1\npress Close\nwait 0.1\ntap 270 480", "None"},
                 {"press Settings\nwait 1\npress Language\nkey Back", "None"}};
    for (const auto& [script, menu] : cases) {
        SCOPED_TRACE(script);
        const DriveResult result = Drive(fmt::format("ready\n{}\nwait 1\nstate", script));
        ASSERT_EQ(result.status, 0) << result.errorOutput;
        EXPECT_EQ(result.Get(-1, "menu").AsString(), menu);
        const bool popup = std::ranges::count(GetList(result, -1, "buttons"), "Buy") > 0;
        EXPECT_EQ(popup, script == cases[0].script) << "only the bare tap opens a building's popup";
    }
}

/// The signs of the camp that a state shows: its texts without those that hold a number, as the counter does.
std::vector<std::string> GetSigns(const DriveResult& result, int index) {
    std::vector<std::string> signs = GetList(result, index, "texts");
    std::erase_if(signs, [](const std::string& text) {
        return std::ranges::any_of(text, [](char letter) { return letter >= '0' && letter <= '9'; });
    });
    return signs;
}

/// While any dialog is up, over the camp or over a building's popup, a touch beside it reaches nothing beneath: not
/// the popup's Buy where it still shows below the dialog (120, 780), not a building of the camp (330, 880), not the
/// camera by a drag, not the settings button. The dialog stays, and once Back has closed it the camp is as it was.
TEST(Camp, ADialogHoldsTouchesBesideIt) {
    const struct {
        const char* before;  // up to where a building's popup may open
        const char* open;
        const char* menu;
        bool buyShows;
    } cases[] = {{"ready", "set DebugMoney 100\npress Settings", "Settings", true},
                 {"ready", "set DebugMoney 100\npress Settings\nwait 1\npress Language", "Language", false},
                 {"wait 3", "away 90000\nwait 1\nset DebugMoney 100", "OfflineRewards1", true},
                 {"wait 3\naway 90000\nwait 1\npress Collect\nwait 2", "set DebugMoney 9990\nwait 40", "Review", true}};
    for (const auto& [before, open, menu, buyShows] : cases) {
        for (const bool popup : {false, true}) {
            SCOPED_TRACE(fmt::format("{} over {}", menu, popup ? "a popup" : "the camp"));
            const DriveResult result = Drive(fmt::format(
                "{}\n{}\n{}\nwait 1\nstate\n{}\ntap 330 880\ndrag 330 880 330 200 0.3\ntap 437 107\nwait 1\nstate\n"
                "key Back\nwait 1.5\nstate",
                before, popup ? "visit Area_Recruit_01" : "", open, buyShows ? "tap 120 780" : ""));
            ASSERT_EQ(result.status, 0) << result.errorOutput;
            const int up = buyShows ? -10 : -9, touched = -4;
            ASSERT_EQ(result.Get(up, "menu").AsString(), menu);
            EXPECT_EQ(result.Get(touched, "menu").AsString(), menu);
            EXPECT_EQ(GetSigns(result, touched), GetSigns(result, up)) << "the camera stays where it was";
            for (const int index : {touched, -1}) {
                const Base::Json& drillYard = *result.Get(index, "buildings").Find("Area_Recruit_01");
                EXPECT_EQ(drillYard.Find("level")->AsInteger(), 0) << "nothing is bought";
            }
            EXPECT_EQ(result.Get(-1, "menu").AsString(), "None");
            EXPECT_EQ(std::ranges::count(GetList(result, -1, "buttons"), "Buy"), popup ? 1 : 0)
                << "no popup opens beneath the dialog, and one that was open stays";
        }
    }
}

/// Settings opened while a building's popup is up draws its dialog over the popup, so the popup's Buy and Close are
/// covered until the dialog has gone.
TEST(Camp, ADialogOpenedOverAPopupCoversItsButtons) {
    const DriveResult result = Drive(
        "ready\nvisit Area_Recruit_01\npress Settings\nwait 1\nstate\nrect Buy\n"
        "press Close\nwait 1\nstate");
    EXPECT_EQ(result.Get(-5, "menu").AsString(), "Settings");
    const std::vector<std::string> covered = GetList(result, -5, "buttons");
    EXPECT_EQ(std::ranges::count(covered, "Buy"), 0);
    EXPECT_EQ(std::ranges::count(covered, "Language"), 1);
    EXPECT_FALSE(result.Get(-4, "ok").AsBool()) << "the covered Buy has no rectangle to press";
    EXPECT_EQ(std::ranges::count(GetList(result, -1, "buttons"), "Buy"), 1) << "the popup is back once Settings closes";
}

/// The share of a shot's pixels that show the face of a coin, and where they lie, with y counted from the top. Those
/// already of that colour in the plain frame before are left out.
struct Coins {
    int count = 0;
    double x = 0;
    double y = 0;
};

Engine::PixelBuffer ReadShot(const std::filesystem::path& file) {
    const std::string bytes = Base::ReadFile(file);
    return Engine::DecodeImage(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

Coins FindCoins(const Engine::PixelBuffer& shot, const Engine::PixelBuffer& plain) {
    const auto isCoin = [](Engine::Rgba8 pixel) {
        return std::abs(pixel.r - 0xff) < 14 && std::abs(pixel.g - 0xd8) < 14 && std::abs(pixel.b - 0x64) < 14;
    };
    Coins coins;
    for (int y = 0; y < shot.GetHeight(); ++y) {
        for (int x = 0; x < shot.GetWidth(); ++x) {
            if (!isCoin(shot.GetPixel(x, y)) || isCoin(plain.GetPixel(x, y))) continue;
            ++coins.count;
            coins.x += x;
            coins.y += shot.GetHeight() - 1 - y;
        }
    }
    if (coins.count > 0) {
        coins.x /= coins.count;
        coins.y /= coins.count;
    }
    return coins;
}

/// A purchase that the camp cannot pay for shows its buy button greyed, and a press on it neither buys nor rings the
/// till; once the money is there, the button is green again and buys with a ring.
TEST(Camp, ABuyThatCannotBePaidForIsRefusedQuietly) {
    const TemporaryFolder folder;
    const std::filesystem::path poor = folder.GetPath() / "poor.png", rich = folder.GetPath() / "rich.png";
    const DriveResult result = Drive(fmt::format(R"(
        ready
        visit Area_Recruit_01
        rect Buy
        press Buy
        state
        shot {}
        set DebugMoney 100
        wait 0.1
        shot {}
        press Buy
        state)",
                                                 poor.string(), rich.string()));
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
    EXPECT_THAT(GetList(result, 4, "sounds"), Not(Contains("Sounds/purchase")));
    EXPECT_EQ(result.Get(4, "buildings").Find("Area_Recruit_01")->Find("level")->AsInteger(), 0);
    EXPECT_THAT(GetList(result, -1, "sounds"), Contains("Sounds/purchase"));
    EXPECT_EQ(result.Get(-1, "buildings").Find("Area_Recruit_01")->Find("level")->AsInteger(), 1);

    // Left of the icon, on the button's face; a shot's rows count from the bottom.
    const int x = static_cast<int>(result.Get(2, "x").AsReal() + 12);
    const int y = static_cast<int>(result.Get(2, "y").AsReal() + result.Get(2, "h").AsReal() / 2);
    const auto isGreen = [&](const std::filesystem::path& file) {
        const Engine::PixelBuffer shot = ReadShot(file);
        const Engine::Rgba8 pixel = shot.GetPixel(x, shot.GetHeight() - 1 - y);
        return pixel.g > pixel.r + 60 && pixel.g > pixel.b + 60;
    };
    EXPECT_FALSE(isGreen(poor));
    EXPECT_TRUE(isGreen(rich));
}

/// When a recruit pays, coins spring up where they stand and fly to the money counter at the top of the screen.
TEST(Camp, CoinsFlyFromWhoeverPaysToTheCounter) {
    const TemporaryFolder folder;
    std::string script = fmt::format("wait 20\nshot {}\nwait 5\n", (folder.GetPath() / "plain.png").string());
    constexpr int Shots = 30;
    for (int i = 0; i < Shots; ++i) {
        script += fmt::format("wait 0.2\nshot {}\n", (folder.GetPath() / fmt::format("{}.png", i)).string());
    }
    const DriveResult result = Drive(script + "state");
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
    ASSERT_GT(result.Get(-1, "currency").AsReal(), 0) << "nobody has paid yet";

    const Engine::PixelBuffer plain = ReadShot(folder.GetPath() / "plain.png");
    std::vector<Coins> shots;
    shots.reserve(Shots);
    for (int i = 0; i < Shots; ++i)
        shots.push_back(FindCoins(ReadShot(folder.GetPath() / fmt::format("{}.png", i)), plain));
    // Three coins of about 40 pixels across make some thousands of pixels; the first shot that shows them has them
    // low, where the recruit is, and a few frames on they are nearer the counter, which is at (270, 64).
    const auto first = std::ranges::find_if(shots, [](const Coins& coins) { return coins.count > 300; });
    ASSERT_NE(first, shots.end()) << "no coins flew";
    const auto distance = [](const Coins& coins) { return std::hypot(coins.x - 270, coins.y - 64); };
    const double start = distance(*first);
    EXPECT_GT(start, 300);
    const bool nearer = std::any_of(first + 1, std::min(first + 5, shots.end()), [&](const Coins& coins) {
        return coins.count > 300 && distance(coins) < start - 100;
    });
    EXPECT_TRUE(nearer) << "from " << start;
}

/// Closing a popup turns the view back out over a while, and the camera ignores a pan asked for meanwhile; a visit
/// waits for the view to rest, so that it taps the building it went to and not what the camera was still passing.
TEST(Camp, AVisitRightAfterAPopupHasClosedOpensThatBuildingsPopup) {
    const DriveResult result = Drive(R"(
        ready
        set DebugMoney 1e15
        visit Area_Recruit_01
        press Buy
        press Buy
        press Buy
        press Buy
        press Close
        visit Area_Recruit_02
        press Close
        visit Area_Recruit_04
        state)");
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
    EXPECT_THAT(GetList(result, -1, "buttons"), UnorderedElementsAre("Buy", "Close", "Settings"));
    EXPECT_EQ(result.Get(-1, "buildings").Find("Area_Recruit_01")->Find("price")->Dump(), "null");
}

/// The counter is the last text drawn, above the pay that rises over the characters.
/// Buses bring recruits, who queue at the gate and train, and each who finishes at a station pays. Once the kitchen
/// is bought, workers drive in, work their shift and drive home, all without an error.
TEST(Camp, RecruitsArriveByBusAndPayForTheirTraining) {
    const DriveResult result = Drive("wait 45\nstate\nwait 60\nstate");
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
    const auto money = [&result](int index) { return std::stod(GetList(result, index, "texts").back()); };
    EXPECT_GT(money(1), 0);
    // The hint of the first screen has gone by then.
    EXPECT_THAT(GetList(result, 1, "texts"), testing::Not(Contains("Tap a building!")));
    EXPECT_GT(money(3), money(1));

    const DriveResult workers = Drive(R"(
        wait 3
        set DebugMoney 1000
        tap 205 285
        wait 1.5
        press Buy
        wait 1
        state
        wait 120
        state)");
    ASSERT_EQ(workers.status, 0) << workers.errorOutput;
    EXPECT_EQ(std::stod(GetList(workers, 6, "texts").back()), 1000 - 400);  // the kitchen costs 400
    EXPECT_EQ(workers.Get(-1, "errors").AsInteger(), 0);
}

/// Each kind of station earns once its building is bought: runners who roam the track, riflemen who take up a rifle,
/// washers that rattle while they run, and the gun crew of three, who wait for each other in their queue and are paid
/// together. Each is measured against the camp without it over the same four minutes.
TEST(Camp, EveryKindOfStationPaysOnceItsBuildingIsBought) {
    const auto earned = [](const std::string& area) {
        const std::string buy = area.empty() ? "" : fmt::format("visit {}\npress Buy\nwait 1\n", area);
        const DriveResult result = Drive("wait 3\nset DebugMoney 100000\n" + buy + "state\nwait 240\nstate");
        EXPECT_EQ(result.status, 0) << result.errorOutput;
        EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0) << area;
        return result.Get(-1, "currency").AsReal() - result.Get(-3, "currency").AsReal();
    };
    const double without = earned("");
    const struct {
        const char* area;
        double atLeast;  // a few products of the building
    } cases[] = {{"Area_Recruit_02", 3 * 8},
                 {"Area_Recruit_04", 3 * 55},
                 {"Area_Worker_02", 3 * 34},
                 {"Area_Recruit_06", 2 * 3 * 150}};
    for (const auto& [area, atLeast] : cases) {
        SCOPED_TRACE(area);
        EXPECT_GE(earned(area) - without, atLeast);
    }
}

/// The gun on the cannon range fires in time with its loader's clip, and each shell lands downrange with a thud; the
/// camp without the range never makes that sound.
TEST(Camp, ShellsBurstOnTheCannonRange) {
    const auto thuds = [](const std::string& buy) {
        std::string script = "wait 3\nset DebugMoney 100000\n" + buy + "wait 60\n";
        constexpr int samples = 40;
        for (int i = 0; i < samples; ++i) script += "wait 0.2\nstate\n";
        const DriveResult result = Drive(script);
        EXPECT_EQ(result.status, 0) << result.errorOutput;
        EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
        int heard = 0;
        for (int i = 1; i <= samples; ++i) {
            const std::vector<std::string> sounds = GetList(result, 1 - 2 * i, "sounds");
            if (std::ranges::find(sounds, "Sounds/boom") != sounds.end()) ++heard;
        }
        return heard;
    };
    EXPECT_GT(thuds("visit Area_Recruit_06\npress Buy\nwait 1\n"), 0);
    EXPECT_EQ(thuds(""), 0);
}

/// Once the passing-out ground is bought, recruits graduate there after their training, and every fourth sends a
/// tank round the course; it pays the ground's product once and parks in the tank park, which keeps it.
TEST(Camp, GraduatesSendATankRoundTheCourseThatPaysOnceAndParks) {
    const DriveResult result = Drive(R"(
        wait 3
        set DebugMoney 1000000
        visit Area_Recruit_Graduation
        press Buy
        wait 1
        state
        wait 150
        state
        wait 30
        state)");
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.Get(-1, "errors").AsInteger(), 0);
    const Base::Json* graduation = result.Get(5, "buildings").Find("Area_Recruit_Graduation");
    ASSERT_NE(graduation, nullptr);
    EXPECT_TRUE(graduation->Find("unlocked")->AsBool());
    EXPECT_EQ(result.Get(5, "tanks").AsInteger(), 0);
    EXPECT_GE(result.Get(7, "parkedTanks").AsInteger(), 1);
    // The parked tanks stay in their three bays, a newcomer beyond them is soon gone, and each paid its 300 on the
    // course.
    const std::int64_t tanks = result.Get(-1, "tanks").AsInteger();
    EXPECT_GE(result.Get(-1, "parkedTanks").AsInteger(), result.Get(7, "parkedTanks").AsInteger());
    EXPECT_LE(result.Get(-1, "parkedTanks").AsInteger(), 3);
    EXPECT_LE(tanks - result.Get(-1, "parkedTanks").AsInteger(), 1);
    EXPECT_GE(result.Get(-1, "currency").AsReal() - result.Get(5, "currency").AsReal(), 300.0 * tanks);
}

}  // namespace
}  // namespace Testing
