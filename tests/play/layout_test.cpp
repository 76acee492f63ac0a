#include <array>
#include <map>
#include <set>
#include <span>

#include <gmock/gmock.h>

#include "base/serialisation.h"
#include "drive/driver.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/screen.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/world_text.h"
#include "game/world/buildings/building.h"
#include "game/world/buildings/buildings_controller.h"
#include "support/app/camp_run.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

using Base::Rect;

struct Size {
    int width, height;

    bool IsPortrait() const { return width <= height; }
    /// Narrower than the reference, which keeps its width and grows taller.
    bool IsTall() const { return width * 16 < height * 9; }
    bool IsOfTheReferencesShape() const { return width * 16 == height * 9; }
    Base::Vec2 Get() const { return {width, height}; }
    std::string Name() const { return fmt::format("{}x{}", width, height); }
};

constexpr Size Reference{540, 960};
constexpr Size Sizes[] = {{540, 960}, {720, 1280}, {1080, 1920}, {1080, 2400}, {720, 1600}, {400, 1000},
                          {800, 800}, {1280, 720}, {1920, 1080}, {2560, 1080}, {3000, 1000}};

/// The names of an object and of those above it, from the root down.
std::string PathOf(const Engine::GameObject& object) {
    const auto parent = object.GetParent();
    return parent ? PathOf(*parent) + "/" + object.GetName() : object.GetName();
}

/// Where the one shown object whose path ends so lies on the screen, in pixels. The canvases lie over the screen, so
/// that their world space is its pixels.
Rect ScreenRect(std::string_view path) {
    std::vector<Rect> found;
    for (const auto& rect : Engine::GetScenes().FindComponents<Engine::RectTransform>()) {
        if (!rect->GetGameObject().IsActiveInHierarchy() || !PathOf(rect->GetGameObject()).ends_with(path)) continue;
        const auto corners = rect->GetWorldCorners();
        found.push_back(Rect::FromMinMax(Base::Vec2(glm::min(corners[0], corners[2])),
                                         Base::Vec2(glm::max(corners[0], corners[2]))));
    }
    if (found.size() != 1) throw std::runtime_error(fmt::format("{} objects end in {}", found.size(), path));
    return found.front();
}

const std::vector<std::string> Hud = {"Main Menu/Canvas/Money", "Main Menu/Canvas/Settings"};
const std::vector<std::string> PopupButtons = {"Panel/Buy", "Panel/Close"};
const std::vector<std::string> DialogButtons = {"Dialogs/Settings/Close", "Dialogs/Settings/Sound",
                                                "Dialogs/Settings/Language"};
/// The tallest dialog's.
const std::vector<std::string> LanguageButtons = {"Dialogs/Language/Close"};
/// The dialogs themselves, edge to edge.
const std::vector<std::string> Dialogs = {"Dialogs/Settings/Shade", "Dialogs/Language/Shade"};

bool IsOnScreen(const Rect& rect, const Size& size) {
    return rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= static_cast<float>(size.width) &&
           rect.y + rect.height <= static_cast<float>(size.height);
}

/// How many pixels high a unit of each of the camp's signs shows, by sign.
std::map<std::string, float> MeasureSigns(const Engine::Camera& camera) {
    std::map<std::string, float> heights;
    for (const auto& text : Engine::GetScenes().FindComponents<Engine::WorldText>()) {
        const std::string path = PathOf(text->GetGameObject());
        if (!path.starts_with("Signs/")) continue;
        const Engine::Transform& transform = text->GetTransform();
        heights[path] = Base::Distance(Base::Vec2(camera.WorldToScreenPoint(transform.GetPosition())),
                                       Base::Vec2(camera.WorldToScreenPoint(transform.TransformPoint(Base::Up))));
    }
    return heights;
}

