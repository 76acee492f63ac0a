/*
 * Plays activities of one building through their whole course: participants engage, the activity
 * starts once they are in position, a timer runs, each participant is paid for and released, and
 * the activity reopens. A stub participant replaces walking and graphs, so the timing depends on
 * the activity, its building and the controller alone. Each test boots a camp with its own
 * activities, engages participants by hand and then steps frames. Pausing, speed-ups, lost
 * participants, saving, resetting and equipment are checked on the same setup.
 */
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/data/json/boxed_value.h"
#include "game/world/activities/activity.h"
#include "game/world/activities/animation_activities.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "support/game/game_test.h"

namespace Testing {
namespace {

using Game::Activity;
using testing::ElementsAre;
using testing::HasSubstr;

/// Someone who stands where it is sent at once and, like the first node of a graph, starts the timer.
class TestParticipant : public Game::Character {
public:
    // Counts as arrived wherever it stands, so an activity can start without any walking.
    bool IsInPosition() const override { return true; }
    void StartActivity(Activity& activity) override {
        ++started;
        activity.StartActivityTimer();
    }
    void FinishedActivity(Game::Building&, Activity&) override { ++finished; }

    int started = 0;
    int finished = 0;

protected:
    // The frame methods are emptied so that the character's own behaviour does not run and only
    // the activity drives the participant.
    void Awake() override {}
    void Update() override {}
    void OnDestroy() override {}
};

/// One built building, whose activities the tests add to its unlocked tree.
class ActivitiesTest : public GameTest {
protected:
    ActivitiesTest() {
        Base::GetTypes().Add<TestParticipant>("TestParticipant");
        AddContentFolder("world");
        SetRows("Data/balance", R"(
            "MetaDataStorageIdleWorld": [{ "id": "camp" }],
            "MetaDataStorageIdleAreasList": [{ "areaId": "Area_Recruit_01" }])");
    }

    // The given JSON array becomes the children of "Station", whose name therefore leads the
    // activities' keys, as in "Station_Mat". Doubled braces are literal ones for the formatter.
    void BootCamp(const std::string& activitiesJson) {
        SetWorld(fmt::format(R"([
            {{ "name": "Camp", "components": {{ "BuildingsController": {{}} }},
               "children": [{{ "name": "Recruits", "components": {{ "BuildingGroup": {{}} }}, "children": [
                 {{ "name": "Drill", "from": "Camp/building",
                    "components": {{ "Building": {{ "overrideUnlockedAtStart": true }} }},
                    "overrides": {{ "Unlocked": {{ "children": [{{ "name": "Station", "children": {} }}] }} }} }} ] }}] }} ])",
                             activitiesJson));
        Boot();
    }

    static Game::BuildingsController& GetController() { return *GetGame().GetBuildingsController(); }
    Activity& GetActivity(std::string_view name) const { return *Find<Activity>(name); }

    /// A participant of the fixture's template. All of them share one name.
    TestParticipant& AddParticipant(Engine::Handle<Engine::GameObject> parent = {}) {
        const auto object = LoadObject(R"({ "from": "Camp/participant" })");
        if (parent) object->SetParent(parent);
        return *object->GetComponent<TestParticipant>();
    }

    /// Steps until the participant has finished, and answers how long that took.
    double TimeUntilFinished(const TestParticipant& participant, double limit = 30) {
        // Engine time is measured, not steps. At the limit the expectation fails but a value is
        // still returned, since ASSERT_TRUE cannot be used in a function that returns one.
        const double start = Engine::Time::GetTime();
        EXPECT_TRUE(StepUntil([&] { return participant.finished > 0; }, limit));
        return Engine::Time::GetTime() - start;
    }
};

TEST_F(ActivitiesTest, AnActivityClosesWhenFullOrWhenNobodyElseIsComing) {
    struct Case {
        const char* graphs;
        bool requiresAll;
        bool busyAfterFirst;
    };
    // The number of entries in actionGraphs is the number of seats. With two seats, one
    // participant leaves the bench open if all are required and closes it if not; with a single
    // seat the bench is full at once.
    for (const Case& each :
         {Case{"[null, null]", true, false}, {"[null, null]", false, true}, {"[null]", true, true}}) {
        SCOPED_TRACE(each.graphs);
        // A bool is formatted as true or false, which is valid JSON as it stands.
        BootCamp(fmt::format(R"([{{ "name": "Bench", "components": {{ "Activity": {{
            "actionGraphs": {}, "RequiresAllCharacters": {} }} }} }}])",
                             each.graphs, each.requiresAll));
        Activity& bench = GetActivity("Bench");
        bench.CharacterEngaged(AddParticipant());
        EXPECT_EQ(bench.IsBusy(), each.busyAfterFirst);
        QuitToNewRun();
    }
}

