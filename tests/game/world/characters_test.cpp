/*
 * Checks single characters on a plain field: how they are counted, walk, follow paths, show
 * emojis, tire, save and load, and leave by an exit. Characters come from Spawn and other objects
 * from JSON, and most tests let frames pass until a state is reached and then compare positions
 * within a tolerance. The exit tests add exits through AddExit, and whether they do so before or
 * after Spawn matters, because a character with nothing to visit looks for an exit while it is
 * being set up.
 */
#include "engine/animation/animator.h"
#include "engine/camera/spline_path.h"
#include "engine/core/time.h"
#include "framework/data/json/boxed_value.h"
#include "framework/utilities/extensions/tovik_extensions.h"
#include "game/world/vehicles/world_exit_controller.h"
#include "support/base/maths_matchers.h"
#include "world_fixture.h"

namespace Game {
namespace {

using Base::Vec3;

class CharacterTest : public Testing::WorldTest {};

TEST_F(CharacterTest, OnlyThoseThatThePoolHandedOutCountAsVisitors) {
    const auto recruit = Spawn("recruit", {0, 0, 0});
    EXPECT_EQ(Character::GetNumberOfActiveCharacters(), 1);
    EXPECT_THAT(Character::GetAllCharacters(), testing::ElementsAre(recruit));
    EXPECT_TRUE(recruit->GetGameObject().GetParent() == Character::GetCharactersRoot());

    // A figure that only plays its graph is never counted, so its end must not loosen the cap.
    const auto player = LoadObject(R"({ "name": "Drill", "components": { "ActionGraphPlayer": {} } })");
    Engine::Destroy(player);
    Step();
    EXPECT_EQ(Character::GetNumberOfActiveCharacters(), 1);

    Engine::Destroy(&recruit->GetGameObject());
    // A destroyed object goes at the end of the frame, so the count is read after a step.
    Step();
    EXPECT_EQ(Character::GetNumberOfActiveCharacters(), 0);
    EXPECT_THAT(Character::GetAllCharacters(), testing::IsEmpty());

    Character::Shutdown();
    Step();
    EXPECT_FALSE(Engine::GetScenes().FindObject("Characters"));
}

TEST_F(CharacterTest, WalksToItsTargetAndThenTurnsToItsHeading) {
    const auto recruit = Spawn("recruit", {0, 0, 0});
    // It walks along +x, and is to face -z once there.
    recruit->SetDestination(NavigationTarget(Vec3(5, 0, 0), Base::FromEuler(0, 180, 0)));
    EXPECT_FALSE(recruit->IsInPosition());
    // Being in position is about the place alone: the turn to the wanted heading comes afterwards
    // and gets its own six seconds.
    ASSERT_TRUE(StepUntil([&] { return recruit->IsInPosition(); }));
    EXPECT_LE(Base::Distance(recruit->GetTransform().GetPosition(), Vec3(5, 0, 0)), 0.5f);
    StepSeconds(6);
    EXPECT_NEAR(recruit->GetTransform().GetEulerAngles().y, 180, 1);

    const NavigationTarget offTheMesh(Vec3(100, 0, 100), Base::IdentityRotation);
    ASSERT_FALSE(offTheMesh.IsOnNavmesh());
    EXPECT_THAT([&] { recruit->SetDestination(offTheMesh); },
                Testing::ThrowsWith<Base::ArgumentError>("The navigation target is not on the navmesh"));
    // The refused call must leave the old target and the arrived state as they were, so a caller
    // that catches the error has a character that still works.
    EXPECT_THAT(recruit->GetTarget()->GetPosition(), Testing::IsNear(Vec3(5, 0, 0)));
    EXPECT_TRUE(recruit->IsInPosition());
}

TEST_F(CharacterTest, APathIsFollowedToItsEndAndNoDestinationTakesItsPlaceMeanwhile) {
    const auto recruit = Spawn("recruit", {0, 0, 0});
    const auto path = LoadObject(R"({ "name": "Drill Path",
        "components": { "SplinePath": { "waypoints": [[0, 0, 0], [6, 0, 0], [6, 0, 6], [0, 0, 6]] } } })");
    recruit->SetPath(path->GetComponent<Engine::SplinePath>());

