/*
 * Dresses characters from the real content folder and checks by name what then hangs at their
 * mount points. The fixture registers the types, adds the folder and loads a field and a camp, in
 * that order; Spawn makes a character for that camp, and Worn lets a frame pass and lists a mount
 * point's children. The tests walk the look catalogues and the prop list, so a missing model,
 * mount point or outfit in the data shows up as a failure with its catalogue, index or prop name.
 */
#include "engine/core/content_files.h"
#include "engine/core/resources.h"
#include "game/world/characters/looks.h"
#include "support/base/paths.h"
#include "world_fixture.h"

namespace Game {
namespace {

/// The camp's own recruits and workers, from content/, dressed in every look of their catalogues and handed every
/// prop that the graphs may ask for.
class CampLooksTest : public Testing::EngineTest {
protected:
    CampLooksTest() {
        RegisterWorldTypes(Base::GetTypes());
        Engine::GetContentFiles().AddFolder(Testing::GetSourceFolder() / "content");
        LoadObjects(R"([
            { "name": "Field", "components": { "NavMeshSurface": {}, "NavMeshGround": { "size": [40, 40] } } },
            { "name": "Camp", "components": { "BuildingsController": { "propData": "@Characters/props" } } } ])");
        controller = Find<BuildingsController>("Camp");
    }

    // templateName must name an object in the content that carries a Character, which the spawner
    // then uses as its prefab.
    Engine::Handle<Character> Spawn(const std::string& templateName) {
        const auto prefab = Engine::GetResources().Load<Engine::GameObject>(templateName)->GetComponent<Character>();
        return CharacterSpawner::Spawn(prefab, *controller, CharacterSpawner::Arrival());
    }

    /// The names of what hangs at a mount point, after the end of the frame.
    std::vector<std::string> Worn(const Character& character, AccessoryLocation location) {
        // Without this frame, items that were just taken off could still be listed beside the new
        // ones.
        Step();
        std::vector<std::string> names;
        const auto mount = character.GetMountPoint(location);
        // A made-up name keeps a missing mount point apart from an empty one, and the failed match
        // prints it.
        if (!mount) return {"no mount point"};
        for (const auto& child : mount->GetChildren()) names.push_back(child->GetName());
        return names;
    }

    Engine::Handle<BuildingsController> controller;
};

TEST_F(CampLooksTest, EveryLookDressesItsFigureWithWhatItWearsAtMountPointsThatExist) {
    const struct {
        const char* figure;
        const char* catalogue;
    } kinds[] = {{"Characters/cadet", "Characters/recruit_looks"}, {"Characters/staffer", "Characters/worker_looks"}};
    for (const auto& [figure, catalogue] : kinds) {
        const auto looks = Engine::GetResources().Load<CharacterAppearanceData>(catalogue);
        ASSERT_TRUE(looks) << catalogue;
        for (int index = 0; index < looks->GetCharacterCount(); ++index) {
            SCOPED_TRACE(fmt::format("{} {}", catalogue, index));
            const auto outfits = looks->GetCharacter(index, false).outfits;
            const auto character = Spawn(figure);
            character->SetOutfits(outfits);
            character->SetErrorOutfit(looks->GetErrorOutfit());
            for (const auto type : {OutfitType::Default, OutfitType::Secondary, OutfitType::Third}) {
                const auto outfit = outfits->GetOutfit(type);
                // A look may lack a kind of outfit; the next test is the one that demands two of
                // them of recruits.
                if (!outfit) continue;
                ASSERT_TRUE(outfit->skin && outfit->skin->model) << Base::NameOf(type);
                // Cleared first, so that nothing from the outfit type before is left at a mount
                // point that this one uses.
                character->ClearEquipment();
                character->SetOutfit(type);
                // ElementsAre with a single name wants exactly one child, so two accessories of an
                // outfit that share a location fail as well.
                for (const Accessory& accessory : outfit->accesories) {
                    EXPECT_THAT(Worn(*character, accessory.location),
                                testing::ElementsAre(accessory.accessory->GetName()))
                        << Base::NameOf(type);
                }
            }
        }
    }
}

/// A recruit gets both of its changes of clothes, so that a graph may ask for either.
TEST_F(CampLooksTest, EveryRecruitHasATrainingKitAndADressUniform) {
    const auto looks = Engine::GetResources().Load<CharacterAppearanceData>("Characters/recruit_looks");
    for (int index = 0; index < looks->GetCharacterCount(); ++index) {
        const auto outfits = looks->GetCharacter(index, false).outfits;
        EXPECT_TRUE(outfits->GetOutfit(OutfitType::Secondary)) << index;
        EXPECT_TRUE(outfits->GetOutfit(OutfitType::Third)) << index;
    }
}

/// Each prop lands in the hand that the catalogue names, and takes the place of what that hand held.
TEST_F(CampLooksTest, EveryPropGoesToItsHand) {
    const auto props = Engine::GetResources().Load<Props>("Characters/props");
    ASSERT_TRUE(props);
    const auto worker = Spawn("Characters/staffer");
    for (const char* type : {"rifle", "book", "shell", "ladle", "wrench", "basket", "toolbox", "clipboard"}) {
        SCOPED_TRACE(type);
        const Prop* prop = props->GetProp(type);
        ASSERT_TRUE(prop && prop->accessories);
        worker->ClearEquipment();
        // The ladle goes in first to give the next prop something to replace. For "ladle" itself
        // this equips the same prop twice, which must still leave one.
        worker->EquipProp("ladle");
        worker->EquipProp(type);
        for (const Accessory& accessory : prop->accessories->accessories) {
            EXPECT_THAT(Worn(*worker, accessory.location), testing::ElementsAre(accessory.accessory->GetName()));
        }
    }
}

}  // namespace
}  // namespace Game
