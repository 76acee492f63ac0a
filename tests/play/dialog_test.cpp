/*
 * Runs the game on a small content folder of its own and reads the buttons and texts that it
 * reports, to check how a dialog covers, closes, scrolls and repeats. Each test sends one script,
 * and every command in it gives one answer, so the indexes below count commands from 0. Adding or
 * removing a command shifts the indexes after it.
 */
#include <gmock/gmock.h>

#include "support/app/program.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The taps and drags below are in pixels of the default size, where x 270 is the middle.
DriveResult DriveDialog(const std::string& script, const std::string& size = "540x960") {
    return Drive(script, {"--content", GetSourceFolder() / "tests/content/dialog", "--size", size});
}

// Keeps the reported order, which ElementsAre compares too; index -1 is the last answer.
std::vector<std::string> GetList(const DriveResult& result, int index, std::string_view field) {
    std::vector<std::string> list;
    for (const Base::Json& item : result.Get(index, field).AsArray()) list.push_back(item.AsString());
    return list;
}

TEST(Dialog, ItCoversThePopupInTheWorldUntilItIsClosedAtAnySize) {
    for (const char* size : {"540x960", "1080x1920", "1280x720"}) {
        SCOPED_TRACE(size);
        const DriveResult result = DriveDialog("wait 0.1\nstate\npress Close\nstate\npress Buy\nstate", size);
        ASSERT_EQ(result.status, 0) << result.errorOutput;
        // An exact match: the popup's Buy is covered and must not be listed, nor may rows out of
        // view.
        EXPECT_THAT(GetList(result, 1, "buttons"), ElementsAre("Close", "Row4", "Row3", "Row2", "Row1"));
        EXPECT_THAT(GetList(result, 1, "texts"), Contains(HasSubstr("Every recruit who finishes pays $12.5")));
        EXPECT_THAT(GetList(result, 3, "buttons"), ElementsAre("Buy"));
        EXPECT_THAT(GetList(result, 3, "texts"), ElementsAre("Rifle Range", "Level 3", " 1.25K"));
        EXPECT_EQ(GetList(result, 5, "buttons"), GetList(result, 1, "buttons"));
    }
}

TEST(Dialog, TapsOnTheShadeDoNothingAndTapsOnButtonsPressThem) {
    const DriveResult result = DriveDialog(R"(
        wait 0.1
        tap 270 900
        state
        tap 270 757
        state
        tap 270 449
        state)");
    ASSERT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_THAT(GetList(result, 2, "buttons"), Contains("Close"));
    EXPECT_THAT(GetList(result, 4, "buttons"), ElementsAre("Buy"));
    EXPECT_THAT(GetList(result, 6, "buttons"), Contains("Close"));
}

TEST(Dialog, ARowCanBePressedOnlyOnceItIsDraggedIntoView) {
    const DriveResult result = DriveDialog(R"(
        wait 0.1
        press Row7
        drag 270 660 270 300 0.3
        wait 2
        press Row7
        state)");
    // The refused press does not end the script, so the same press can follow the drag.
    EXPECT_THAT(result.Get(1, "error").AsString(), HasSubstr("No button 'Row7'"));
    EXPECT_THAT(GetList(result, -1, "buttons"), ElementsAre("Close", "Row7", "Row6", "Row5", "Row4"));
    EXPECT_THAT(GetList(result, -1, "texts"), Not(Contains("Push-ups")));
}

TEST(Dialog, EqualScriptsGiveEqualAnswers) {
    const std::string script = "wait 0.1\ndrag 270 660 270 300 0.3\ntap 270 757\nstate\npress Buy\nwait 1.5\nstate";
    const DriveResult first = DriveDialog(script), second = DriveDialog(script);
    ASSERT_EQ(first.status, 0) << first.errorOutput;
    EXPECT_EQ(first.answers, second.answers);
}

}  // namespace
}  // namespace Testing
