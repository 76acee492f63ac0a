/*
 * Runs tweens on real objects and reads their progress back from what they change. Load creates an
 * object named "Mover" with a position tween and counts its events, and X reads the eased factor
 * from the object's position, so the tests can compare timing, direction and events for each play
 * mode. The later tests load their own objects to check random starts, rotation, size and colour.
 * Frames are stepped at a fixed length, so values in mid-leg are compared with a tolerance.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/sprite_renderer.h"
#include "framework/utilities/tween/tweens.h"
#include "support/base/maths_matchers.h"
#include "support/framework/framework_test.h"

namespace Game {
namespace {

using Base::Vec3;
using Testing::IsNear;

/// A linear position tween along x from 0 to 1, so that the eased factor is the object's x.
class TweenerTest : public Testing::FrameworkTest {
protected:
    // Totals since the fixture was made or the counts were last reset; a test that loads several
    // tweens has to reset them itself.
    struct Counts {
        int started = 0;
        int loops = 0;
        int turns = 0;
        int finished = 0;
    };

    Engine::Handle<TweenPosition> Load(const std::string& mode, float delay = 0, bool playOnEnable = true) {
        const auto object = LoadObject(fmt::format(
            R"({{ "name": "Mover", "components": {{ "TweenPosition": {{ "playMode": "{}", "delay": {},
                "playOnEnable": {}, "curve": [[0, 0], [1, 1]], "endPosition": [1, 0, 0] }} }} }})",
            mode, delay, playOnEnable ? "true" : "false"));
        auto tween = object->GetComponent<TweenPosition>();
        // The handlers are attached once the object has loaded, so an event raised during loading
        // would not be counted.
        connections.push_back(tween->OnStarted.Connect([this] { ++counts.started; }));
        connections.push_back(tween->OnLoop.Connect([this] { ++counts.loops; }));
        connections.push_back(tween->OnChangeDirection.Connect([this] { ++counts.turns; }));
        connections.push_back(tween->OnFinished.Connect([this] { ++counts.finished; }));
        return tween;
    }

    // Searches by name on each call, so only one "Mover" may exist at a time.
    float X() const { return Find("Mover")->GetTransform().GetPosition().x; }

    Counts counts;
    std::vector<Base::Connection> connections;
};

// With a delay of 0.5 s and a leg of 1 s, the readings at 0.45, 1 and 1.6 s fall before the start,
// half-way and past the end.
TEST_F(TweenerTest, AOnceTweenWaitsForItsDelayThenRisesAndEndsAtOne) {
    const auto tween = Load("Once", 0.5f);
    StepSeconds(0.45);
    EXPECT_EQ(X(), 0);
    StepSeconds(0.55);
    EXPECT_NEAR(X(), 0.5f, 0.05f);
    StepSeconds(0.6);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(tween->GetState(), Tweener::State::Off);
    EXPECT_EQ(counts.finished, 1);
    StepSeconds(1);
    EXPECT_EQ(counts.finished, 1);
}

// PingPongOnce turns at 1 s and finishes at 2 s back at 0, while PingPongLoop turns at 1, 2 and 3
// s. Loop starts over at those times and never finishes.
TEST_F(TweenerTest, EachModeRaisesItsEventsOverThreeAndAHalfLegs) {
    struct Case {
        const char* mode;
        int loops, turns, finished;
        float factor;
    };
    // Legs end at 1, 2 and 3 s; the factor is read half-way through the fourth leg.
    for (const Case& c : {Case{"Once", 0, 0, 1, 1}, Case{"Loop", 3, 0, 0, 0.5f}, Case{"PingPongOnce", 0, 1, 1, 0},
                          Case{"PingPongLoop", 0, 3, 1, 0.5f}}) {
        counts = {};
        Load(c.mode);
        StepSeconds(3.5 + 1.5 * frameSeconds);
        EXPECT_EQ(counts.loops, c.loops) << c.mode;
        EXPECT_EQ(counts.turns, c.turns) << c.mode;
        EXPECT_EQ(counts.finished, c.finished) << c.mode;
        EXPECT_NEAR(X(), c.factor, 0.05f) << c.mode;
        // The step lets the destruction take effect before the next round loads another "Mover";
        // otherwise X could find the old one.
        Engine::Destroy(Find("Mover"));
        connections.clear();
        Step();
    }
}

TEST_F(TweenerTest, AReverseLegOfAOneWayModeEndsAtZeroOrStartsOver) {
    const auto once = Load("Once");
    StepSeconds(0.5);
    // Turned round half-way, the tween needs about 0.5 s to get back to 0, so 1.2 s is ample.
    once->ChangeDirection();
    StepSeconds(1.2);
    EXPECT_EQ(once->GetState(), Tweener::State::Off);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(counts.finished, 1);
    StepSeconds(0.5);
    EXPECT_EQ(counts.finished, 1) << "it finishes once, not every frame";

    once->SetPlayMode(Tweener::PlayMode::Loop);
    once->PlayReverse();
    EXPECT_EQ(counts.started, 1);
    // The reverse loop starts over after 1 and 2 s and is then half-way down. The finished count
    // stays at the 1 of the earlier run.
    StepSeconds(2.5 + 1.5 * frameSeconds);
    EXPECT_EQ(once->GetState(), Tweener::State::Reverse);
    EXPECT_EQ(counts.loops, 2);
    EXPECT_EQ(counts.finished, 1);
    EXPECT_NEAR(X(), 0.5f, 0.05f) << "the factor never falls below 0";
}

TEST_F(TweenerTest, WithoutPlayOnEnableATweenSnapsBackAndWaits) {
    const auto tween = Load("Once", 0, false);
    // Moves the object away from its start, so that the 0 read at the end must come from enabling
    // the tween again.
    tween->SetFactor(0.7f);
    tween->SetEnabled(false);
    tween->SetEnabled(true);
    StepSeconds(1);
    EXPECT_EQ(tween->GetState(), Tweener::State::Off);
    EXPECT_EQ(X(), 0);
}

TEST_F(TweenerTest, ARandomStartBeginsTheFirstLegPartWay) {
    const auto object = LoadObject(R"({ "name": "Mover", "components": { "TweenPosition": {
        "randomStartFactor": true, "duration": 10, "delay": 0.5, "endPosition": [1, 0, 0] } } })");
    const auto tween = object->GetComponent<TweenPosition>();
    StepSeconds(0.5 + 2 * frameSeconds);
    ASSERT_EQ(tween->GetState(), Tweener::State::Forward);
    // Started from 0, a 10 s leg could have gained no more than these few frames by now.
    EXPECT_GT(tween->GetRawFactor(), 3 * frameSeconds / 10) << "more than the frames since the delay";
    EXPECT_LE(tween->GetRawFactor(), 1 + frameSeconds / 10);
}

TEST_F(TweenerTest, RotationsAndSizesFollowTheirFactor) {
    LoadObjects(R"([{ "name": "Wheel", "components": { "TweenRotate": { "endEulers": [0, 360, 0], "duration": 2 } } },
        { "name": "Canvas", "components": { "Canvas": {} }, "children": [{ "name": "Panel", "components": {
            "RectTransform": {}, "TweenSizeDelta": { "startSize": [10, 10], "endSize": [30, 50], "duration": 2 } } }] }])");
    // The angles are blended, not the orientations: 0 and 360 degrees look the same, so a shortest
    // turn would not move the wheel, while half of 360 turns it to face back.
    StepSeconds(1 + frameSeconds / 2);
    // Half-way along an ease-in-out curve, half a turn, and half-way in size.
    EXPECT_THAT(Find("Wheel")->GetTransform().GetForward(), IsNear(Base::Back));
    const auto* panel = dynamic_cast<Engine::RectTransform*>(&Find("Panel")->GetTransform());
    ASSERT_TRUE(panel);
    EXPECT_NEAR(panel->GetSizeDelta().x, 20, 0.3f);
    EXPECT_NEAR(panel->GetSizeDelta().y, 30, 0.5f);
    StepSeconds(1.1);
    EXPECT_THAT(Find("Wheel")->GetTransform().GetForward(), IsNear(Base::Forward));
}

TEST_F(TweenerTest, AColourTweenTintsEveryTargetOnItsObject) {
    LoadObject(R"({ "name": "Lamp", "components": { "Light": {}, "SpriteRenderer": {},
        "TweenColor": { "startColor": [1, 0, 0, 1], "endColor": [0, 0, 1, 0], "duration": 0 } } })");
    // With a duration of 0 the tween must land on the end colour itself, so the comparison is
    // exact.
    Step(2);
    for (const Base::Color colour :
         {Find<Engine::Light>("Lamp")->GetColor(), Find<Engine::SpriteRenderer>("Lamp")->GetColor()}) {
        EXPECT_EQ(colour, (Base::Color{0, 0, 1, 0}));
    }
}

}  // namespace
}  // namespace Game
