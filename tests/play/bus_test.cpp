#include <unordered_set>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "game/world/characters/character.h"
#include "game/world/vehicles/character_spawner.h"
#include "support/app/camp_run.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

/// The real bus, in a camp with room for everyone it brings: each visit lets out one load, as many recruits as its
/// spawner names, at the stop, and nobody steps off while the bus is on the road or away. A second run on a later
/// visit would send the bus off while it still spawns, and bring twice as many.
TEST(Bus, EachVisitBringsOneLoadAtTheStop) {
    TemporaryFolder data;
    CampRun run(data.GetPath());
    run.Must("ready");
    run.BuyEverything();

    const auto stop = Engine::GetScenes().FindObject("Bus Stop");
    ASSERT_TRUE(stop);
    const auto bus = stop->FindChild("Bus");
    const auto body = bus->FindChild("Body");
    ASSERT_TRUE(body);
    const auto spawner = stop->GetComponent<Game::CharacterSpawner>();
    ASSERT_TRUE(spawner);
    const int load = spawner->GetCharactersToSpawn();

    // Counted from the first arrival seen whole.
    std::unordered_set<Engine::Handle<Game::Character>> seen;
    std::vector<int> loads;
    int awayArrivals = 0;
    bool wasThere = bus->IsActiveSelf();
    for (int step = 0; step < 3000 && loads.size() < 6; ++step) {
        run.GetDriver().StepSeconds(0.1);
        const bool there = bus->IsActiveSelf();
        if (there && !wasThere) loads.push_back(0);
        wasThere = there;
        std::unordered_set<Engine::Handle<Game::Character>> now;
        for (const auto& character : Game::Character::GetAllCharacters()) {
            if (!character || character->GetCharacterType() != Game::CharacterTypeTarget::Recruit) continue;
            now.insert(character);
            if (seen.contains(character) || loads.empty()) continue;
            const bool atTheStop =
                there && Base::Distance(body->GetTransform().GetLocalPosition(), Base::Vec3()) < 0.5f;
            if (atTheStop) {
                ++loads.back();
            } else {
                ++awayArrivals;
            }
        }
        seen = std::move(now);
    }
    ASSERT_EQ(loads.size(), 6U) << "the bus keeps coming";
    loads.pop_back();  // the last visit may not be over
    EXPECT_THAT(loads, testing::Each(load));
    EXPECT_EQ(awayArrivals, 0) << "recruits stepped off a bus that was not at the stop";
    EXPECT_EQ(run.GetErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
