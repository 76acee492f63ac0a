#include <map>

#include <gmock/gmock.h>

#include "base/serialisation.h"
#include "drive/driver.h"
#include "engine/camera/follow_zoom.h"
#include "engine/core/machine/screen.h"
#include "engine/core/scene.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/character.h"
#include "support/app/camp_run.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

constexpr int DrawCallBudget = 100;
constexpr int TriangleBudget = 60000;

struct Size {
    int width, height;
};

/// Phones in portrait, tall ones that show the camp taller, and laptops in landscape; the first is the one the game
/// starts at. The address sanitizer draws many times slower, and there the tallest phone and a laptop join it.
#ifdef __SANITIZE_ADDRESS__
constexpr Size Sizes[] = {{540, 960}, {1080, 2400}, {1280, 720}};
#else
constexpr Size Sizes[] = {{540, 960}, {720, 1280}, {1080, 1920}, {1080, 2400}, {400, 1000}, {1280, 720}, {1920, 1080}};
#endif

/// The camp's zoom, as a share of the way from fully in to fully out.
float GetZoomOut() {
    const auto cameras = Engine::GetScenes().FindComponents<Engine::FollowZoom>();
    if (cameras.empty()) return -1;
    const Engine::FollowZoom& zoom = *cameras.front();
    return (zoom.GetWidth() - zoom.GetMinimum()) / (zoom.GetMaximum() - zoom.GetMinimum());
}

/// The camp with everything bought and a full crowd after at least three minutes of play, seen as it is left, at each
/// zoom on the way right out, and then right out over each building in turn, draws every frame within the budget of a
/// phone, at every size of window.
TEST(Views, EveryViewOfAFullCampKeepsWithinTheBudget) {
    TemporaryFolder data;
    CampRun run(data.GetPath());
    run.Must("ready");
    run.BuyEverything();
    ASSERT_EQ(CampRun::CountUnbought(), 0);
    run.Must("wait 180");
    // The bus brings one load a visit, so a crowd at the cap can take a few minutes more than three.
    const auto cap = Game::BuildingsController::Find()->GetMaxCharacters();
    ASSERT_TRUE(run.GetDriver().StepUntil([&] { return Game::Character::GetNumberOfActiveCharacters() >= cap; }, 1800))
        << Game::Character::GetNumberOfActiveCharacters() << " characters";

    const std::string shot = "shot " + (data.GetPath() / "view.png").string();
    std::map<std::string, int> mostTriangles;
    const auto expectWithinBudget = [&](const std::string& view) {
        for (const Size& size : Sizes) {
            const std::string name = fmt::format("{}x{}", size.width, size.height);
            SCOPED_TRACE(fmt::format("{} at {}", view, name));
            Engine::Service<Engine::Screen>().SetSize(size.width, size.height);
            run.GetDriver().Step();
            run.Must(shot);
            const Base::Json state = run.Must("state");
            EXPECT_LE(state.Find("drawCalls")->AsInteger(), DrawCallBudget);
            EXPECT_LE(state.Find("triangles")->AsInteger(), TriangleBudget);
            int& most = mostTriangles[name];
            most = std::max(most, static_cast<int>(state.Find("triangles")->AsInteger()));
        }
        Engine::Service<Engine::Screen>().SetSize(Sizes[0].width, Sizes[0].height);
        run.GetDriver().Step();
    };

    expectWithinBudget("as left");
    for (int pinch = 1; pinch <= 6; ++pinch) {
        run.Must("pinch 0.4");
        expectWithinBudget(fmt::format("after {} pinches out, zoomed {:.0f}% out", pinch, GetZoomOut() * 100));
    }
    ASSERT_EQ(GetZoomOut(), 1.0f);
    for (const auto& building : Game::BuildingsController::Find()->GetBuildings()) {
        if (!building || !building->IsInitialised()) continue;
        const std::string area = Base::NameOf(building->GetAreaId());
        run.Must("visit " + area);
        run.Must("press Close");
        run.Must("wait 2");
        ASSERT_EQ(GetZoomOut(), 1.0f) << area;
        expectWithinBudget("right out over " + area);
    }
    for (const auto& [size, most] : mostTriangles) RecordProperty("mostTriangles" + size, most);
}

}  // namespace
}  // namespace Testing