TEST_F(ActivitiesTest, ParticipantsOfOneTemplateTakeTheirOwnSpots) {
    BootCamp(R"([{ "name": "Bench", "position": [5, 0, 5],
        "components": { "Activity": { "actionGraphs": [null, null], "startPoint": "." } } },
      { "name": "Mat", "position": [-5, 0, 5], "components": { "Activity": { "actionGraphs": [null], "startPoint": "." } } }])");
    Activity& bench = GetActivity("Bench");
    TestParticipant& first = AddParticipant();
    TestParticipant& second = AddParticipant();
    // The shared name is the point here: if participants were told apart by name, the second would
    // be given the first one's spot and index.
    ASSERT_EQ(first.GetName(), second.GetName());

    EXPECT_EQ(bench.CharacterEngaged(first).GetPosition(), Find("Spot 1")->GetTransform().GetPosition());
    EXPECT_EQ(bench.CharacterEngaged(second).GetPosition(), Find("Spot 2")->GetTransform().GetPosition());
    EXPECT_EQ(bench.GetCharacterIndex(first), 0);
    EXPECT_EQ(bench.GetCharacterIndex(second), 1);
    EXPECT_EQ(bench.GetCharacterIndex(AddParticipant()), -1);
    EXPECT_TRUE(bench.IsBusy());

    // A lone participant goes to the activity's own point.
    EXPECT_EQ(GetActivity("Mat").CharacterEngaged(AddParticipant()).GetPosition(), Base::Vec3(-5, 0, 5));
}

TEST_F(ActivitiesTest, TheBuildingSetsTheDurationAndSpeedUpsShortenIt) {
    struct Case {
        float speed;
        float buff;
        std::optional<float> overrideDuration;
        double seconds;
    };
    // The building's 10 s replace the activity's own 20. The two speed-ups add their extra parts
    // instead of multiplying: 10 / (1.5 + 1.5 - 1) = 5 and 10 / (1.5 + 2 - 1) = 4. An override is
    // taken as it is, so 8 s stay 8 even at double speed.
    for (const Case& each : {Case{1, 1, {}, 10}, {1.5f, 1.5f, {}, 5}, {1.5f, 2, {}, 4}, {2, 1, 8, 8}}) {
        SCOPED_TRACE(testing::Message() << each.speed << " and " << each.buff);
        BootCamp(
            R"([{ "name": "Mat", "components": { "Activity": { "actionGraphs": [null], "activityDuration": 20 } } }])");
        GetController().SetSpeedupMultiplier(each.speed);
        GetController().SetSpeedupBuffMultiplier(each.buff);
        if (each.overrideDuration) Find<Game::Building>("Drill")->SetActivityDurationOverride(*each.overrideDuration);
        TestParticipant& participant = AddParticipant();
        GetActivity("Mat").CharacterEngaged(participant);

        EXPECT_NEAR(TimeUntilFinished(participant), each.seconds, 0.1);
        EXPECT_EQ(participant.started, 1);
        QuitToNewRun();
    }
}

