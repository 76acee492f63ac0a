#include <gmock/gmock.h>

#include "engine/core/scene.h"
#include "engine/render/draw_list.h"
#include "engine/text/world_text.h"
#include "game/world/buildings/recruit_graduation_building.h"
#include "support/app/camp_run.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

/// The names of an object and of those above it, from the root down.
std::string PathOf(const Engine::GameObject& object) {
    const auto parent = object.GetParent();
    return parent ? PathOf(*parent) + "/" + object.GetName() : object.GetName();
}

/// The soft edge round each letter's quad, in units of the font size: a text that fits reaches out by up to that.
constexpr float SoftEdge = 0.25f;

/// How far a text's letters reach beyond the room it is given, in units of its font size; 0 when it keeps within it.
/// A second line below the room spills by most of a line.
float MeasureSpill(Engine::WorldText& text) {
    const auto& vertices = text.GetMesh().GetVertices();
    if (vertices.empty()) return 0;
    Base::Bounds bounds{vertices.front().position};
    for (const Engine::DrawVertex& vertex : vertices) bounds.Encapsulate(vertex.position);
    const Base::Vec2 room = text.GetSize() / 2.0f;
    const Base::Vec2 reach = glm::max(glm::abs(Base::Vec2(bounds.GetMin())), glm::abs(Base::Vec2(bounds.GetMax())));
    const Base::Vec2 spill = glm::max(reach - room, Base::Vec2(0));
    return std::max(spill.x, spill.y) / text.GetFontSize();
}

/// Every text of the camp that is given a room, on the name boards, the crew board and over the first building, keeps
/// its letters within that room in every language, so that none runs off its sign or breaks onto a second line below
/// it. The crew board counts up to a full crew.
TEST(Signs, EveryTextStaysOnItsSignInEveryLanguage) {
    const TemporaryFolder data;
    CampRun run(data.GetPath());
    run.Must("ready");
    run.BuyEverything();
    const auto graduation = Engine::GetScenes().FindComponent<Game::RecruitGraduationBuilding>();
    ASSERT_TRUE(graduation);

    // The rows of the language list at the driver's size.
    for (const int row : {392, 490, 588, 686}) {
        SCOPED_TRACE(row);
        run.Must("press Settings");
        run.Must("wait 1");
        run.Must("press Language");
        run.Must("wait 1");
        run.Must(fmt::format("tap 270 {}", row));
        run.Must("wait 1");
        int measured = 0;
        for (const auto& text : Engine::GetScenes().FindComponents<Engine::WorldText>()) {
            if (!text->GetGameObject().IsActiveInHierarchy() || text->GetSize().x <= 0 || text->GetSize().y <= 0) {
                continue;
            }
            ++measured;
            const std::string path = PathOf(text->GetGameObject());
            EXPECT_LT(MeasureSpill(*text), SoftEdge) << path << ": " << text->GetText();
            if (!path.ends_with("/Crew Board/Count")) continue;
            for (int crew = 0; crew <= 4; ++crew) {
                text->SetText(fmt::format("{}/4", crew));
                EXPECT_LT(MeasureSpill(*text), SoftEdge) << path << ": " << text->GetText();
            }
        }
        EXPECT_GT(measured, 15);
    }
    EXPECT_EQ(run.GetErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
