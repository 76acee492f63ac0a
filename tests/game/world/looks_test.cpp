/*
 * Checks how characters get their looks and moves: the lookup in the catalogue, outfits put on at
 * mount points, and an animator that copies a leader's. Lookups are compared by the outfits they
 * return, so two answers match only if they lead to the same entry. The outfit and animation
 * checks step frame by frame, since both take effect over frames.
 */
#include "game/world/characters/looks.h"

#include "engine/animation/animator.h"
#include "game/world/characters/animation_helpers.h"
#include "world_fixture.h"

namespace Game {
namespace {

class LooksTest : public Testing::WorldTest {
protected:
    template <class T>
    static Engine::Handle<T> Load(const std::string& path) {
        return Engine::GetResources().Load<T>(path);
    }
};

TEST_F(LooksTest, TheCatalogueClampsWhenAskedToAndOtherwiseGivesTheErrorCharacter) {
    const auto catalogue = Load<CharacterAppearanceData>("looks/catalogue");
    ASSERT_EQ(catalogue->GetCharacterCount(), 4);
    // An index outside the catalogue, asked for without clamping, gives the error character. Its
    // outfits are kept here to recognise it by below.
    const auto error = catalogue->GetCharacter(-1, false).outfits;
    ASSERT_TRUE(error);
    const auto entry = [&](int index) { return catalogue->GetCharacter(index, false).outfits; };

    struct Case {
        int index;
        bool clamp;
        int expected;  // -1 for the error character
    };
    // With 4 entries the valid indexes are 0 to 3. Clamped, 9 becomes 3 and -2 becomes 0;
    // unclamped, 4 is the first index past the end and already gives the error character.
    for (const Case& asked : {Case{9, true, 3}, Case{-2, true, 0}, Case{2, true, 2}, Case{9, false, -1},
                              Case{4, false, -1}, Case{1, false, 1}}) {
        const auto expected = asked.expected < 0 ? error : entry(asked.expected);
        EXPECT_TRUE(catalogue->GetCharacter(asked.index, asked.clamp).outfits == expected)
            << asked.index << (asked.clamp ? " clamped" : "");
    }
    EXPECT_TRUE(catalogue->GetCharacter(CharacterType::Female_01) == entry(2));
    // A type without an entry falls back to the error character too, rather than to the nearest
    // entry.
    EXPECT_TRUE(catalogue->GetCharacter(CharacterType::Female_04) == error);
}

TEST_F(LooksTest, AnOutfitReplacesWhatIsWornAtItsMountPoints) {
    const auto wardrobe = Load<CharacterOutfits>("looks/wardrobe");
    // The other outfits count from 0, so the third is at index 2. The wardrobe has no fourth, and
    // asking for it gives an empty handle, not an error.
    EXPECT_TRUE(wardrobe->GetOutfit(OutfitType::Third) == wardrobe->otherOutfits[2]);
    EXPECT_FALSE(wardrobe->GetOutfit(OutfitType::Fourth));

    const auto recruit = Spawn("recruit", {0, 0, 0});
    recruit->SetOutfits(wardrobe);
    const auto head = recruit->GetMountPoint(AccessoryLocation::Head);
    ASSERT_TRUE(head);
    // What is taken off goes at the end of the frame.
    const auto worn = [&] {
        std::vector<std::string> names;
        for (const auto& child : head->GetChildren()) names.push_back(child->GetName());
        return names;
    };

    recruit->SetDefaultOutfit();
    Step();
    EXPECT_THAT(worn(), testing::ElementsAre("Hat"));
    // The hat has to go as the helmet comes: the list must hold one name, not both.
    recruit->SetOutfit(OutfitType::Third);
    Step();
    EXPECT_THAT(worn(), testing::ElementsAre("Helmet"));
    recruit->SetOutfit(OutfitType::Secondary);
    Step();
    EXPECT_THAT(worn(), testing::ElementsAre("Helmet"));
    recruit->ClearEquipment();
    Step();
    EXPECT_THAT(worn(), testing::IsEmpty());
}

TEST_F(LooksTest, AFollowerPlaysTheLeadersMoveAndChangesAFrameAfterIt) {
    const auto leader = LoadObject(R"({ "name": "Drill", "from": "looks/drill" })")->GetComponent<AnimationLeader>();
    const auto recruit = Spawn("recruit", {0, 0, 0});
    const auto leading = leader->GetAnimator();
    const auto following = recruit->GetComponent<Engine::Animator>();
    const auto state = [](const Engine::Handle<Engine::Animator>& animator) {
        return std::string(animator->GetCurrentState().name);
    };

    ASSERT_TRUE(StepUntil([&] { return state(leading) == "B"; }));
    // Takes the leader some way into B, so that a follower that began B from its start would show
    // a different time.
    Step(10);
    recruit->FollowLeader(leader);
    // Checked without a step: following takes over both the state and the place within it at once.
    EXPECT_EQ(state(following), "B");
    EXPECT_NEAR(following->GetCurrentState().normalizedTime, leading->GetCurrentState().normalizedTime, 0.01f);

    // Stops in the very frame in which the leader changes. The follower is still in B then and
    // changes one step later, so code that needs the two in step must allow for that frame.
    ASSERT_TRUE(StepUntil([&] { return state(leading) == "C"; }));
    EXPECT_EQ(state(following), "B");
    Step();
    EXPECT_EQ(state(following), "C");
    ASSERT_TRUE(StepUntil([&] { return state(leading) == "A"; }));
}

}  // namespace
}  // namespace Game