TEST_F(ActivitiesTest, EveryParticipantPaysOnceAndTheActivityReopensLater) {
    BootCamp(R"([{ "name": "Bench", "components": { "Activity": { "actionGraphs": [null, null, null] } } }])");
    Activity& bench = GetActivity("Bench");
    const Game::Building& drill = *Find<Game::Building>("Drill");
    std::vector<TestParticipant*> participants;
    for (int count = 0; count < 3; ++count) {
        participants.push_back(&AddParticipant());
        bench.CharacterEngaged(*participants.back());
    }
    // Declared before the connection so that it outlives it: the handler holds a reference to it,
    // and locals are destroyed in reverse order.
    std::vector<Engine::Object*> paidFor;
    const Base::Connection payments =
        GetGame().ProductHasProcessed.Connect([&](int count, double value, Engine::Handle<Engine::Object> reference) {
            EXPECT_EQ(count, 1);
            EXPECT_EQ(value, 5);
            paidFor.push_back(reference.Get());
        });

    // All three seats are taken and everyone is in position, so a single step is enough to start.
    Step();
    EXPECT_TRUE(bench.IsStarted());
    EXPECT_EQ(drill.GetActiveActivities(), 1);
    // Only the first participant is waited for; the others must have finished in that same step
    // for the checks below to hold.
    TimeUntilFinished(*participants.front());
    // Payments come in the order of engaging, with the participant itself as the reference. Three
    // of them at 5 each make the 15 below.
    EXPECT_THAT(paidFor, ElementsAre(participants[0], participants[1], participants[2]));
    EXPECT_EQ(GetGame().GetCurrency(), 15);
    for (const TestParticipant* participant : participants) EXPECT_EQ(participant->finished, 1);
    EXPECT_EQ(drill.GetActiveActivities(), 0);

    // Still closed for three seconds, so that the participants can leave.
    StepSeconds(2.9);
    // 2.9 s fall just short of the delay, and the further 0.2 s pass it at 3.1.
    EXPECT_TRUE(bench.IsBusy());
    StepSeconds(0.2);
    EXPECT_FALSE(bench.IsBusy());
    EXPECT_TRUE(bench.GetCurrentCharacters().empty());
    EXPECT_EQ(paidFor.size(), 3U);
}

TEST_F(ActivitiesTest, APausedActivityNeitherStartsNorRuns) {
    BootCamp(R"([{ "name": "Mat", "components": { "Activity": { "actionGraphs": [null] } } }])");
    Activity& mat = GetActivity("Mat");
    TestParticipant& participant = AddParticipant();
    mat.CharacterEngaged(participant);
    GetController().PauseTraining(true);
    StepSeconds(1);
    EXPECT_FALSE(mat.IsStarted());
    GetController().PauseTraining(false);
    Step();
    EXPECT_TRUE(mat.IsStarted());
    GetController().PauseTraining(true);
    // 12 s are longer than the 10 s run, so a timer that ignored the pause would have finished.
    // The full 10 s are still due once the pause ends.
    StepSeconds(12);
    EXPECT_EQ(participant.finished, 0);
    EXPECT_EQ(mat.GetCurrentTime(), 0);
    GetController().PauseTraining(false);
    EXPECT_NEAR(TimeUntilFinished(participant), 10, 0.1);
}

TEST_F(ActivitiesTest, AnActivityThatLosesEveryoneReopensAtOnce) {
    BootCamp(R"([{ "name": "Bench", "components": { "Activity": { "actionGraphs": [null, null] } } }])");
    Activity& bench = GetActivity("Bench");
    TestParticipant& first = AddParticipant();
    TestParticipant& second = AddParticipant();
    bench.CharacterEngaged(first);
    bench.CharacterEngaged(second);
    Engine::Destroy(&first.GetGameObject());
    Step(2);
    EXPECT_EQ(bench.GetCurrentCharacters().size(), 1U);
    Engine::Destroy(&second.GetGameObject());
    Step(2);
    // No delay applies here, unlike after a regular end, where the activity stays closed for three
    // seconds.
    EXPECT_FALSE(bench.IsBusy());
    EXPECT_TRUE(bench.GetCurrentCharacters().empty());
}

TEST_F(ActivitiesTest, ResettingDestroysTheCharactersBelow) {
    BootCamp(R"([{ "name": "Mat", "components": { "Activity": { "actionGraphs": [null] } } }])");
    Activity& mat = GetActivity("Mat");
    // The participant has to hang below the activity, because the reset destroys the characters it
    // finds there.
    TestParticipant& participant = AddParticipant(&mat.GetGameObject());
    mat.CharacterEngaged(participant);
    Find<Game::Building>("Drill")->ResetQueuesAndActivities();
    Step();
    // Find throws for a name that is not in the scene, which is how the character's absence is
    // shown. The participant reference is dead by now and must not be used.
    EXPECT_THROW(Find("Recruit"), Base::KeyNotFoundError);
    EXPECT_FALSE(mat.IsBusy());
    EXPECT_FALSE(mat.IsEnabled());
}