    const NavigationTarget elsewhere(Vec3(-8, 0, -8), Base::IdentityRotation);
    StepSeconds(1);
    // On a path a new destination is ignored without an error, unlike the target off the mesh in
    // the test above.
    recruit->SetDestination(elsewhere);
    EXPECT_THAT(recruit->GetTarget()->GetPosition(), testing::Not(Testing::IsNear(elsewhere.GetPosition())));

    // It goes round the corners rather than cutting across to the end.
    bool passedTheFarCorner = false;
    (void)StepUntil(
        [&] {
            passedTheFarCorner |= Base::Distance(recruit->GetTransform().GetPosition(), Vec3(6, 0, 6)) < 1.5f;
            return false;
        },
        30);
    EXPECT_TRUE(passedTheFarCorner);
    EXPECT_LE(Base::Distance(recruit->GetTransform().GetPosition(), Vec3(0, 0, 6)), 1.0f);

    // Once at its end the path is dropped, and destinations count again.
    recruit->SetDestination(elsewhere);
    EXPECT_THAT(recruit->GetTarget()->GetPosition(), Testing::IsNear(elsewhere.GetPosition()));
}

TEST_F(CharacterTest, AWaitingCharacterShowsEmojisInTurnAndHidesEachWithinAThirdOfItsTimeout) {
    // The bubble's Animator has just the two parameters that the character sets, so the test can
    // read from them what would be on show.
    LoadObject(R"({ "name": "Waiting",
        "components": { "Workers": { "queueEmoji": true, "emojiAnimator": "Bubble" } },
        "children": [{ "name": "Bubble", "components": { "Animator": { "controller": {
            "parameters": { "Visible": "bool", "emoji": "int" }, "states": { "Shown": {} } } } } }] })");
    const auto waiting = Find<Character>("Waiting");
    const auto bubble = Find<Engine::Animator>("Bubble");
    ASSERT_TRUE(waiting && bubble);
    for (const std::uint64_t seed : {1u, 7u, 42u}) {
        // The generator is shared, so seeding it here makes the random waits the same in each run;
        // three seeds give three different sequences.
        TovikExtensions::GetGenerator().Seed(seed);
        waiting->HideEmoji();
        // Each one shown is one of the four, and is hidden again before the longest timeout's third has passed.
        int shown = 0;
        double shownSince = 0;
        double longestShown = 0;
        bool wasVisible = false;
        double time = 0;
        while (time < 120) {
            Step();
            const bool visible = bubble->GetBool("Visible");
            if (visible) {
                EXPECT_THAT(bubble->GetInteger("emoji"), testing::AllOf(testing::Ge(1), testing::Le(4)));
                // Counts the change from hidden to visible, not visible frames, and starts the
                // clock for this emoji.
                if (!wasVisible) {
                    ++shown;
                    shownSince = time;
                }
                longestShown = std::max(longestShown, time - shownSince);
            }
            wasVisible = visible;
            time += Engine::Time::GetDeltaTime();
        }
        EXPECT_GT(shown, 3) << "seed " << seed;
        // The longest timeout is 20 seconds, a third of which is about 6.67; the 0.1 allows for
        // looking only once a frame.
        EXPECT_LT(longestShown, 20.0 / 3 + 0.1) << "seed " << seed;
    }
}

