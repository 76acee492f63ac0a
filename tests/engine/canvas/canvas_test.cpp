/*
 * Loads small canvases from JSON and checks their scale, drawing order, clipping, mesh building,
 * sprite atlas and final pixels. Most tests go through Load, which keeps the canvas in a shared
 * handle and steps once so that layout is done before anything is read; a later change of screen
 * size or scaler likewise needs a step before its result is checked. The default screen is 540 x
 * 960 pixels, so positions in canvas units are twice those in pixels, and raycasts take pixels
 * while draw lists hold units.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"

namespace Engine {
namespace {

using Base::Vec2;
using testing::ElementsAre;

class CanvasTest : public Testing::EngineTest {
protected:
    CanvasTest() { AddContentFolder("canvas"); }

    /// A canvas of 1080 x 1920 units, at half a pixel each on the default screen.
    void Load(const std::string& children) {
        // The text is pasted inside a JSON array, so it may hold several objects with commas
        // between them.
        LoadObject(R"({"name": "Canvas", "components": {"CanvasScaler": {}}, "children": [)" + children + "]}");
        canvas = Find<Canvas>("Canvas");
        Step();
    }

    static std::vector<std::string> NamesIn(const Handle<Canvas>& source) {
        std::vector<std::string> names;
        for (const Handle<Graphic>& graphic : source->GetGraphics()) names.push_back(graphic->GetName());
        return names;
    }

    Handle<Canvas> canvas;
};

TEST_F(CanvasTest, ScalerFollowsTheScreen) {
    using enum CanvasScaler::ScreenMatchMode;
    Load("");
    EXPECT_EQ(canvas->GetRectTransform().GetRect().GetSize(), Vec2(1080, 1920));

    Service<Screen>().SetSize(2160, 960);
    const Handle<CanvasScaler> scaler = Find<CanvasScaler>("Canvas");
    scaler->SetMatchWidthOrHeight(0.5f);
    // Against 1080 x 1920 this screen has a width ratio of 2 and a height ratio of 0.5. Expand
    // takes the smaller and Shrink the larger, while a match of 0.5 takes the middle on a
    // logarithmic scale, the square root of 2 * 0.5, which is 1.
    for (const auto& [mode, scale] : {std::pair{Expand, 0.5f}, {Shrink, 2.0f}, {MatchWidthOrHeight, 1.0f}}) {
        scaler->SetScreenMatchMode(mode);
        Step();
        EXPECT_FLOAT_EQ(canvas->GetScaleFactor(), scale);
        // World corners are in pixels, so they span the screen whatever the scale; 0 is the lower
        // left and 2 the upper right.
        EXPECT_EQ(canvas->GetRectTransform().GetWorldCorners()[0], Base::Vec3(0));
        EXPECT_EQ(canvas->GetRectTransform().GetWorldCorners()[2], Base::Vec3(2160, 960, 0));
    }
}

/// Keeping the reference's width, a screen narrower than the reference is scaled by its width, so that the canvas
/// keeps the reference's width and grows taller; a screen of the reference's shape or wider is scaled by the match,
/// down to the minimum height: one so wide that the match would leave the canvas lower keeps that height.
TEST_F(CanvasTest, ScalerKeepsTheReferenceWidthOnANarrowerScreenAndTheMinimumHeightOnAWiderOne) {
    Load("");
    const Handle<CanvasScaler> scaler = Find<CanvasScaler>("Canvas");
    scaler->SetReferenceResolution({540, 960});
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
    scaler->SetMatchWidthOrHeight(0.75f);
    scaler->SetKeepReferenceWidth(true);
    scaler->SetMinimumHeight(720);
    // Expected sizes are in canvas units. 400x1000 is narrower than the reference, so its scale is
    // 400 / 540 and its height 1000 * 540 / 400 = 1350. For 3000x1000 the match would give about
    // 632 units of height, so the minimum sets the scale to 1000 / 720 and the width becomes 3000
    // * 720 / 1000 = 2160.
    const struct {
        int width, height;
        Base::Vec2 canvas;
    } cases[] = {{1080, 2400, {540, 1200}},
                 {400, 1000, {540, 1350}},
                 {1080, 1920, {540, 960}},
                 {1280, 720, Base::Vec2(1280, 720) / CanvasScaler::MatchScale({1280, 720}, {540, 960}, 0.75f)},
                 {800, 800, Base::Vec2(800, 800) / CanvasScaler::MatchScale({800, 800}, {540, 960}, 0.75f)},
                 {3000, 1000, {2160, 720}},
                 {2560, 1080, {1706.67f, 720}}};
    // The match alone leaves the widest screen fewer units high.
    ASSERT_LT(1000 / CanvasScaler::MatchScale({3000, 1000}, {540, 960}, 0.75f), 700);
    for (const auto& [width, height, size] : cases) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Service<Screen>().SetSize(width, height);
        Step();
        EXPECT_NEAR(canvas->GetRectTransform().GetRect().width, size.x, 0.01f);
        EXPECT_NEAR(canvas->GetRectTransform().GetRect().height, size.y, 0.01f);
    }
}

TEST_F(CanvasTest, OrderFollowsTheHierarchyAndNestedCanvases) {
    Load(R"({"name": "A", "components": {"Image": {}}, "children": [{"name": "A1", "components": {"Image": {}}}]},
            {"name": "Nested", "components": {"Canvas": {"sortingOrder": 7}, "Image": {}}},
            {"name": "B", "components": {"Image": {}}})");
    const Handle<Canvas> nested = Find<Canvas>("Nested");
    EXPECT_THAT(NamesIn(canvas), ElementsAre("A", "A1", "B"));
    // The nested canvas lists its own image, yet the depth counts on through the whole hierarchy:
    // A is 0, A1 is 1 and this is 2.
    EXPECT_EQ(Find<Image>("Nested")->GetDepth(), 2);
    // The 7 from the JSON has no effect until the canvas overrides sorting, as it does further
    // down.
    EXPECT_EQ(nested->GetSortingOrder(), 0);

    Find("B")->SetSiblingIndex(0);
    // A graphic belongs to the nearest canvas above it, so the new parent moves A1 from one list
    // to the other.
    Find("A1")->SetParent(Find("Nested"));
    nested->SetOverrideSorting(true);
    EXPECT_THAT(NamesIn(canvas), ElementsAre("B", "A"));
    EXPECT_THAT(NamesIn(nested), ElementsAre("Nested", "A1"));
    EXPECT_EQ(nested->GetSortingOrder(), 7);

    DestroyImmediate(Find("B"));
    // Only A is left in the outer canvas, and a plain image is one quad of 4 vertices; the nested
    // canvas's images are not counted here.
    EXPECT_EQ(canvas->GetDrawList().GetVertices().size(), 4U);
    canvas->SetEnabled(false);
    // Disabling the outer canvas also empties the nested one, although that one is itself still
    // enabled.
    EXPECT_THAT(NamesIn(nested), ElementsAre());
    canvas->SetEnabled(true);
    EXPECT_THAT(NamesIn(nested), ElementsAre("Nested", "A1"));
}

TEST_F(CanvasTest, GroupsAndMasksReachEverythingBelowThem) {
    Load(R"({"name": "Outer", "components": {"CanvasGroup": {"alpha": 0.5}, "Mask": {}}, "children": [
              {"name": "Inner", "components": {"CanvasGroup": {"alpha": 0.4}}, "children": [
                {"name": "Leaf", "components": {"RectTransform": {"size": 400}, "Image": {}}}]}]})");
    const Handle<Image> leaf = Find<Image>("Leaf");
    const Vec2 centre{270, 480};
    // Group alphas multiply down the hierarchy: 0.5 * 0.4 * 255 = 51.
    EXPECT_EQ(canvas->GetDrawList().GetVertices()[0].color.a, 51);
    EXPECT_EQ(canvas->GetDrawList().GetRuns()[0].style.clip, Base::Vec4(-50, -50, 50, 50));
    // The mask reaches 50 units from the centre, which is 25 pixels here, so 20 pixels off hits
    // and 30 misses, even though the leaf itself reaches 100 pixels.
    EXPECT_TRUE(leaf->Raycast(centre + 20.0f, nullptr));
    EXPECT_FALSE(leaf->Raycast(centre + 30.0f, nullptr));

    Find<CanvasGroup>("Outer")->SetBlocksRaycasts(false);
    EXPECT_FALSE(leaf->Raycast(centre, nullptr));
    // Ignoring parent groups cuts off both what Outer says about raycasts and its alpha, which
    // leaves 0.4 * 255 = 102.
    Find<CanvasGroup>("Inner")->SetIgnoreParentGroups(true);
    EXPECT_TRUE(leaf->Raycast(centre, nullptr));
    EXPECT_EQ(canvas->GetDrawList().GetVertices()[0].color.a, 102);

    // The leaf now spans 100 to 500 units across, wholly beyond the mask's edge at 50, so it must
    // add no vertices at all.
    leaf->GetRectTransform().SetAnchoredPosition({300, 0});
    EXPECT_TRUE(canvas->GetDrawList().IsEmpty());
}

// Counts mesh builds while still building the real mesh, so that the draw list can be checked as
// well.
class CountingImage : public Image {
public:
    void OnPopulateMesh(DrawList& target) override {
        Image::OnPopulateMesh(target);
        ++builds;
    }
    int builds = 0;
};

TEST_F(CanvasTest, MeshIsBuiltOnceForAChangeAndNotForAMoveOrAnEqualValue) {
    Load("");
    const auto image = GameObject::Create("Image", &canvas->GetGameObject())->AddComponent<CountingImage>();
    image->SetColor(Base::Color::Red);
    image->GetRectTransform().SetSizeDelta({10, 10});
    Step();
    // The colour and the size both changed before the step, and they share a single build.
    EXPECT_EQ(image->builds, 1);

    image->SetColor(Base::Color::Red);
    image->SetSprite(nullptr);
    image->SetFillAmount(7);
    // Unlike the colour, the tint is applied as the mesh goes into the draw list, so it shows in
    // the vertices below without a new build.
    image->SetTint(Base::Color::Grey);
    image->GetRectTransform().SetAnchoredPosition({100, 0});
    Step(2);
    EXPECT_EQ(image->builds, 1);
    // The move also reaches the draw list alone: a 10 x 10 image centred on 100, 0 has its lower
    // left corner at 95, -5.
    EXPECT_EQ(canvas->GetDrawList().GetVertices()[0].position, Base::Vec3(95, -5, 0));
    EXPECT_EQ(canvas->GetDrawList().GetVertices()[0].color, Rgba8(128, 0, 0, 255));
}

TEST_F(CanvasTest, SpritesAreDrawnAtTheirSizeOnScreenIntoOneAtlas) {
    Load(R"({"name": "Panel", "components": {"Image": {"sliced": "@sprites/panel"}}},
            {"name": "Coin", "components": {"RectTransform": {"size": [256, 128]},
                                            "Image": {"sprite": "@sprites/coin", "alphaHitTestMinimumThreshold": 0.5}}})");
    const Handle<Image> coin = Find<Image>("Coin");
    // Vertices 0 and 2 are opposite corners, so their difference in uv, times the page size, is
    // the number of texels the coin takes up.
    const auto texels = [&] {
        const auto vertices = coin->GetMesh().GetVertices();
        return (vertices[2].uv - vertices[0].uv) * static_cast<float>(SpriteAtlas::PageSize);
    };
    // At half a pixel to the unit, 256 x 128 units need 128 x 64 texels, one for each pixel on the
    // screen.
    EXPECT_EQ(texels(), Vec2(128, 64));
    EXPECT_EQ(canvas->GetDrawList().GetRuns().size(), 1U);
    EXPECT_EQ(Find<Image>("Panel")->GetPreferredHeight(), 70);
    EXPECT_TRUE(coin->Raycast({270 + 55, 480}, nullptr));
    // This point is inside the coin's rectangle, which reaches 64 pixels across and 32 up, but
    // near its corner, where the picture's alpha is below the threshold of 0.5.
    EXPECT_FALSE(coin->Raycast({270 + 55, 480 + 28}, nullptr));

    // The scale becomes 1, so the coin must be drawn afresh at twice the texels rather than
    // enlarged, and still share one run with the panel.
    Service<Screen>().SetSize(1080, 1920);
    Step();
    EXPECT_EQ(texels(), Vec2(256, 128));
    EXPECT_EQ(canvas->GetDrawList().GetRuns().size(), 1U);
}

TEST_F(CanvasTest, SpriteWithStrokesIsDrawnInProportionWhenStretched) {
    const Base::Vec4 uv = GetResources().Load<Sprite>("sprites/panel")->GetView({256, 64}).outerUv;
    // The view asked for is four times as wide as high, yet its part of the square page stays
    // square.
    EXPECT_EQ(uv.z - uv.x, uv.w - uv.y);
}

TEST_F(CanvasTest, SpriteOfATextureShowsItsPart) {
    const Handle<Sprite> sprite = Sprite::Create(Texture::Create(8, 4), Base::Rect{4, 0, 4, 2});
    EXPECT_EQ(sprite->GetSize(), Vec2(4, 2));
    // The part covers x from 4 to 8 of 8 and y from 0 to 2 of 4; the size asked for does not
    // change it.
    EXPECT_EQ(sprite->GetView({100, 100}).outerUv, Base::Vec4(0.5f, 0, 1, 0.5f));
    // Each text breaks in its own way: a wrong root element, an element left open, a view box
    // without width and an unfinished attribute.
    for (const char* broken : {"<html/>", "<svg>", R"(<svg viewBox="0 0 0 5"/>)", R"(<svg width="4)"})
        EXPECT_THROW(SvgPicture{broken}, Base::FormatError) << broken;
}

TEST_F(CanvasTest, AtlasRegionsNeverOverlapAndOutliveTheirPage) {
    SpriteAtlas atlas;
    std::vector<SpriteAtlas::Region> regions;
    for (int i = 0; i < 90; ++i) {
        PixelBuffer picture(100 + i * 97 % 400, 100 + i * 53 % 300);
        // The red value identifies the picture, which works because the 90 indices fit into a
        // byte.
        picture.Fill(Rgba8(i, 0, 0, 255));
        regions.push_back(atlas.Add(std::move(picture)));
    }
    EXPECT_NE(regions.front().texture, regions.back().texture);
    for (int i = 0; const SpriteAtlas::Region& region : regions) {
        const glm::ivec4 edges = region.uv * static_cast<float>(SpriteAtlas::PageSize);
        // These two pixels lie just outside the region, one before its lower corner and one past
        // its upper one. They must repeat the picture's own colour, so that filtering at an edge
        // does not mix in a neighbour.
        EXPECT_EQ(region.texture->GetPixel(edges.x - 1, edges.y - 1).r, i);
        EXPECT_EQ(region.texture->GetPixel(edges.z, edges.w).r, i++);
    }
}

TEST_F(CanvasTest, DrawsAScreenAndAPopupInTheWorld) {
    LoadObjects(R"([
      {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}},
      {"name": "Popup", "position": [0, -4, 0], "rotation": [0, 25, 0], "scale": 0.01, "components": {
        "Canvas": {"renderMode": "WorldSpace"}, "RectTransform": {"size": [400, 160]},
        "Image": {"sliced": "@sprites/panel", "color": "#00ff00"}}}])");
    Load(R"(
      {"name": "Bar", "components": {
        "RectTransform": {"anchor": "TopEdge", "height": 240, "at": [0, -40], "insets": 40},
        "Image": {"sliced": "@sprites/panel", "color": "#4080ff"}, "Shadow": {"effectDistance": [0, -12]},
        "HorizontalLayoutGroup": {"padding": 30, "spacing": 20, "childAlignment": "MiddleLeft"}},
       "children": [
        {"name": "1", "components": {"RectTransform": {"size": 160}, "Image": {"sprite": "@sprites/coin"},
                                     "Outline": {"effectDistance": 5, "effectColor": "#000000"}}},
        {"name": "2", "components": {"RectTransform": {"size": 160},
          "Image": {"sprite": "@sprites/coin", "type": "Filled", "fillAmount": 0.7, "fillOrigin": 2}}},
        {"name": "3", "components": {"RectTransform": {"size": 160},
          "Image": {"sprite": "@sprites/coin", "material": {"shading": "Greyscale"}}}},
        {"name": "4", "components": {"RectTransform": {"size": [350, 160]},
          "Image": {"sprite": "@sprites/coin", "type": "Tiled"}}}]},
      {"name": "Window", "components": {"RectTransform": {"size": [800, 500]}, "Mask": {},
                                        "Image": {"color": "#ff0000"}},
       "children": [{"name": "Big", "components": {"RectTransform": {"size": 700, "at": [-300, 0]},
                                                   "Image": {"sprite": "@sprites/coin"}}}]})");
    const Camera& camera = *Camera::GetMain();

    for (const Base::Vec2i& size : {Base::Vec2i(540, 960), {1080, 1920}, {1280, 720}}) {
        Service<Screen>().SetSize(size.x, size.y);
        // Without this step the picture and the points below would come from the layout of the
        // previous size.
        Step();
        const PixelBuffer shot = Testing::TakeScreenshot(fmt::format("canvas_{}x{}", size.x, size.y));
        const auto pixelAt = [&](Vec2 point) {
            return shot.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
        };
        const Transform& window = Find("Window")->GetTransform();
        EXPECT_EQ(pixelAt(window.TransformPoint({300, 0, 0})), Rgba8(255, 0, 0, 255));
        // Big spans -650 to 50 units across the window, so it would cover -420, but the mask ends
        // at -400. The background must show there, as it does in the corner of the screen, while
        // at 300 the window's plain red is seen.
        EXPECT_EQ(pixelAt(window.TransformPoint({-420, 0, 0})), pixelAt({1, 1}));

        const RectTransform& popup = *Find<RectTransform>("Popup");
        const Vec2 onPopup = camera.WorldToScreenPoint(popup.TransformPoint({150, 30, 0}));
        EXPECT_EQ(pixelAt(onPopup), Rgba8(0, 255, 0, 255));
        // Going back from the screen must undo the camera's projection as well as the popup's turn
        // and its scale of 0.01; the tolerance is in the popup's own units.
        EXPECT_LT(Base::Distance(popup.ScreenPointToLocalPoint(onPopup, &camera).value(), {150, 30}), 0.1f);
        // The bar's images, the window and the popup together may cost at most three draw calls,
        // which needs differing styles to share a batch.
        EXPECT_LE(Shared<Graphics>().GetStats().drawCalls, 3);
    }
}

}  // namespace
}  // namespace Engine