/// Where a box of the world shows on the screen, in the canvases' pixels, which count up from the bottom.
Rect ScreenRectOf(const Engine::Camera& camera, std::span<const Base::Vec3> corners) {
    Base::Vec2 min(Base::Infinity), max(-Base::Infinity);
    for (const Base::Vec3& corner : corners) {
        const Base::Vec2 onScreen(camera.WorldToScreenPoint(corner));
        min = glm::min(min, onScreen);
        max = glm::max(max, onScreen);
    }
    return Rect::FromMinMax(min, max);
}

/// The text of the sign whose path ends so, where it shows on the screen.
Rect SignRect(const Engine::Camera& camera, std::string_view path) {
    for (const auto& text : Engine::GetScenes().FindComponents<Engine::WorldText>()) {
        if (!PathOf(text->GetGameObject()).ends_with(path)) continue;
        const Base::Vec2 half = text->GetSize() / 2.0f;
        const Engine::Transform& transform = text->GetTransform();
        const std::array corners{
            transform.TransformPoint({-half.x, -half.y, 0}), transform.TransformPoint({half.x, -half.y, 0}),
            transform.TransformPoint({-half.x, half.y, 0}), transform.TransformPoint({half.x, half.y, 0})};
        return ScreenRectOf(camera, corners);
    }
    throw std::runtime_error(fmt::format("no sign ends in {}", path));
}

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", rect.x, rect.y, rect.x + rect.width,
                       rect.y + rect.height);
}

/// The shown models whose path ends so, and those below them: where the whole of them shows on the screen, every vertex
/// of their meshes.
Rect ModelRect(const Engine::Camera& camera, std::string_view path) {
    const std::string end = fmt::format("/{}", path), within = end + "/";
    std::vector<Base::Vec3> points;
    for (const auto& model : Engine::GetScenes().FindComponents<Engine::MeshRenderer>()) {
        const std::string modelPath = PathOf(model->GetGameObject());
        if (!model->GetGameObject().IsActiveInHierarchy() || !model->GetSharedMesh() ||
            (!modelPath.ends_with(end) && modelPath.find(within) == std::string::npos)) {
            continue;
        }
        if (!model->GetSharedMesh()->GetData().bones.empty()) {
            throw std::runtime_error(fmt::format("the model {} has bones", modelPath));
        }
        const Base::Mat4& toWorld = model->GetTransform().GetLocalToWorld();
        for (const Base::Vec3& vertex : model->GetSharedMesh()->GetVertices()) {
            points.push_back(Base::TransformPoint(toWorld, vertex));
        }
    }
    if (points.empty()) throw std::runtime_error(fmt::format("no shown model with vertices ends in {}", path));
    return ScreenRectOf(camera, points);
}

/// The sign nearest the camera whose middle is on the screen.
std::string FindNearestSign(const Engine::Camera& camera) {
    std::string nearest;
    float nearestDistance = Base::Infinity;
    for (const auto& text : Engine::GetScenes().FindComponents<Engine::WorldText>()) {
        const std::string path = PathOf(text->GetGameObject());
        const Base::Vec3 position = text->GetTransform().GetPosition();
        const Base::Vec3 onScreen = camera.WorldToScreenPoint(position);
        const float distance = Base::Distance(position, camera.GetTransform().GetPosition());
        if (!path.starts_with("Signs/") || onScreen.z <= 0 || !camera.GetPixelRect().Contains(Base::Vec2(onScreen)) ||
            distance >= nearestDistance)
            continue;
        nearest = path;
        nearestDistance = distance;
    }
    return nearest;
}

/// A building whose popup is opened, its model and its sign.
struct Visited {
    std::string area, model, sign;
};
/// One built at the start, and one still to buy whose sign stands in front of it.
const Visited Visits[] = {{"Area_Recruit_01", "Drill Yard/Unlocked/Model", "Signs/Drill Yard/Name"},
                          {"Area_Recruit_02", "Running Track/Locked/Preview", "Signs/Running Track/Name"}};