TEST_F(CharacterTest, EnergyRunsOutAfterAsManyStepsAsItHasPoints) {
    const auto recruit = Spawn("recruit", {0, 0, 0});
    // A recruit has ten points: nine steps leave one, and the tenth takes it and makes the recruit
    // need sleep.
    for (int step = 0; step < 9; ++step) recruit->DepleteEnergy();
    EXPECT_TRUE(recruit->HasEnergy());
    recruit->DepleteEnergy();
    EXPECT_FALSE(recruit->HasEnergy());
    EXPECT_TRUE(recruit->NeedsToSleep());
    recruit->ReplenishEnergy();
    EXPECT_TRUE(recruit->HasEnergy());
    EXPECT_FALSE(recruit->NeedsToSleep());

    recruit->StartLocalTimer("drill");
    EXPECT_TRUE(recruit->CheckLocalTimer("drill", LocalTimerCheck::Exists, 0));
    EXPECT_TRUE(recruit->CheckLocalTimer("drill", LocalTimerCheck::LessThan, 0.5f));
    EXPECT_FALSE(recruit->CheckLocalTimer("march", LocalTimerCheck::Exists, 0));
    // A timer that was never started fails this check too, so it does not count as one that has
    // run for 0 seconds.
    EXPECT_FALSE(recruit->CheckLocalTimer("march", LocalTimerCheck::LessThan, 0.5f));
}

TEST_F(CharacterTest, SavedPlaceHeadingAndAreasComeBack) {
    const auto saved = Spawn("recruit", {3, 0, 2});
    saved->GetTransform().SetEulerAngles({0, 90, 0});
    // The same area is added twice on purpose: visits are kept as a list with repeats, so two
    // entries must come back and not one.
    saved->AddToAreasVisited(AreaId::Area_Recruit_01);
    saved->AddToAreasVisited(AreaId::Area_Recruit_01);
    SaveData data;
    saved->AddSaveData(data);
    // As the save game stores it.
    Base::WriteContext writing;
    // Writes the data to its stored form and reads it back, so that values which would not survive
    // the save game fail here.
    const auto stored = Base::ReadValue<Quorbit::BoxedValue>(Base::Codec<Quorbit::BoxedValue>::Write(data, writing));
    ASSERT_TRUE(stored.Find<SaveData>());
    data = *stored.Find<SaveData>();

    // Spawned somewhere else, so the saved place can only have come from Load.
    const auto loaded = Spawn("recruit", {-3, 0, -3});
    loaded->Load(data);
    EXPECT_THAT(loaded->GetTransform().GetPosition(), Testing::IsNear(Vec3(3, 0, 2)));
    EXPECT_NEAR(loaded->GetTransform().GetEulerAngles().y, 90, 0.01f);
    EXPECT_EQ(loaded->GetAreasVisited(), Character::Areas(2, AreaId::Area_Recruit_01));
    EXPECT_EQ(loaded->GetAreasToVisit(), Character::Areas());

    SaveData withoutPlace = data;
    // With one coordinate missing the whole place is ignored: z stays at -3 and does not become
    // the saved 2.
    withoutPlace.Remove("XPos");
    loaded->GetTransform().SetPosition({-3, 0, -3});
    loaded->Load(withoutPlace);
    EXPECT_THAT(loaded->GetTransform().GetPosition(), Testing::IsNear(Vec3(-3, 0, -3)));
}

class ExitTest : public Testing::WorldTest {
protected:
    // fields is pasted between the braces of the component as its JSON members. The doubled braces
    // are how fmt writes a single one.
    Engine::Handle<WorldExitController> AddExit(const std::string& name, Vec3 position, const std::string& fields) {
        const auto object = LoadObject(fmt::format(R"({{ "name": "{}", "position": [{}, {}, {}],
            "components": {{ "DemoExitController": {{ {} }} }} }})",
                                                   name, position.x, position.y, position.z, fields));
        const auto exit = object->GetComponent<WorldExitController>();
        // The game manager would set it up; here it only needs to walk its characters in.
        exit->SetEnabled(true);
        // Characters choose among the exits that the controller knows, so one that is merely
        // loaded would not be found.
        controller->AddWorldExitController(*exit);
        return exit;
    }
};

