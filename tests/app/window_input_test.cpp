/*
 * Feeds hand-made SDL events to the window's input and checks the touches, keys and text that the
 * engine's input then reports. Each event goes to the window first, and a step passes the results
 * on to the input, where the tests read them. The cases cover the mouse as a finger, finger
 * numbering, the wheel as a two-finger pinch, and typing.
 */
#include "app/window_input.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

namespace App {
namespace {

using Engine::TouchPhase;

class WindowInputTest : public testing::Test {
protected:
    // The window measures 500 by 1000 in its own units and 1000 by 2000 in pixels, so mouse
    // positions double.
    WindowInputTest() { window.SetSize({500, 1000}, {1000, 2000}); }

    void Click(Uint32 type, Uint8 button, int x, int y) {
        window.Handle({.button = {.type = type, .button = button, .x = x, .y = y}});
    }
    void Finger(Uint32 type, SDL_FingerID id) {
        window.Handle({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.5f, .y = 0.25f}});
    }
    void Wheel(float notches) { window.Handle({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}}); }
    void Type(SDL_Keycode key) { window.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}); }

    void Step() {
        // The window has to update first, so that the input's step can take in what it queued.
        window.Update(1 / 60.0f);
        input.Step(Engine::Phase::Input);
    }

    /// Steps until the wheel's fingers are gone, and answers by how much they parted.
    float PlayOutPinch() {
        float parted = 0;
        // The limit of 200 frames turns a pinch that never ends into a failure instead of a hang.
        for (int frame = 0; frame < 200; ++frame) {
            Step();
            if (input.GetTouchCount() == 0) return parted;
            const Engine::Touch &left = input.GetTouch(0), &right = input.GetTouch(1);
            EXPECT_FALSE(left.pressesControls || right.pressesControls);
            EXPECT_NE(left.phase, TouchPhase::Ended);
            EXPECT_NEAR(left.deltaPosition.x, -right.deltaPosition.x, 0.01f);
            EXPECT_LT(left.position.x, right.position.x);
            // Counts the change in the gap: a left finger moving by -3 and a right one by 3 add 6.
            // Fingers that close in make the sum negative.
            parted += right.deltaPosition.x - left.deltaPosition.x;
        }
        ADD_FAILURE() << "The pinch never ended";
        return parted;
    }

    Engine::Input input;
    WindowInput window{input};
};

TEST_F(WindowInputTest, TheLeftButtonIsFingerZeroInPixelsFromTheBottom) {
    Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 200);
    Step();

    ASSERT_EQ(input.GetTouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    // From the top, 200 of 1000 units is 400 of 2000 pixels, which leaves 1600 from the bottom;
    // 100 across becomes 200.
    EXPECT_EQ(input.GetTouch(0).position, Base::Vec2(200, 1600));
    EXPECT_FALSE(input.IsKeyHeld(Engine::Key::SecondaryMouseButton));

    window.ReleaseAll();
    Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Cancelled);
}

TEST_F(WindowInputTest, ANewFingerTakesTheLowestFreeId) {
    Finger(SDL_FINGERDOWN, 700);
    Finger(SDL_FINGERDOWN, 800);
    Finger(SDL_FINGERUP, 700);
    // Finger 700 had id 0 and finger 800 has id 1, so lifting 700 frees 0 for this one. The
    // touches stay in order of arrival, so id 1 is listed first.
    Finger(SDL_FINGERDOWN, 900);
    while (input.HasQueuedEvents()) Step();

    ASSERT_EQ(input.GetTouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
    EXPECT_EQ(input.GetTouch(1).position, Base::Vec2(500, 1500));
}

TEST_F(WindowInputTest, TheWheelPinchesInProportionEvenPastWhereTheFingersWouldMeet) {
    Wheel(1);
    const float oneNotch = PlayOutPinch();
    EXPECT_GT(oneNotch, 50);

    Wheel(-12);
    // Twelve notches inwards must close twelve times the distance of one outwards, while the left
    // finger stays left of the right one in each frame.
    EXPECT_NEAR(PlayOutPinch(), -12 * oneNotch, 12);
}

TEST_F(WindowInputTest, AClickEndsTheWheelsPinchAndStillCounts) {
    Wheel(3);
    Step();
    Click(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10);
    // With the button down, a further turn of the wheel must not add fingers to the click's single
    // touch.
    Wheel(3);
    while (input.HasQueuedEvents()) Step();

    ASSERT_EQ(input.GetTouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(input.GetTouch(0).pressesControls);
}

TEST_F(WindowInputTest, OnlyEscapeGetsThroughUnlessTextIsBeingTaken) {
    const auto typeAll = [this] {
        for (SDL_Keycode key : {SDLK_t, SDLK_ESCAPE, SDLK_BACKSPACE}) Type(key);
        window.Handle({.text = {.type = SDL_TEXTINPUT, .text = {'t'}}});
        Step();
    };
    typeAll();
    EXPECT_TRUE(input.WasKeyPressed(Engine::Key::Escape));
    EXPECT_EQ(input.GetTypedText(), "");

    input.SetTextEntryActive(true);
    typeAll();
    // Backspace arrives as a character ahead of the text event's letter, while the T key itself is
    // still not reported as held.
    EXPECT_EQ(input.GetTypedText(), "\bt");
    EXPECT_FALSE(input.IsKeyHeld(Engine::Key::T));
}

}  // namespace
}  // namespace App
