#include "game/world/buildings/signs.h"

#include <gmock/gmock.h>

#include "base/serialisation.h"
#include "drive/driver.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/world_text.h"
#include "game/world/buildings/buildings_controller.h"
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

/// Where the shown canvas object whose path ends so lies on the screen; none when none shows. The canvases lie over the
/// screen, so that their world space is its pixels, counted up from the bottom.
std::optional<Base::Rect> FindCanvasRect(std::string_view path) {
    for (const auto& rect : Engine::GetScenes().FindComponents<Engine::RectTransform>()) {
        if (!rect->GetGameObject().IsActiveInHierarchy() || !PathOf(rect->GetGameObject()).ends_with(path)) continue;
        const auto corners = rect->GetWorldCorners();
        return Base::Rect::FromMinMax(Base::Vec2(glm::min(corners[0], corners[2])),
                                      Base::Vec2(glm::max(corners[0], corners[2])));
    }
    return std::nullopt;
}

/// Where the gold arrow shows over one turn of its bob, in the same pixels; none when it does not show.
std::optional<Base::Rect> MeasureArrow(CampRun& run, const Engine::GameObject& arrow) {
    std::optional<Base::Bounds> reach;
    for (int frame = 0; frame < 72; ++frame) {
        for (const auto& model : arrow.GetComponentsInChildren<Engine::MeshRenderer>()) {
            if (!reach) reach = model->GetBounds();
            reach->Encapsulate(model->GetBounds());
        }
        run.GetDriver().Step();
    }
    if (!reach) return std::nullopt;
    const auto camera = Engine::Camera::GetMain();
    Base::Vec2 min(Base::Infinity), max(-Base::Infinity);
    for (const Base::Vec3& corner : reach->GetCorners()) {
        const Base::Vec2 onScreen(camera->WorldToScreenPoint(corner));
        min = glm::min(min, onScreen);
        max = glm::max(max, onScreen);
    }
    return Base::Rect::FromMinMax(min, max);
}

/// The building whose middle lies nearest below a point, and how far off.
std::pair<Engine::Handle<Game::Building>, float> FindBuildingBelow(Base::Vec3 point) {
    std::pair<Engine::Handle<Game::Building>, float> nearest{nullptr, Base::Infinity};
    for (const auto& building : Game::BuildingsController::Find()->GetBuildings()) {
        const Base::Vec3 offset = building->GetTransform().GetPosition() - point;
        const float distance = Base::Magnitude(Base::Vec2(offset.x, offset.z));
        if (distance < nearest.second) nearest = {building, distance};
    }
    return nearest;
}

/// With money to spend, the gold arrow stands over what the money can buy: the popup of the building below it sells
/// that building. It shows whole on the first view of the camp, clear of the counter and the settings; in a close-up,
/// of that building or of another, it shows whole and clear of the popup's buttons too, or not at all. Wherever the
/// camp's view leaves it, it shows whole or not at all, and it comes back as soon as its building is dragged into view.
TEST(Signs, TheArrowLeadsToSomethingToBuyAndShowsWhole) {
    for (const Size& size : Sizes) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        const TemporaryFolder data;
        CampRun run(data.GetPath(), {.width = size.width, .height = size.height});
        run.Must("ready");
        run.Must("set DebugMoney 1e6");
        run.Must("wait 1.5");
        const auto management = Engine::GetScenes().FindComponent<Game::Management>();
        ASSERT_TRUE(management);
        const auto arrow = management->GetGameObject().FindChild("Arrow");
        ASSERT_TRUE(arrow && arrow->IsActiveSelf());
        const auto [building, offCentre] = FindBuildingBelow(arrow->GetTransform().GetPosition());
        ASSERT_TRUE(building);
        const std::string area = Base::NameOf(building->GetAreaId());
        SCOPED_TRACE(area);
        EXPECT_LT(offCentre, 1.0f);

        // Whether the arrow shows on the screen; when it does, it must show whole, clear of those that show.
        const Base::Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
        const auto expectWhole = [&](std::initializer_list<std::string_view> clearOf) {
            const std::optional<Base::Rect> shown = MeasureArrow(run, *arrow);
            if (!shown || !shown->Overlaps(screen)) return false;
            const std::string where = fmt::format("the arrow from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", shown->x,
                                                  shown->y, shown->x + shown->width, shown->y + shown->height);
            EXPECT_TRUE(shown->x >= 0 && shown->y >= 0 && shown->x + shown->width <= static_cast<float>(size.width) &&
                        shown->y + shown->height <= static_cast<float>(size.height))
                << where;
            for (const std::string_view path : clearOf) {
                const std::optional<Base::Rect> other = FindCanvasRect(path);
                EXPECT_FALSE(other && shown->Overlaps(*other)) << where << " and " << path;
            }
            return true;
        };
        constexpr std::string_view Money = "Main Menu/Canvas/Money";
        constexpr std::string_view Settings = "Main Menu/Canvas/Settings";
        EXPECT_TRUE(expectWhole({Money, Settings})) << "the first view shows the arrow";
        for (const std::string& closeUp : {area, std::string("Area_Recruit_01"), std::string("Area_Master")}) {
            SCOPED_TRACE(closeUp);
            run.Must("visit " + closeUp);
            expectWhole({Money, Settings, "Panel/Buy", "Panel/Star", "Panel/Close"});
            run.Must("press Close");
            run.Must("wait 1");
        }

        run.Must("visit " + area);
        const double money = CampRun::GetCurrency().value_or(0);
        const Base::Json bought = run.Run("press Buy");
        EXPECT_TRUE(bought.Find("ok")->AsBool()) << "its popup sells something: " << bought.Dump();
        EXPECT_LT(CampRun::GetCurrency().value_or(money), money);

        // Back on the camp's view, the arrow moves on to the next building, which may stand at an edge or under the
        // counter: there it shows whole or not at all, and once that building is dragged to the middle, it shows.
        run.Must("wait 3");
        const auto next = FindBuildingBelow(arrow->GetTransform().GetPosition()).first;
        ASSERT_TRUE(next);
        EXPECT_NE(next, building);
        SCOPED_TRACE(Base::NameOf(next->GetAreaId()));
        expectWhole({Money, Settings});
        // The first drag starts halfway, clear of the counter that the building may lie under; the second brings the
        // building itself to the middle.
        const Base::Vec2 middle(static_cast<float>(size.width) / 2, static_cast<float>(size.height) / 2);
        for (const float from : {0.5f, 1.0f}) {
            const Base::Vec3 at = Engine::Camera::GetMain()->WorldToScreenPoint(next->GetTransform().GetPosition());
            const Base::Vec2 start = Base::Lerp(middle, Base::Vec2(at.x, static_cast<float>(size.height) - at.y), from);
            run.Must(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f} 0.5", start.x, start.y, middle.x, middle.y));
        }
        run.Must("wait 1");
        EXPECT_TRUE(expectWhole({Money, Settings})) << "the arrow shows once its building is in the middle";
        EXPECT_EQ(run.GetErrorCount(), 0);
    }
}

}  // namespace
}  // namespace Testing
