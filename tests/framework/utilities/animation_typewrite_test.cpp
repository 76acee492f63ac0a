/*
 * Checks a typewriter effect that reveals text one character at a time while it is updated. Reveal
 * feeds a list of time steps to Update and collects the text after each, so the expected lists
 * show exactly which update brings the next character. An update judges the time counted before it
 * and adds its own step afterwards, so the effect of a step shows one update later.
 */
#include "framework/utilities/animation/animation_typewrite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Quorbit {
namespace {

using ::testing::ElementsAre;

/// The text after each of some updates.
std::vector<std::string> Reveal(AnimationTypewrite& typewrite, const std::vector<float>& steps) {
    // The typewriter keeps its state, so a later call goes on where the previous one stopped.
    std::vector<std::string> shown;
    for (const float step : steps) {
        typewrite.Update(step);
        shown.push_back(typewrite.GetText());
    }
    return shown;
}

TEST(AnimationTypewriteTest, RevealsAtMostOneCharacterForEachUpdateOnceThePauseHasPassed) {
    AnimationTypewrite typewrite("Go!", 0.5f);
    EXPECT_THAT(Reveal(typewrite, {0.25f}), ElementsAre("")) << "it waits to be played";
    typewrite.Play();
    // 0, 0.25 and 0.5 have not passed the pause; 0.75 has.
    EXPECT_THAT(Reveal(typewrite, {0.25f, 0.25f, 0.25f, 0.25f, 0.25f, 0.25f}), ElementsAre("", "", "", "G", "G", "Go"));
    // 1.5 has been counted, which is not more than three pauses of 0.5, so the step of 10 shows
    // nothing new. The step of 0 then finds 11.5.
    EXPECT_THAT(Reveal(typewrite, {10, 0}), ElementsAre("Go", "Go!"));
    EXPECT_TRUE(typewrite.IsComplete());
    // Six steps of 0.25, then 10 and 0. The step made before Play is not counted.
    EXPECT_FLOAT_EQ(typewrite.GetTotalDuration(), 11.5f);

    AnimationTypewrite fast("ab", 0.1f);
    fast.Play();
    EXPECT_THAT(Reveal(fast, {10, 10, 10}), ElementsAre("", "a", "ab")) << "one character for each update";
}

TEST(AnimationTypewriteTest, CountsCharactersNotBytes) {
    AnimationTypewrite typewrite("é€", 0.0f);
    typewrite.Play();
    // In UTF-8 the two characters take two and three bytes, and neither may be cut. With no pause
    // the first update still shows nothing, since 0 is not more than 0.
    EXPECT_THAT(Reveal(typewrite, {1, 1, 1}), ElementsAre("", "é", "é€"));
    EXPECT_TRUE(typewrite.IsComplete());
}

TEST(AnimationTypewriteTest, ANegativePauseShowsItAllAtOnceAndTakesNoTime) {
    AnimationTypewrite typewrite("Done", -1.0f);
    EXPECT_EQ(typewrite.GetText(), "Done");
    // Complete from construction on, without Play or an update.
    EXPECT_TRUE(typewrite.IsComplete());
    typewrite.Play();
    typewrite.Update(1);
    EXPECT_EQ(typewrite.GetTotalDuration(), 0.0f);
}

TEST(AnimationTypewriteTest, RestartStartsOverWithTheSameTextOrANewOne) {
    AnimationTypewrite typewrite("ab", 0.5f);
    typewrite.Play();
    Reveal(typewrite, {1, 1, 1});
    EXPECT_EQ(typewrite.GetText(), "ab");

    // After a rewind the first update only counts time.
    typewrite.Restart();
    EXPECT_EQ(typewrite.GetState(), AnimationTypewrite::State::Play);
    // The second update shows a after only 0.25, less than the pause of 0.5, so after a rewind the
    // first character does not wait for a whole pause.
    EXPECT_THAT(Reveal(typewrite, {0.25f, 0.25f, 0.25f}), ElementsAre("", "a", "a"));
    const std::string other = "xyz";
    // Without an argument the text is kept; a pointer to a string replaces it.
    typewrite.Restart(&other);
    EXPECT_EQ(typewrite.GetFullText(), "xyz");
    EXPECT_THAT(Reveal(typewrite, {1, 1}), ElementsAre("", "x"));

    // Rewind also empties the shown text but stops, whereas Restart goes on playing.
    typewrite.Rewind();
    EXPECT_EQ(typewrite.GetState(), AnimationTypewrite::State::Stop);
    EXPECT_EQ(typewrite.GetText(), "");
}

}  // namespace
}  // namespace Quorbit
