#include <map>

#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/screen.h"
#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/text/world_text.h"
#include "support/app/camp_run.h"
#include "support/base/paths.h"

namespace Testing {
namespace {

using Base::Rect;

struct Size {
    int width, height;

    bool IsPortrait() const { return width <= height; }
    Base::Vec2 Get() const { return {width, height}; }
    std::string Name() const { return fmt::format("{}x{}", width, height); }
};

constexpr Size Reference{540, 960};
constexpr Size Sizes[] = {{540, 960}, {720, 1280}, {1080, 1920}, {1280, 720}, {1920, 1080}};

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

/// What a screen shows of the camp: at start-up, with a building's popup open, with the settings open and with the
/// language list open.
struct Layout {
    std::map<std::string, Rect> rects;
    std::map<std::string, float> signs;
    std::string nearestSign;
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
        for (const std::string& path : Hud) layout.rects[path] = ScreenRect(path);
        run.Must("visit Area_Recruit_01");
        for (const std::string& path : PopupButtons) layout.rects[path] = ScreenRect(path);
        layout.popupFieldOfView = Engine::Camera::GetMain()->GetFieldOfView();
        run.Must("press Close");
        run.Must("wait 1");
        run.Must("press Settings");
        run.Must("wait 1");
        for (const std::string& path : DialogButtons) layout.rects[path] = ScreenRect(path);
        run.Must("press Language");
        run.Must("wait 1");
        for (const std::string& path : LanguageButtons) layout.rects[path] = ScreenRect(path);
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

bool IsOnScreen(const Rect& rect, const Size& size) {
    return rect.x >= 0 && rect.y >= 0 && rect.x + rect.width <= size.width && rect.y + rect.height <= size.height;
}

/// The heads-up display and every popup scale with the screen from one reference of 540x960. A portrait screen gives
/// each the same share of itself; a landscape one keeps them at least as many pixels high, wholly on the screen and
/// clear of the buttons of a building's popup and of the settings.
TEST(Layout, HudAndPopupsKeepTheirShareOfAPortraitScreenAndStayClearInLandscape) {
    const Layout& reference = GetLayout(Reference);
    for (const Size& size : Sizes) {
        SCOPED_TRACE(size.Name());
        const Layout& layout = GetLayout(size);
        for (const auto& [path, rect] : layout.rects) {
            SCOPED_TRACE(path);
            const Rect& designed = reference.rects.at(path);
            EXPECT_TRUE(IsOnScreen(rect, size));
            if (size.IsPortrait()) {
                const Base::Vec2 share = rect.GetSize() / size.Get();
                const Base::Vec2 designedShare = designed.GetSize() / Reference.Get();
                EXPECT_NEAR(share.x / designedShare.x, 1, 0.05);
                EXPECT_NEAR(share.y / designedShare.y, 1, 0.05);
                const Base::Vec2 place = rect.GetCenter() / size.Get() - designed.GetCenter() / Reference.Get();
                EXPECT_LT(Base::Magnitude(place), 0.01f);
            } else {
                EXPECT_GE(rect.height, designed.height - 0.5f);
            }
        }
        for (const std::string& hud : Hud) {
            for (const auto* buttons : {&PopupButtons, &DialogButtons, &LanguageButtons}) {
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
