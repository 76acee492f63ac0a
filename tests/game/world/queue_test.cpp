/*
 * Checks a waiting line: who may join, when the head may leave and where its slots lie. Characters
 * walk to the line, so Enqueue only announces them; joining or being refused comes later, as a
 * signal. The fixture records these signals in lists, and the tests step the world until a list
 * fills. A flag in the fixture decides whether the head may go, which lets a test hold the line
 * full or release it.
 */
#include "game/world/activities/queue.h"

#include "engine/core/transform.h"
#include "game/world/buildings/building.h"
#include "world_fixture.h"

namespace Game {
namespace {

using Base::Vec3;

/// A line from the origin along +z, in front of a hut that lets the head go only when `mayLeave` says so.
class QueueTest : public Testing::WorldTest {
protected:
    // The fields are pasted into the queue's JSON, where the doubled braces are fmt's way to write
    // single ones. "numSpaces": 1 thus ends up as the only field of the Queue component.
    Engine::Handle<Queue> MakeQueue(const std::string& fields, bool withPath = false) {
        const auto object =
            LoadObject(fmt::format(R"({{ "name": "Line", "components": {{ "Queue": {{ {} }} }} }})", fields));
        const auto queue = object->GetComponent<Queue>();
        if (withPath) queue->SetPath();
        queue->SetUp(*hut);
        // Reads the flag anew at each call, so a test can set it long after the queue was made.
        queue->AddWaitDone([this](Queue&, Engine::Handle<Character>&) { return mayLeave; });
        // The parameter hides the member of the same name, so the list has to be reached through
        // this.
        queue->QueueJoined.Connect([this](Queue&, Character& joined) { this->joined.push_back(&joined); }).Detach();
        queue->QueueNotJoined.Connect([this](Queue&, Character& refused) { this->refused.push_back(&refused); })
            .Detach();
        queue->FinishedWaiting.Connect([this](Building&, Queue&, Character& left) { this->left.push_back(&left); })
            .Detach();
        return queue;
    }