/// What a screen shows of the camp: at start-up, with a building's popup open, with the settings open and with the
/// language list open.
struct Layout {
    std::map<std::string, Rect> rects;
    std::map<std::string, float> signs;
    std::string nearestSign;
    /// The signs whose text shows whole at start-up.
    std::set<std::string> wholeSigns;
    /// By area, with its popup open: where the building shows, and where its sign does.
    std::map<std::string, std::pair<Rect, Rect>> closeUps;
    /// The camera's, with the popup open.
    float popupFieldOfView = 0;

    static Layout Of(const Size& size) {
        TemporaryFolder data;
        CampRun run(data.GetPath(), {.width = size.width, .height = size.height});
        Layout layout;
        run.Must("ready");
        const auto camera = Engine::Camera::GetMain();
        layout.signs = MeasureSigns(*camera);
        layout.nearestSign = FindNearestSign(*camera);
        for (const auto& [sign, height] : layout.signs) {
            if (IsOnScreen(SignRect(*camera, sign), size)) layout.wholeSigns.insert(sign);
        }
        for (const std::string& path : Hud) layout.rects[path] = ScreenRect(path);
        for (const Visited& visit : Visits) {
            run.Must("visit " + visit.area);
            if (visit.area == Visits[0].area) {
                for (const std::string& path : PopupButtons) layout.rects[path] = ScreenRect(path);
                layout.popupFieldOfView = Engine::Camera::GetMain()->GetFieldOfView();
            }
            layout.closeUps[visit.area] = {ModelRect(*camera, visit.model), SignRect(*camera, visit.sign)};
            run.Must("press Close");
            run.Must("wait 1");
        }
        run.Must("press Settings");
        run.Must("wait 1");
        for (const std::string& path : DialogButtons) layout.rects[path] = ScreenRect(path);
        layout.rects[Dialogs[0]] = ScreenRect(Dialogs[0]);
        run.Must("press Language");
        run.Must("wait 1");
        for (const std::string& path : LanguageButtons) layout.rects[path] = ScreenRect(path);
        layout.rects[Dialogs[1]] = ScreenRect(Dialogs[1]);
        EXPECT_EQ(run.GetErrorCount(), 0);
        return layout;
    }
};

const Layout& GetLayout(const Size& size) {
    static std::map<std::string, Layout> layouts;
    auto found = layouts.find(size.Name());
    if (found == layouts.end()) found = layouts.emplace(size.Name(), Layout::Of(size)).first;
    return found->second;
}

/// The heads-up display and every popup scale with the screen from one reference of 540x960. A screen
/// of its shape gives each the same share of itself, a narrower one the same share of its width; a landscape one keeps
/// them at least as many pixels high. All lie wholly on the screen, the HUD clear of the buttons of a building's popup
/// and of the settings, and of the dialogs themselves, however wide the screen.
TEST(Layout, HudAndPopupsKeepTheirShareOfAPortraitScreenAndStayClearInLandscape) {
    const Layout& reference = GetLayout(Reference);
    for (const Size& size : Sizes) {
        SCOPED_TRACE(size.Name());
        const Layout& layout = GetLayout(size);
        for (const auto& [path, rect] : layout.rects) {
            SCOPED_TRACE(path);
            const Rect& designed = reference.rects.at(path);
            EXPECT_TRUE(IsOnScreen(rect, size));
            if (size.IsTall()) {
                // As on the reference, as wide a share of the width, and as many times its pixels high.
                const float scale = static_cast<float>(size.width) / Reference.width;
                EXPECT_NEAR(rect.width / scale / designed.width, 1, 0.05);
                EXPECT_NEAR(rect.height / scale / designed.height, 1, 0.05);
                EXPECT_NEAR(rect.GetCenter().x / size.width, designed.GetCenter().x / Reference.width, 0.01f);
            } else if (size.IsOfTheReferencesShape()) {
                const Base::Vec2 share = rect.GetSize() / size.Get();
                const Base::Vec2 designedShare = designed.GetSize() / Reference.Get();
                EXPECT_NEAR(share.x / designedShare.x, 1, 0.05);
                EXPECT_NEAR(share.y / designedShare.y, 1, 0.05);
                const Base::Vec2 place = rect.GetCenter() / size.Get() - designed.GetCenter() / Reference.Get();
                EXPECT_LT(Base::Magnitude(place), 0.01f);
            } else if (!size.IsPortrait()) {
                EXPECT_GE(rect.height, designed.height - 0.5f);
            }
        }
        for (const std::string& hud : Hud) {
            for (const auto* buttons : {&PopupButtons, &DialogButtons, &LanguageButtons, &Dialogs}) {
                for (const std::string& button : *buttons) {
                    EXPECT_FALSE(layout.rects.at(hud).Overlaps(layout.rects.at(button))) << hud << " and " << button;
                }
            }
        }
    }
}