TEST_F(ExitTest, ACharacterLeavesByTheNearestOfTheBestExitsOfItsOwnType) {
    AddExit("Far", {-15, 0, 0}, R"("id": "gate", "priority": 2, "characterTargetType": "Recruit")");
    const auto near = AddExit("Near", {0, 0, 6}, R"("id": "gate", "priority": 2, "characterTargetType": "Recruit")");
    AddExit("Low", {2, 0, 0}, R"("id": "side", "priority": 1, "characterTargetType": "Recruit")");
    AddExit("Anyone", {1, 0, 1}, R"("id": "any", "priority": 5, "characterTargetType": "Both")");
    const auto staff = AddExit("Staff", {-6, 0, 0}, R"("id": "staff", "priority": 9, "characterTargetType": "Worker")");

    // With nothing to visit, set-up already sends it out.
    const auto recruit = Spawn("recruit", {0, 0, 0});
    // Staff is for workers, and Anyone, marked Both, is passed over in spite of its priority of 5.
    // Of the Recruit exits, Far and Near share the best priority of 2, and Near wins at a distance
    // of 6 against 15, although Low is closer still.
    EXPECT_TRUE(recruit->GetCurrentExitController() == near);
    EXPECT_TRUE(near->CanRemove(*recruit));
    EXPECT_FALSE(staff->Add(*recruit));

    ASSERT_TRUE(StepUntil([&] { return recruit->IsSelfDestroying(); }));
    EXPECT_LE(Base::Distance(recruit->GetTransform().GetPosition(), Vec3(0, 0, 6)), 2.1f);
    // Removal follows a moment after the character starts to destroy itself, so the handle and the
    // count are checked a little later.
    StepSeconds(0.2);
    EXPECT_FALSE(recruit);
    EXPECT_EQ(Character::GetNumberOfActiveCharacters(), 0);
}

TEST_F(ExitTest, OneThatCannotComeNearEnoughIsSentBackEachTimeItStops) {
    // Past the edge of the field: the nearest it can get is 5 short.
    AddExit("Cliff", {0, 0, 25}, R"("priority": 1, "characterTargetType": "Recruit")");
    const auto recruit = Spawn("recruit", {0, 0, 0});
    ASSERT_TRUE(recruit->GetCurrentExitController());
    StepSeconds(10);
    // The field ends at z = 20 and the exit is at 25. That gap of 5 is more than the roughly 2 at
    // which the character in the test above was let out.
    EXPECT_LT(Base::Distance(recruit->GetTransform().GetPosition(), Vec3(0, 0, 20)), 1.0f);

    // Leads the character away from the edge; once it has stopped at z = 5 it must set out for the
    // exit again by itself.
    recruit->SetDestination(NavigationTarget(Vec3(0, 0, 5), Base::IdentityRotation));
    ASSERT_TRUE(StepUntil([&] { return recruit->IsInPosition(); }));
    StepSeconds(10);
    EXPECT_LT(Base::Distance(recruit->GetTransform().GetPosition(), Vec3(0, 0, 20)), 1.0f);
    EXPECT_FALSE(recruit->IsSelfDestroying());
}

TEST_F(ExitTest, AnExitChosenByIdMustBeOfTheCharactersType) {
    // Spawned before there are any exits, so set-up cannot have sent the worker to one and the
    // first checks start from none.
    const auto worker = Spawn("worker", {0, 0, 0});
    AddExit("Gate", {0, 0, 6}, R"("id": "gate", "priority": 2, "characterTargetType": "Recruit")");
    const auto staff = AddExit("Staff", {-6, 0, 0}, R"("id": "staff", "characterTargetType": "Worker")");

    worker->ExitWorld("nobody");
    EXPECT_FALSE(worker->GetCurrentExitController());
    // The id exists, but the exit is for recruits, so the worker gets none rather than the wrong
    // one.
    worker->ExitWorld("gate");
    EXPECT_FALSE(worker->GetCurrentExitController());
    // Without an id the exit is picked by type, which leaves Staff although its JSON gives no
    // priority.
    worker->ExitWorld(0, false);
    EXPECT_TRUE(worker->GetCurrentExitController() == staff);
}

}  // namespace
}  // namespace Game
