#include <algorithm>
#include <unordered_map>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/world/activities/queue.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "support/app/camp_run.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

/// Ten minutes of play each, or five under the address sanitizer, which plays many times slower.
#ifdef __SANITIZE_ADDRESS__
constexpr int Minutes = 5;
#else
constexpr int Minutes = 10;
#endif

/// Recruits pass the camp's gate once: those who queue at the booth and those whom a full queue turns away and who
/// walk straight in alike go on into the camp, and none turns round to queue again. Passing is walking inwards over
/// the line of the barrier, within the gate's width, over some minutes of a fresh camp and of one with everything
/// bought. The gate's line is cut to one place, so that buses bring more than it holds and some are turned away in
/// both; a recruit who first passes without having stood in the line is one of those.
TEST(Gate, EachRecruitPassesTheBarrierOnce) {
    for (const bool buyEverything : {false, true}) {
        SCOPED_TRACE(buyEverything ? "everything bought" : "a fresh camp");
        TemporaryFolder data;
        CampRun run(data.GetPath());
        run.Must("ready");
        if (buyEverything) run.BuyEverything();

        const auto camp = Engine::GetScenes().FindObject("Camp");
        ASSERT_TRUE(camp);
        const auto gate = camp->GetComponent<Game::BuildingsController>()->GetBuildingById(Game::AreaId::Entrance);
        ASSERT_TRUE(gate);
        const Engine::Transform& frame = gate->GetTransform();
        const auto barrier = gate->GetGameObject().FindChild("Unlocked/Barrier");
        ASSERT_TRUE(barrier);
        const float line = frame.InverseTransformPoint(barrier->GetTransform().GetPosition()).z;
        constexpr float halfWidth = 5.5f;  // the gate's collider
        // Buying sets the line's size again from the content, so it is cut once everything is bought.
        ASSERT_EQ(gate->GetQueues().size(), 1U);
        Game::Queue& queue = *gate->GetQueues().front();
        queue.SetSize(1);

        struct Walker {
            float lastZ = 0;
            int passes = 0;
            bool queued = false;
            bool turnedAway = false;
        };
        std::unordered_map<Engine::Handle<Game::Character>, Walker> walkers;
        for (int step = 0; step < Minutes * 600; ++step) {
            run.GetDriver().StepSeconds(0.1);
            for (const auto& character : Game::Character::GetAllCharacters()) {
                if (!character || character->GetCharacterType() != Game::CharacterTypeTarget::Recruit) continue;
                const Base::Vec3 local = frame.InverseTransformPoint(character->GetTransform().GetPosition());
                const auto [found, isNew] = walkers.try_emplace(character, Walker{local.z, 0});
                Walker& walker = found->second;
                walker.queued =
                    walker.queued || std::ranges::find(queue.GetCharacters(), character) != queue.GetCharacters().end();
                if (!isNew && walker.lastZ < line && local.z >= line && std::abs(local.x) < halfWidth) {
                    ++walker.passes;
                    if (walker.passes == 1) walker.turnedAway = !walker.queued;
                }
                walker.lastZ = local.z;
            }
        }
        int passed = 0;
        int twice = 0;
        int turnedAway = 0;
        for (const auto& [character, walker] : walkers) {
            passed += walker.passes > 0 ? 1 : 0;
            twice += walker.passes > 1 ? 1 : 0;
            turnedAway += walker.turnedAway ? 1 : 0;
        }
        EXPECT_GT(passed, 5 * Minutes) << "recruits came in";
        EXPECT_GT(turnedAway, Minutes) << "of " << passed << " recruits, a full line turned away";
        EXPECT_EQ(twice, 0) << "of " << passed << " recruits passed the barrier more than once";
        EXPECT_EQ(run.GetErrorCount(), 0);
    }
}

}  // namespace
}  // namespace Testing