/// The camp's camera shows the world beside the heads-up display as at 540x960: at start-up the nearest sign is as many
/// pixels high as the counter's scale says, so a landscape screen shows more of the camp at its sides rather than all
/// of it smaller.
TEST(Layout, TheNearestSignScalesAsTheHudDoes) {
    const Layout& reference = GetLayout(Reference);
    const float referenceHeight = reference.rects.at(Hud[0]).height;
    for (const Size& size : Sizes) {
        SCOPED_TRACE(size.Name());
        const Layout& layout = GetLayout(size);
        ASSERT_FALSE(layout.nearestSign.empty());
        SCOPED_TRACE(layout.nearestSign);
        const float hudScale = layout.rects.at(Hud[0]).height / referenceHeight;
        EXPECT_NEAR(layout.signs.at(layout.nearestSign) / reference.signs.at(layout.nearestSign), hudScale,
                    0.05f * hudScale);
    }
}

/// A screen narrower than the reference shows all of the camp's width that the reference shows, taller: every sign
/// whole at start-up there is whole here.
TEST(Layout, ATallScreenKeepsTheWidthOfTheCamp) {
    const Layout& reference = GetLayout(Reference);
    ASSERT_TRUE(reference.wholeSigns.contains("Signs/Drill Yard/Name"));
    for (const Size& size : Sizes) {
        if (!size.IsTall()) continue;
        SCOPED_TRACE(size.Name());
        const Layout& layout = GetLayout(size);
        for (const std::string& sign : reference.wholeSigns) EXPECT_TRUE(layout.wholeSigns.contains(sign)) << sign;
    }
}

/// A building's close-up shows the whole building and its sign on the screen, clear of the heads-up display and of the
/// popup's buttons, in portrait and in landscape.
TEST(Layout, ACloseUpShowsTheBuildingAndItsSignClearOfTheButtons) {
    for (const Size& size : Sizes) {
        SCOPED_TRACE(size.Name());
        const Layout& layout = GetLayout(size);
        for (const auto& [area, closeUp] : layout.closeUps) {
            SCOPED_TRACE(area);
            const auto& [model, sign] = closeUp;
            EXPECT_TRUE(IsOnScreen(sign, size));
            EXPECT_TRUE(IsOnScreen(model, size));
            for (const auto* paths : {&Hud, &PopupButtons}) {
                for (const std::string& path : *paths) {
                    EXPECT_FALSE(sign.Overlaps(layout.rects.at(path))) << "the sign and " << path;
                    EXPECT_FALSE(model.Overlaps(layout.rects.at(path)))
                        << "the building at " << Describe(model) << " and " << path;
                }
            }
        }
    }
}

