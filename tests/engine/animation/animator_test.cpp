/*
 * Runs animators, clip players and tweens on a small figure inside the engine fixture. The
 * constructor registers two helper types and stores a clip and a controller as content; LoadFigure
 * then builds the object, and each test sets parameters, advances time and reads the result from
 * transforms or from the Listener. Advance drives one animator by an exact time, while Step runs
 * whole engine frames. Events, state entries and posed fields all end up in the Listener, so one
 * list shows their order.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/tween.h"
#include "support/engine/engine_test.h"

namespace Engine {
namespace {

using Base::Vec3;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Listener : public Component {
public:
    // Clips reach this component by name only: the track "Listener.level.x" needs the field, and
    // the events need the methods, so renaming one here breaks the content below.
    static void Describe(Base::TypeBuilder<Listener>& type) {
        type.Extends<Component>()
            .Field("level", &Listener::level)
            .Method("Hear", [](Listener& self, const std::string& text) { self.heard.push_back(text); })
            .Method("Hide", [](Listener& self) { self.GetGameObject().SetActive(false); });
    }

    Base::Vec2 level{0.0f};
    std::vector<std::string> heard;
};

// The Work state attaches this by its registered name. It writes to the same list as the events,
// which shows that entering comes before them.
class Announce : public StateBehaviour {
public:
    static void Describe(Base::TypeBuilder<Announce>& type) { type.Extends<StateBehaviour>(); }
    void OnStateEnter(Animator& animator) override { animator.GetComponent<Listener>()->heard.push_back("entered"); }
};

class AnimationTest : public Testing::EngineTest {
protected:
    AnimationTest() {
        Base::GetTypes().Add<Listener>("Listener").Add<Announce>("Announce");
        // One second long and looping: z rises by 10 per second, with "left" at each start and
        // "right" at each middle.
        AddContent("march", R"({"type": "AnimationClip", "loop": true,
            "tracks": {"Leg:position.z": [[0, 0], [1, 10]]}, "events": [[0, "Hear", "left"], [0.5, "Hear", "right"]]})");
        // Walk follows its parameter both ways and takes a second to fade out. Work can start from
        // any state and has an unconditional way back to Idle, taken once its clip is over. The
        // pace parameter multiplies the speed of Walk and starts at 1.
        AddContent("soldier", R"({"type": "AnimatorController",
            "parameters": {"Walk": "bool", "Work": "trigger", "pace": "float = 1", "rank": "int = 3"},
            "states": {
                "Idle": {},
                "Walk": {"clip": "march", "speedParameter": "pace"},
                "Work": {"behaviours": [{"type": "Announce"}], "clip": {
                    "tracks": {"Leg:offset.y": [[0, 0], [1, 4]], "Foot:active": false, "Listener.level.x": [[0, 0], [1, 8]]},
                    "events": [[1, "Hear", "done"]]}}},
            "transitions": [
                {"from": "Idle", "to": "Walk", "when": "Walk"},
                {"from": "Walk", "to": "Idle", "when": "!Walk", "fade": 1},
                {"from": "*", "to": "Work", "when": "Work"},
                {"from": "Work", "to": "Idle"}]})");
    }

    // The argument is a JSON fragment, a quoted component name with its value, placed after the
    // Listener. Foot has no position of its own, so it rests exactly where Leg does, at (1, 2, 0).
    void LoadFigure(const std::string& component) {
        figure = LoadObject(R"({"name": "Figure", "components": {"Listener": {}, )" + component + R"(},
            "children": [{"name": "Hips", "children": [
                {"name": "Leg", "position": [1, 2, 0], "children": [{"name": "Foot"}]}]}]})");
        listener = figure->GetComponent<Listener>();
    }

    Animator& LoadSoldier() {
        LoadFigure(R"("Animator": {"controller": "@soldier"})");
        return *figure->GetComponent<Animator>();
    }

    // Reading Foot instead of Leg also proves that a pose reaches the children of the bone it
    // moves.
    Vec3 FootPosition() const { return Find("Foot")->GetTransform().GetPosition(); }

    Handle<GameObject> figure;
    Handle<Listener> listener;
};

TEST_F(AnimationTest, AnimatorPosesBonesAndFadesBackToRest) {
    Animator& animator = LoadSoldier();
    animator.SetBool("Walk", true);
    // Walk is entered first and then receives the whole 2.25 seconds. The clip is a quarter into
    // its third round, so z is 2.5, while normalizedTime keeps counting the rounds.
    animator.Advance(2.25f);
    EXPECT_EQ(animator.GetCurrentState().name, "Walk");
    EXPECT_EQ(animator.GetCurrentState().normalizedTime, 2.25f);
    EXPECT_EQ(FootPosition(), Vec3(1, 2, 2.5f));

    animator.SetBool("Walk", false);
    // Walk runs on while it fades: at 2.75 its z is 7.5, and half way through the fade that is
    // mixed evenly with the resting 0.
    animator.Advance(0.5f);
    EXPECT_EQ(FootPosition(), Vec3(1, 2, 7.5f / 2));
    animator.Advance(0.5f);
    EXPECT_EQ(FootPosition(), Vec3(1, 2, 0));
}

TEST_F(AnimationTest, ABoneWrittenByCodeIsNotOverwrittenByThePoseThatWasWaiting) {
    Animator& animator = LoadSoldier();
    animator.SetBool("Walk", true);
    animator.Advance(0.5f);
    // The pose from the line above, with z at 5, has not been read yet. The write must win over
    // it, or the next read would show 5.
    animator.GetBone("Leg")->GetTransform().SetLocalPosition({7, 7, 7});
    EXPECT_EQ(FootPosition(), Vec3(7, 7, 7));
    animator.Advance(0.25f);
    animator.Advance(0.5f);
    // At 1.25 seconds the track gives z = 2.5. The clip has no track for x and y, so they keep the
    // written 7.
    EXPECT_EQ(FootPosition(), Vec3(7, 7, 2.5f));
}

TEST_F(AnimationTest, EventsComeOnceEachInOrderHoweverTimeIsCut) {
    Animator& animator = LoadSoldier();
    animator.SetBool("Walk", true);
    // The steps add up to 2.25 seconds, which covers the starts at 0, 1 and 2 and the middles at
    // 0.5 and 1.5. The second step of zero length must not repeat the first "left", and the step
    // of 1.25 has to deliver several events in turn.
    for (float seconds : {0.0f, 0.0f, 0.5f, 0.25f, 1.25f, 0.25f}) animator.Advance(seconds);
    EXPECT_THAT(listener->heard, ElementsAre("left", "right", "left", "right", "left"));
}

TEST_F(AnimationTest, PlayJumpsToATimeAndSkipsTheEventsBeforeIt) {
    Animator& animator = LoadSoldier();
    // Without this the condition "!Walk" would lead straight back to Idle.
    animator.SetBool("Walk", true);
    animator.SetSpeed(0.5f);
    // At half speed one second moves Walk from 3.25 to 3.75. That passes the "right" at 3.5, while
    // the "left" at 3 lies before the starting point.
    animator.Play("Walk", 3.25f);
    animator.Advance(1);
    EXPECT_EQ(FootPosition().z, 7.5f);
    EXPECT_THAT(listener->heard, ElementsAre("right"));
}

TEST_F(AnimationTest, AStateDrivesFieldsAndFlagsShowsItsEndAndPutsThemBack) {
    Animator& animator = LoadSoldier();
    animator.SetTrigger("Work");
    Step();
    // Only x has a track, so a y written by code in the middle of the clip must be kept, both now
    // and when the state ends.
    listener->level.y = 5;
    // The state has to show its final pose for a frame before the transition to Idle is taken.
    ASSERT_TRUE(StepUntil([&] { return animator.GetCurrentState().normalizedTime >= 1; }));
    EXPECT_EQ(animator.GetCurrentState().name, "Work");
    EXPECT_EQ(listener->level, Base::Vec2(8, 5));
    // An offset track adds to the resting position: y is 2 + 4.
    EXPECT_EQ(FootPosition(), Vec3(1, 6, 0));
    EXPECT_FALSE(Find("Foot")->IsActiveSelf());

    Step();
    // Leaving the state restores the driven x to its earlier 0 and switches Foot on again.
    EXPECT_EQ(listener->level, Base::Vec2(0, 5));
    EXPECT_TRUE(Find("Foot")->IsActiveSelf());
    EXPECT_THAT(listener->heard, ElementsAre("entered", "done"));
}

// Time is kept as a share of the clip. At pace 2 the first 0.125 seconds reach 0.25 of the
// one-second clip; the next 0.25 seconds add 0.5 seconds of a two-second clip, another 0.25. At
// 0.5 the new track gives y = 50, and z returns to rest because nothing drives it any more.
TEST_F(AnimationTest, AnOverrideSwapsClipsAndKeepsStateAndParameters) {
    AddContent("hopper", R"({"type": "AnimatorOverrideController", "base": "soldier",
        "clips": {"Walk": {"tracks": {"Leg:position.y": [[0, 0], [2, 100]]}}}})");
    Animator& animator = LoadSoldier();
    animator.SetBool("Walk", true);
    animator.SetFloat("pace", 2);
    animator.Advance(0.125f);
    animator.SetController(GetResources().Load<AnimatorController>("hopper"));
    animator.Advance(0.25f);
    EXPECT_EQ(animator.GetCurrentState().normalizedTime, 0.5f);
    EXPECT_EQ(FootPosition(), Vec3(1, 50, 0));
}

TEST_F(AnimationTest, SwitchingOffResetsUnlessTheStateIsKept) {
    Animator& animator = LoadSoldier();
    for (bool keep : {false, true}) {
        animator.SetKeepStateOnDisable(keep);
        animator.SetBool("Walk", true);
        Step();
        figure->SetActive(false);
        // Set while the figure is off: without keeping, switching on again also clears this. With
        // keeping, the trigger is still waiting, since no step has run to use it.
        animator.SetTrigger("Work");
        figure->SetActive(true);
        EXPECT_EQ(animator.GetCurrentState().name, keep ? "Walk" : "Idle");
        EXPECT_EQ(animator.GetBool("Walk"), keep);
        EXPECT_EQ(animator.IsTriggerSet("Work"), keep);
    }
}

// Names are case-sensitive, and a setter for the wrong type changes nothing: rank is an int, and
// Walk is a bool and no trigger. Had either Walk call taken effect, the step would have left Idle.
TEST_F(AnimationTest, UnknownNamesWrongTypesAndNoControllerAreHarmless) {
    Animator& animator = LoadSoldier();
    animator.SetBool("walk", true);
    animator.SetFloat("rank", 9);
    animator.SetTrigger("Walk");
    animator.Play("Nowhere");
    Step();
    EXPECT_EQ(animator.GetCurrentState().name, "Idle");
    EXPECT_EQ(animator.GetInteger("rank"), 3);
    EXPECT_EQ(animator.GetParameters()[2].name, "pace");

    animator.SetController(nullptr);
    animator.SetBool("Walk", true);
    Step();
    EXPECT_FALSE(animator.GetBool("Walk"));
}

// Both events fall within the single Advance, so the second one must be dropped after the first
// has switched the figure off.
TEST_F(AnimationTest, AnEventThatSwitchesTheObjectOffEndsTheStep) {
    LoadFigure(R"("Animator": {"controller": {"states": {"Leave": {"clip": {
        "events": [[0.5, "Hide"], [0.6, "Hear", "late"]]}}}}})");
    figure->GetComponent<Animator>()->Advance(1);
    EXPECT_FALSE(figure->IsActiveSelf());
    EXPECT_THAT(listener->heard, IsEmpty());
}

TEST_F(AnimationTest, ClipPlayerPlaysToTheEndAndAgainWhenSwitchedOn) {
    LoadFigure(
        R"("ClipPlayer": {"speed": 2, "clip": {"tracks": {"scale": [[0, 0], [1, 3]]}, "events": [[1, "Hear", "end"]]}})");
    const Handle<ClipPlayer> player = figure->GetComponent<ClipPlayer>();
    // At speed 2 the one-second clip lasts half a second, so it is still playing after 0.4 and
    // over after 0.6.
    StepSeconds(0.4);
    EXPECT_TRUE(player->IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(figure->GetTransform().GetLocalScale(), Vec3(3));
    EXPECT_THAT(listener->heard, ElementsAre("end"));

    figure->SetActive(false);
    figure->SetActive(true);
    Step();
    // Switching on starts the clip afresh. One frame of 1/60 second at speed 2 covers 1/30 of the
    // way to 3, which is 0.1.
    EXPECT_NEAR(figure->GetTransform().GetLocalScale().x, 0.1f, 1e-4f);
    player->Rewind();
    // Sample applies the rewound pose at once, with no frame in between.
    player->Sample();
    EXPECT_EQ(figure->GetTransform().GetLocalScale(), Vec3(0));
}

TEST_F(AnimationTest, ClipPlayerSamplesByNameWithoutPlaying) {
    LoadFigure(R"("ClipPlayer": {})");
    const Handle<ClipPlayer> player = figure->GetComponent<ClipPlayer>();
    player->AddClip(GetResources().Load<AnimationClip>("march"), "step");
    EXPECT_FALSE(player->Play("other"));
    // Although the clip loops, sampling it exactly at its length shows the end, 10, and not the
    // start. It fires no events, and the following step does not move the pose.
    player->Sample("step", 1);
    Step();
    EXPECT_EQ(FootPosition().z, 10);
    EXPECT_THAT(listener->heard, IsEmpty());
}

TEST_F(AnimationTest, AMissingTargetOrReceiverIsReportedAndTheRestPlays) {
    LoadFigure(
        R"("ClipPlayer": {"clip": {"tracks": {"Tail:scale": 2, "Leg:position.z": 4}, "events": [[0, "Bark"]]}})");
    // Three frames, but each problem is reported only once.
    Step(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Tail:scale"), HasSubstr("Bark")));
    EXPECT_EQ(FootPosition().z, 4);
}

TEST_F(AnimationTest, BrokenFilesNameThemselvesAndTheMistake) {
    // Both beginnings leave their braces open, and each case supplies the rest. The controller one
    // stops inside a transition that starts from A.
    const std::string clip = R"({"type": "AnimationClip", )";
    const std::string controller =
        R"({"type": "AnimatorController", "parameters": {"n": "int"}, "states": {"A": {}}, "transitions": [{"from": "A", )";
    const std::pair<std::string, std::string> cases[] = {
        {clip + R"("tracks": {"Leg:turn": 1}})", "Leg:turn"},
        {clip + R"("tracks": {"Listener.volume": 1}})", "Listener.volume"},
        {clip + R"("tracks": {"position": [[0, 1]]}})", "3 number"},
        {clip + R"("tracks": {"rotation.w": 1}})", "no such axis"},
        {clip + R"("tracks": {"scale": [[1, 0], [1, 1]]}})", "not later"},
        {clip + R"("tracks": {"scale": [[0, 0, "Wobble"]]}})", "Wobble"},
        {clip + R"("length": 1, "events": [[2, "Hear"]]})", "length"},
        {clip + R"("events": [[2]]})", "an event is"},
        {controller + R"("to": "B"}]})", "unknown state \"B\""},
        {controller + R"("to": "A", "when": "m > 1"}]})", "unknown parameter \"m\""},
        {controller + R"("to": "A", "when": "n"}]})", "needs a comparison"},
        {controller + R"("to": "A", "when": "n == 1.5"}]})", "not an integer"},
        {controller + R"("to": "A", "if": "n"}]})", "\"if\""},
        {R"({"type": "AnimatorController", "states": {}})", "at least one"},
        {R"({"type": "AnimatorController", "states": {"A": "nowhere"}})", "nowhere"},
        {R"({"type": "AnimatorOverrideController", "base": "soldier", "clips": {"Run": "march"}})", "Run"},
    };
    int number = 0;
    for (const auto& [json, mistake] : cases) {
        const std::string path = "broken" + std::to_string(number++);
        AddContent(path, json);
        // The message must name the file as well as the mistake, so every case gets its own path.
        EXPECT_THAT([&] { GetResources().Load<Asset>(path); },
                    testing::ThrowsMessage<Base::ContentError>(testing::AllOf(HasSubstr(path), HasSubstr(mistake))));
    }
}

TEST_F(AnimationTest, ATweenEasesToExactlyItsEnd) {
    const Handle<Listener> owner = Create<Listener>();
    Transform& transform = owner->GetTransform();
    transform.SetLocalPosition({2, 5, 0});
    const RoutineHandle tween = owner->StartRoutine(TweenLocalX(&transform, 10, 1));
    // Half the time covers three quarters of the way, 2 + 0.75 * 8 = 8, where an even pace would
    // be at 6. The 31 further frames take the total one past the 60 of the tween.
    Step(30);
    EXPECT_NEAR(transform.GetLocalPosition().x, 8, 0.01f);
    Step(31);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(transform.GetLocalPosition(), Vec3(10, 5, 0));
}

}  // namespace
}  // namespace Engine