TEST_F(ActivitiesTest, TheBuildingStoresItsStartedActivitiesAndForgetsThemOnReset) {
    BootCamp(R"([{ "name": "Mat", "components": { "Activity": { "actionGraphs": [null] } } },
                 { "name": "Bench", "components": { "Activity": { "actionGraphs": [null] } } }])");
    GetActivity("Mat").CharacterEngaged(AddParticipant());
    Step();
    const Game::Building& drill = *Find<Game::Building>("Drill");
    drill.Save();

    const auto data = GetSave().GetDictionary<Quorbit::BoxedValue>("BuildingData_0_Area_Recruit_01");
    const auto* activities = data.Find("Activities")->Find<Quorbit::BoxedValue::Map>();
    ASSERT_TRUE(activities);
    // The bench was never engaged and so never started, which is why only the mat appears.
    EXPECT_THAT(activities->GetKeys(), ElementsAre("Station_Mat"));
    EXPECT_TRUE(data.Find("Queues")->Find<Quorbit::BoxedValue::Map>());

    drill.Reset();
    EXPECT_FALSE(GetSave().HasKey("BuildingData_0_Area_Recruit_01"));
}

TEST_F(ActivitiesTest, NamesAndNamedObjects) {
    // The custom delimiter is needed because the name's closing bracket is followed by a quote,
    // and that pair would end a plain raw string.
    BootCamp(R"json([{ "name": "Station_02 (1)", "components": { "Activity": { "actionGraphs": [null],
        "gameObjects": [{ "id": "flag", "gameObject": "Flag" }] } }, "children": [{ "name": "Flag" }] },
      { "name": "Bench", "components": { "Activity": { "actionGraphs": [null] } } }])json");
    const Activity& station = GetActivity("Station_02 (1)");
    // The icon name drops the number and the bracketed suffix, so similar stations share one; the
    // key below keeps the full name and stays distinct.
    EXPECT_EQ(station.GetIconName(), "Station");
    EXPECT_EQ(GetActivity("Bench").GetIconName(), "Bench");
    EXPECT_EQ(station.GetActivityIDKey(), "Station_Station_02 (1)");
    EXPECT_EQ(station.GetGameObjectById("flag"), Find("Flag"));
    EXPECT_THAT([&] { station.GetGameObjectById("drum"); },
                ThrowsMessage<Base::KeyNotFoundError>(HasSubstr("has no reference to the 'drum' game object")));
}

TEST_F(ActivitiesTest, ATriggeredActivityEquipsEveryoneAndPlacesTheFirst) {
    BootCamp(R"([{ "name": "Range", "position": [3, 0, 4], "components": { "AnimationTriggerActivity": {
        "actionGraphs": [null, null], "animationTrigger": "drill",
        "equipment": [{ "itemPrefab": "@Camp/item", "parentTransform": "Hand" }] } } }])");
    Activity& range = GetActivity("Range");
    TestParticipant& first = AddParticipant();
    TestParticipant& second = AddParticipant();
    // The second participant stands well away from the activity, so the position checks below can
    // tell that only the first one is placed.
    second.GetTransform().SetPosition(Base::Vec3(-2, 0, 0));
    range.CharacterEngaged(first);
    range.CharacterEngaged(second);
    Step();

    ASSERT_TRUE(range.IsStarted());
    for (TestParticipant* participant : {&first, &second}) {
        EXPECT_TRUE(participant->GetGameObject().FindChild("Body/Hand/Rifle"));
    }
    EXPECT_EQ(first.GetTransform().GetPosition(), Base::Vec3(3, 0, 4));
    EXPECT_EQ(second.GetTransform().GetPosition(), Base::Vec3(-2, 0, 0));

    // Ended by hand before its time, the activity takes the equipment back but pays nothing,
    // against 5 per participant after a full run.
    range.EndActivity({}, false);
    Step();
    EXPECT_FALSE(first.GetGameObject().FindChild("Body/Hand/Rifle"));
    EXPECT_FALSE(second.GetGameObject().FindChild("Body/Hand/Rifle"));
    EXPECT_EQ(GetGame().GetCurrency(), 0);
}

}  // namespace
}  // namespace Testing