/// With everything bought, every building's popup, its star in place of the buy button, shows the building and its own
/// sign whole, clear of the heads-up display and of where the buy and close buttons lie, and no sign of the camp under
/// the star, in portrait and in landscape, from the narrowest phone to the widest screen.
TEST(Layout, EveryPopupShowsItsBuildingAndItsOwnSignWhole) {
    std::vector<Size> sizes(std::begin(Sizes), std::end(Sizes));
    sizes.push_back({360, 800});
    for (const Size& size : sizes) GetLayout(size);  // where the buttons lie, measured before this game starts
    TemporaryFolder data;
    CampRun run(data.GetPath());
    run.Must("ready");
    run.BuyEverything();
    ASSERT_EQ(CampRun::CountUnbought(), 0);
    const auto buildings = Game::BuildingsController::Find()->GetBuildings();
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.Name());
        Engine::Service<Engine::Screen>().SetSize(size.width, size.height);
        run.GetDriver().Step();
        const Layout& layout = GetLayout(size);
        for (const auto& building : buildings) {
            ASSERT_TRUE(building);
            const std::string name = building->GetGameObject().GetName();
            SCOPED_TRACE(name);
            run.Must("visit " + Base::NameOf(building->GetAreaId()));
            const auto camera = Engine::Camera::GetMain();
            const Rect star = ScreenRect("Panel/Star");
            std::vector<std::pair<std::string, Rect>> covered{{"the star", star}};
            for (const auto& path : {Hud[0], Hud[1], PopupButtons[0], PopupButtons[1]}) {
                covered.emplace_back(path, layout.rects.at(path));
            }
            const Rect sign = SignRect(*camera, "Signs/" + name + "/Name");
            EXPECT_TRUE(IsOnScreen(sign, size)) << "its sign at " << Describe(sign);
            for (const auto& [what, rect] : covered) {
                EXPECT_FALSE(sign.Overlaps(rect)) << "its sign at " << Describe(sign) << " and " << what;
            }
            // All that the building has built shows, clear of the counter and the popup's buttons.
            const Rect model = ModelRect(*camera, name + "/Unlocked");
            EXPECT_TRUE(IsOnScreen(model, size)) << "the building at " << Describe(model);
            for (const auto& [what, rect] : covered) {
                EXPECT_FALSE(model.Overlaps(rect)) << "the building at " << Describe(model) << " and " << what;
            }
            for (const auto& text : Engine::GetScenes().FindComponents<Engine::WorldText>()) {
                const std::string path = PathOf(text->GetGameObject());
                // Only a sign beyond the near plane shows.
                if (!path.starts_with("Signs/") ||
                    camera->WorldToScreenPoint(text->GetTransform().GetPosition()).z <= camera->GetNearClipPlane()) {
                    continue;
                }
                const Rect other = SignRect(*camera, path);
                EXPECT_FALSE(other.Overlaps(star)) << path << " at " << Describe(other) << " under the star";
            }
            run.Must("press Close");
            run.Must("wait 1");
        }
    }
    EXPECT_EQ(run.GetErrorCount(), 0);
}

/// A new size of window is followed in the frame in which it comes: that frame is laid out and framed as a game started
/// at that size, so that the old layout never shows.
TEST(Layout, AResizeIsFollowedInTheSameFrame) {
    const std::vector<Size> sizes{Size{1080, 1920}, Size{1280, 720}, Size{1920, 1080}, Reference};
    for (const Size& size : sizes) GetLayout(size);  // each measured in a game of its own, before this one starts
    TemporaryFolder data;
    CampRun run(data.GetPath());
    run.Must("ready");
    run.Must("visit Area_Recruit_01");
    for (const Size& size : sizes) {
        SCOPED_TRACE(size.Name());
        Engine::Service<Engine::Screen>().SetSize(size.width, size.height);
        run.GetDriver().Step();
        const Layout& started = GetLayout(size);
        EXPECT_NEAR(Engine::Camera::GetMain()->GetFieldOfView(), started.popupFieldOfView, 0.01f);
        for (const auto* paths : {&Hud, &PopupButtons}) {
            for (const std::string& path : *paths) {
                const Rect rect = ScreenRect(path);
                const Rect& expected = started.rects.at(path);
                EXPECT_NEAR(rect.x, expected.x, 0.5f) << path;
                EXPECT_NEAR(rect.y, expected.y, 0.5f) << path;
                EXPECT_NEAR(rect.width, expected.width, 0.5f) << path;
                EXPECT_NEAR(rect.height, expected.height, 0.5f) << path;
            }
        }
    }
    EXPECT_EQ(run.GetErrorCount(), 0);
}

}  // namespace
}  // namespace Testing
