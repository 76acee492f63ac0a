/*
 * Checks how a track of timed keys, read from JSON, is evaluated between, on and outside its keys.
 * Numbers, colours and flags all come out as a Vec4.
 */
#include "engine/animation/keyed_track.h"

#include <gtest/gtest.h>

#include "base/json.h"

namespace Engine {
namespace {

KeyedTrack Track(const char* json) {
    return Base::ReadValue<KeyedTrack>(Base::Json::Parse(json));
}

// The ease named by a key shapes the way to that key. "In" has covered a quarter of the 40 at half
// time, giving 30, and "Step" holds 60 until 4 is reached.
TEST(KeyedTrack, EasesTowardsEachKeyAndIsLevelBeyondTheEnds) {
    const KeyedTrack track = Track(R"([[1, 10], [2, 20], [3, 60, "In"], [4, 0, "Step"]])");
    const std::pair<float, float> cases[] = {{0, 10}, {1.5f, 15}, {2, 20}, {2.5f, 30}, {3.99f, 60}, {4, 0}, {9, 0}};
    for (const auto& [time, value] : cases) EXPECT_FLOAT_EQ(track.Evaluate(time).x, value) << time;
}

TEST(KeyedTrack, ReadsConstantsColoursAndFlags) {
    EXPECT_EQ(Track("[1, 2, 3]").Evaluate(5), Base::Vec4(1, 2, 3, 0));
    EXPECT_EQ(Track(R"([[0, "#ff0000"], [1, "#0000ff00"]])").Evaluate(0.5f), Base::Vec4(0.5f, 0, 0.5f, 0.5f));
    // Flags are not blended; the first holds until the next key.
    EXPECT_EQ(Track("[[0, true], [1, false]]").Evaluate(0.9f).x, 1.0f);
}

// The straight slopes on the two sides are 10 and 2/3, so only a shared speed at the key makes
// these small steps equal.
TEST(KeyedTrack, SmoothKeysKeepTheirSpeedThroughAKey) {
    KeyedTrack track = Track("[[0, 0], [1, 10], [4, 12]]");
    track.SetDefaultEase(Ease::Smooth);
    EXPECT_FLOAT_EQ(track.Evaluate(1).x, 10);
    EXPECT_NEAR(10 - track.Evaluate(0.999f).x, track.Evaluate(1.001f).x - 10, 1e-4f);
}

}  // namespace
}  // namespace Engine
