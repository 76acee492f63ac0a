/*
 * Feeds touches, keys and text into Input's queue and checks what each frame then shows. Gestures
 * queue whole sequences of such events, and PlayOut steps the input until the queue is empty,
 * writing one string per frame. The strings show which events share a frame and which have to wait
 * for the next.
 */
#include "engine/core/machine/input.h"

#include <gmock/gmock.h>

#include "base/errors.h"
#include "engine/core/machine/gestures.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class InputTest : public testing::Test {
protected:
    /// The touches of each frame, until nothing is queued: "id phase x (delta x)".
    std::vector<std::string> PlayOut() {
        std::vector<std::string> frames;
        // Steps at least once, so an empty queue still yields one frame; that is how a resting
        // finger shows as Stationary.
        do {
            input.Step(Phase::Input);
            std::string& frame = frames.emplace_back();
            for (const Touch& touch : input.GetTouches()) {
                frame += fmt::format("{}{} {} {} ({})", frame.empty() ? "" : ", ", touch.fingerId,
                                     Base::NameOf(touch.phase), touch.position.x, touch.deltaPosition.x);
            }
        } while (input.HasQueuedEvents());
        return frames;
    }

    void Queue(int finger, TouchPhase phase, float x) { input.QueueTouch(finger, phase, {x, 0}); }

    Input input;
};

TEST_F(InputTest, EveryPhaseOfQuickTouchesGetsAFrameAndMovesAddUp) {
    Queue(0, TouchPhase::Began, 10);
    Queue(0, TouchPhase::Moved, 13);
    Queue(0, TouchPhase::Moved, 17);
    Queue(0, TouchPhase::Ended, 18);
    Queue(0, TouchPhase::Began, 50);

    // The moves to 13 and 17 share a frame, with a delta of 17 - 10 = 7. A change of phase waits
    // for a frame of its own.
    EXPECT_THAT(PlayOut(), ElementsAre("0 Began 10 (0)", "0 Moved 17 (7)", "0 Ended 18 (1)", "0 Began 50 (0)"));
    EXPECT_THAT(PlayOut(), ElementsAre("0 Stationary 50 (0)"));
    EXPECT_THROW(input.GetTouch(1), Base::ArgumentOutOfRangeError);
}

TEST_F(InputTest, DropsEventsThatMakeNoSense) {
    // Finger 3 never began, and finger 0 begins twice, so only the first Began at 5 is left.
    Queue(3, TouchPhase::Moved, 1);
    Queue(3, TouchPhase::Ended, 1);
    Queue(0, TouchPhase::Began, 5);
    Queue(0, TouchPhase::Began, 9);

    EXPECT_THAT(PlayOut(), ElementsAre("0 Began 5 (0)"));
}

TEST_F(InputTest, GesturesTakeAFrameForEachStep) {
    Gestures::QueueDrag(input, {0, 0}, {20, 0}, 2);
    EXPECT_THAT(PlayOut(), ElementsAre("0 Began 0 (0)", "0 Moved 10 (10)", "0 Moved 20 (10)", "0 Ended 20 (0)"));

    // Around the centre at 100, a spread of 20 puts the fingers at 90 and 110, and a spread of 60
    // at 70 and 130.
    Gestures::QueuePinch(input, {100, 0}, 20, 60, 1);
    EXPECT_THAT(PlayOut(), ElementsAre("0 Began 90 (0), 1 Began 110 (0)", "0 Moved 70 (-20), 1 Moved 130 (20)",
                                       "0 Cancelled 70 (0), 1 Cancelled 130 (0)"));
    EXPECT_FALSE(input.GetTouch(0).pressesControls);
    // The first finger of a pinch must not come through as a mouse click.
    EXPECT_FALSE(input.WasKeyReleased(Key::PrimaryMouseButton));
}

TEST_F(InputTest, AKeyStrokeAndATapAreDownForOneFrameAndUpInTheNext) {
    for (const Key key : {Key::Escape, Key::PrimaryMouseButton}) {
        key == Key::Escape ? Gestures::QueueKeyStroke(input, key) : Gestures::QueueTap(input, {4, 5});
        const auto step = [&] {
            input.Step(Phase::Input);
            return std::array{input.WasKeyPressed(key), input.IsKeyHeld(key), input.WasKeyReleased(key)};
        };
        EXPECT_THAT(step(), ElementsAre(true, true, false));
        EXPECT_THAT(step(), ElementsAre(false, false, true));
        EXPECT_THAT(step(), ElementsAre(false, false, false));
    }
    // The mouse stays where the tap was, even after the release.
    EXPECT_EQ(input.GetMousePosition(), Base::Vec2(4, 5));
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    input.QueueText("a");
    input.QueueText("é");
    PlayOut();
    // Both pieces must arrive in the same frame, as a second frame would have cleared the first.
    EXPECT_EQ(input.GetTypedText(), "aé");
    PlayOut();
    EXPECT_EQ(input.GetTypedText(), "");
}

}  // namespace
}  // namespace Engine
