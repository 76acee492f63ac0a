#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/text/world_text.h"
#include "game/world/buildings/recruit_graduation_building.h"
#include "game/world/camera/drag_camera_controller.h"
#include "support/app/camp_run.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

using testing::IsEmpty;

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

struct Size {
    int width, height;
};

/// The sizes at which the hints over the camp were seen hanging over the edges and the counter.
constexpr Size Sizes[] = {{540, 960}, {360, 800}, {1080, 2400}, {1280, 720}};

/// Whether the hint over the first building shows.
bool IsTapHintShown() {
    const auto texts = Engine::GetScenes().FindComponents<Engine::WorldText>();
    return std::ranges::any_of(texts, [](const auto& text) {
        return text->GetGameObject().IsActiveInHierarchy() && text->GetText() == "Tap a building!";
    });
}

/// The hint over the first building shows only on the camp's own view. From the moment its popup closes it stays away
/// for as long as the camera is still on its way back from the close-up, rather than hang large over the counter and
/// the edges, and it is back once the camp shows.
TEST(Signs, TheTapHintWaitsForTheCampViewAfterAPopup) {
    for (const Size& size : {Sizes[0], Sizes[2], Sizes[3]}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        const TemporaryFolder data;
        CampRun run(data.GetPath(), {.width = size.width, .height = size.height});
        run.Must("ready");
        EXPECT_TRUE(IsTapHintShown());
        run.Must("visit Area_Recruit_01");
        EXPECT_FALSE(IsTapHintShown());
        run.Must("press Close");
        const auto camera = Engine::Camera::GetMain();
        const auto campView = Engine::GetScenes().FindComponent<Game::DragCameraController>();
        ASSERT_TRUE(camera && campView);
        // Each frame is judged as it is drawn: the camera where it ended that frame, the hint as it was left.
        std::vector<int> framesOnTheWay, shownOnTheWay;
        for (int frame = 0; frame < 60; ++frame) {
            if (Base::Distance(camera->GetTransform().GetPosition(), campView->GetTransform().GetPosition()) > 0.01f) {
                framesOnTheWay.push_back(frame);
                if (IsTapHintShown()) shownOnTheWay.push_back(frame);
            }
            run.GetDriver().Step();
        }
        EXPECT_GT(framesOnTheWay.size(), 10U);
        EXPECT_THAT(shownOnTheWay, IsEmpty()) << "frames after the close, of 60 a second";
        EXPECT_TRUE(IsTapHintShown());
        EXPECT_EQ(run.GetErrorCount(), 0);
    }
}

}  // namespace
}  // namespace Testing