    // Made with the fixture, so it is there when MakeQueue hands it to the queue.
    Engine::Handle<Building> hut = Create<Building>("Hut");
    bool mayLeave = false;
    std::vector<Engine::Handle<Character>> joined;
    std::vector<Engine::Handle<Character>> refused;
    std::vector<Engine::Handle<Character>> left;
};

TEST_F(QueueTest, TheHeadWaitsAtLeastASecondAndLeavesOnlyWhenEveryCheckAgrees) {
    const auto queue = MakeQueue(R"("waitTime": 0.5, "numSpaces": 3)");
    // A configured wait of 0.5 is raised to the minimum of 1 second.
    EXPECT_EQ(queue->GetWaitTime(), 1);
    const auto recruit = Spawn("recruit", {0, 0, 12});

    queue->Enqueue(*recruit);
    // A second call for the same character takes no further space: 3 - 1 leaves 2. The space
    // counts as taken while the recruit is still on its way.
    queue->Enqueue(*recruit);
    EXPECT_EQ(queue->GetPotentialSpaces(), 2);
    ASSERT_TRUE(StepUntil([&] { return !joined.empty(); }));
    EXPECT_TRUE(queue->Peek() == recruit);
    ASSERT_TRUE(StepUntil([&] { return recruit->IsInPosition(); }));
    EXPECT_LE(Base::Distance(recruit->GetTransform().GetPosition(), queue->GetPosition(0)), 0.5f);

    // Well past the wait of 1 second, so only the check is still holding the head back.
    StepSeconds(3);
    EXPECT_THAT(left, testing::IsEmpty());
    EXPECT_TRUE(queue->Peek() == recruit);

    mayLeave = true;
    // One step is enough, since the wait is long over; it doesn't start again when the check
    // changes its mind.
    Step();
    EXPECT_THAT(left, testing::ElementsAre(recruit));
    EXPECT_TRUE(queue->IsEmpty());
}

TEST_F(QueueTest, AnArrivalThatFindsTheLineFullIsDroppedAndTold) {
    const auto queue = MakeQueue(R"("numSpaces": 1)");
    const auto first = Spawn("recruit", {0, 0, 4});
    const auto second = Spawn("recruit", {3, 0, 4});
    queue->Enqueue(*first);
    ASSERT_TRUE(StepUntil([&] { return !joined.empty(); }));
    queue->Enqueue(*second);
    // Both count, the one in line and the one on its way, so 1 - 2 gives -1. The number goes below
    // zero instead of stopping there, and returns to 0 once the second is refused.
    EXPECT_EQ(queue->GetPotentialSpaces(), -1);

    ASSERT_TRUE(StepUntil([&] { return !refused.empty(); }));
    EXPECT_THAT(refused, testing::ElementsAre(second));
    EXPECT_THAT(joined, testing::ElementsAre(first));
    EXPECT_EQ(queue->GetPotentialSpaces(), 0);

    // The refused one may try again, once there is room.
    mayLeave = true;
    ASSERT_TRUE(StepUntil([&] { return !left.empty(); }));
    queue->Enqueue(*second);
    ASSERT_TRUE(StepUntil([&] { return joined.size() == 2; }));
}

TEST_F(QueueTest, SlotsRunOnStraightPastTheEndOfAShortPath) {
    // The path that SetPath gives is 2.5 long: the third and fourth slots lie beyond it.
    const auto queue = MakeQueue(R"("numSpaces": 4, "spacing": 1.5)", true);
    // The slots lie at 0, 1.5, 3 and 4.5, so the last two go on in the direction of the path and
    // don't bunch up at its end.
    for (int slot = 0; slot < 4; ++slot) {
        const Vec3 position = queue->GetPosition(slot);
        EXPECT_LT(Base::Distance(position, Vec3(0, 0, 1.5f * static_cast<float>(slot))), 0.02f) << "slot " << slot;
    }
    // The line runs along +z, so a turn of 180 degrees faces the head at the origin.
    EXPECT_NEAR(Base::ToEuler(queue->GetRotation(3)).y, 180, 0.1f);
    EXPECT_THROW(queue->GetPosition(4), Base::ArgumentOutOfRangeError);
    // Nobody is in the line, so even slot 0, whose position is valid, has no character to give.
    EXPECT_THROW(queue->Peek(), Base::ArgumentOutOfRangeError);
    EXPECT_THROW(queue->BringCharacterHere(0), Base::ArgumentOutOfRangeError);
    EXPECT_THROW(queue->BringCharacterHere(4), Base::ArgumentOutOfRangeError);
}

TEST_F(QueueTest, ALineLongerThanTheGroundEndsAtItsEdgeAndTakesWhoeverIsSentToIt) {
    // The field ends 20 m along +z: the slots from 40.5 m on are too far from it to be found on it.
    const auto queue = MakeQueue(R"("numSpaces": 40, "spacing": 1.5)");
    // Slot 12 lies at 18 m, still on the ground, so these slots stay where the spacing puts them.
    for (int slot = 0; slot < 13; ++slot) {
        EXPECT_LT(Base::Distance(queue->GetPosition(slot), Vec3(0, 0, 1.5f * static_cast<float>(slot))), 0.02f)
            << "slot " << slot;
    }
    // Slot 26 would lie at 39 m, 19 past the edge, and is moved back to it. The later slots find
    // no ground at all and share this same place.
    const Vec3 edge = queue->GetPosition(26);
    EXPECT_NEAR(edge.z, 20, 0.5f);
    for (int slot = 27; slot < 40; ++slot) {
        EXPECT_EQ(Base::Distance(queue->GetPosition(slot), edge), 0) << "slot " << slot;
    }
    EXPECT_TRUE(queue->GetLastSlot().IsOnNavmesh());

    // Slots piled up at the edge mustn't spoil the front of the line: the first arrival still gets
    // to slot 0.
    const auto recruit = Spawn("recruit", {0, 0, 4});
    queue->Enqueue(*recruit);
    ASSERT_TRUE(StepUntil([&] { return !joined.empty(); }));
    ASSERT_TRUE(StepUntil([&] { return recruit->IsInPosition(); }));
    EXPECT_LE(Base::Distance(recruit->GetTransform().GetPosition(), queue->GetPosition(0)), 0.5f);
}

}  // namespace
}  // namespace Game
