/*
 * Draws small scenes into a 100 by 100 picture and checks single pixels and the counts of
 * triangles and draw calls. Shapes come from JSON, while flat rectangles come from a draw source
 * that submits its lists whenever draws are collected. A pixel is read by capturing a new frame,
 * so each check sees all changes made before it, and the statistics read afterwards belong to that
 * frame. The last test swaps the fixture's camera for a whole scene.
 */
#include "engine/render/graphics.h"

#include "engine/core/instantiate.h"
#include "engine/core/machine/screen.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/texture.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"

namespace Engine {
namespace {

using Base::Color;
using Base::Vec2;
using Base::Vec3;

MATCHER_P(Shows, color, "") {
    // Both colours are compared as signed integers, so that a difference can fall below zero
    // before its absolute value is taken. Each channel, alpha included, may be off by 3 of 255 for
    // rounding and blending.
    const glm::ivec4 expected = PackColor({color.r, color.g, color.b, color.a});
    *result_listener << fmt::format("which is {}, {}, {}, {}", arg.r, arg.g, arg.b, arg.a);
    return glm::all(glm::lessThanEqual(glm::abs(glm::ivec4(arg) - expected), glm::ivec4(3)));
}

/// Hands over rectangles, each in a list of its own.
class Rectangles : public DrawSource {
public:
    Rectangles() { StartDrawing(); }
    virtual ~Rectangles() = default;

    void Add(Base::Rect area, DrawVertex look, const DrawStyle& style = {},
             const DrawPlacement& placement = {DrawSpace::Overlay}) {
        std::vector<DrawVertex> corners;
        // The corners run around the rectangle, since four in a row make one quad; uv doubles as
        // the position within the area, so a texture fills it exactly once.
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            look.position = {area.GetMin() + uv * area.GetSize(), 0};
            look.uv = uv;
            corners.push_back(look);
        }
        lists.emplace_back(DrawList(), placement).first.AddQuads(style, corners);
    }

    // The lists are kept, not used up, so the same rectangles appear in every captured frame.
    void CollectDraws(DrawQueue& queue) override {
        for (const auto& [list, placement] : lists) queue.Submit(list, placement);
    }

private:
    std::vector<std::pair<DrawList, DrawPlacement>> lists;
};

/// The camera looks straight down on a black world, at ten pixels to the unit, with the origin at pixel (50, 50).
class GraphicsTest : public Testing::EngineTest {
protected:
    GraphicsTest() {
        Shared<Screen>().SetSize(100, 100);
        camera = LoadObject(R"({ "name": "Eye", "position": [0, 20, 0], "rotation": [90, 0, 0],
            "components": { "Camera": { "orthographic": true, "backgroundColor": "black" } } })")
                     ->GetComponent<Camera>();
    }

    // The text goes inside the "shapes" array, so it may hold several shapes parted by commas.
    Handle<MeshRenderer> AddShapes(const std::string& shapes) {
        return LoadObject(R"({ "name": "Shapes", "components": { "MeshRenderer": { "model": { "shapes": [)" + shapes +
                          "] } } } }")
            ->GetComponent<MeshRenderer>();
    }

    // The picture's x follows the world's x and its y the world's z: (3, 0, 2) lands on pixel (50
    // + 30, 50 + 20). Time does not move on; only Step does that.
    static Rgba8 PixelAt(int x, int y) { return Shared<Graphics>().CaptureFrame().GetPixel(x, y); }
    static RenderStats GetStats() { return Shared<Graphics>().GetStats(); }

    Handle<Camera> camera;
};

TEST_F(GraphicsTest, ThePictureFollowsEveryChangeToARenderer) {
    const Handle<MeshRenderer> box = AddShapes(R"({ "box": 2, "color": "red", "glow": true })");
    EXPECT_THAT(PixelAt(50, 50), Shows(Color::Red));

    box->GetTransform().SetPosition({3, 0, 2});
    EXPECT_THAT(PixelAt(50, 50), Shows(Color::Black));
    EXPECT_THAT(PixelAt(80, 70), Shows(Color::Red));

    // A negative scale mirrors the box and turns the winding of its triangles, and it must still
    // be drawn.
    box->GetTransform().SetLocalScale({-1, 1, 1});
    // Here "red" is the name of a colour in the model, which the material gives another value.
    box->GetMaterial()->SetColor("red", Color::Blue);
    EXPECT_THAT(PixelAt(80, 70), Shows(Color::Blue));

    // Half transparent blue over the black background leaves half of the blue.
    box->SetTint(Color::White.WithAlpha(0.5f));
    EXPECT_THAT(PixelAt(80, 70), Shows(Color{0, 0, 0.5f}));

    box->GetGameObject().SetActive(false);
    EXPECT_THAT(PixelAt(80, 70), Shows(Color::Black));
}

TEST_F(GraphicsTest, ARenderersOwnMaterialLeavesOthersAloneAndEndsWithIt) {
    const Handle<MeshRenderer> first = AddShapes(R"({ "box": 2, "glow": true })");
    const Handle<Material> shared = Asset::Create<Material>();
    shared->SetColor(Color::Green);
    first->SetSharedMaterial(shared);
    Instantiate(first, {3, 0, 0}, Base::IdentityRotation);

    // Asking for the material gives this renderer a copy of its own, which starts out green like
    // the shared one. The instance made before keeps the shared one, so the red set next must not
    // reach it.
    const Handle<Material> own = first->GetMaterial();
    EXPECT_THAT(PixelAt(50, 50), Shows(Color::Green));
    own->SetColor(Color::Red);
    EXPECT_THAT(PixelAt(50, 50), Shows(Color::Red));
    EXPECT_THAT(PixelAt(80, 50), Shows(Color::Green));

    // This copy is made while the original wears its own red material. It must stay red after the
    // original and that material are gone, so it cannot lean on them.
    Instantiate(first, {0, 0, 3}, Base::IdentityRotation);
    Destroy(&first->GetGameObject());
    Step(2);
    EXPECT_FALSE(own);
    EXPECT_THAT(PixelAt(50, 80), Shows(Color::Red));
    // A renderer added after a material was released must get its own colour and leave the
    // remaining ones as they were.
    AddShapes(R"({ "box": 2, "color": "blue", "glow": true, "position": [-3, 0, 0] })");
    EXPECT_THAT(PixelAt(20, 50), Shows(Color::Blue));
    EXPECT_THAT(PixelAt(80, 50), Shows(Color::Green));
}

TEST_F(GraphicsTest, ShadowsFallAwayFromTheSunAlsoFromOutOfView) {
    // The light falls along +x and down at 45 degrees, so a shadow is as long as its caster is
    // high.
    LoadObject(R"({ "name": "Sun", "rotation": [45, 90, 0], "components": { "Light": {} } })");
    AddShapes(R"({ "plane": 40, "color": "grey" })");
    // Taken before the box exists, because this very pixel, x = -3, lies in its shadow later.
    const Rgba8 sunlit = PixelAt(20, 50);

    // The box spans x from -8 to -6, left of the view that starts at -5. Being 4 high, it throws
    // its shadow from -6 to -2: pixel 10 is x = -4 and dark, pixel 40 is x = -1 and lit. Pixel
    // (10, 70) is at z = 2, beside the shadow, which ends at z = 1.
    AddShapes(R"({ "box": [2, 4, 2], "position": [-7, 0, 0] })");
    EXPECT_LT(PixelAt(10, 50).r, sunlit.r * 0.8f);
    EXPECT_EQ(PixelAt(40, 50), sunlit);
    EXPECT_EQ(PixelAt(10, 70), sunlit);
}

/// A model is drawn at its far level where that strays from it by less than a pixel of a phone's picture as large as
/// the picture, however many pixels the window has, and casts its shadow at the far level where that is finer than the
/// small shadow map.
TEST_F(GraphicsTest, AModelFarAwayIsDrawnAtItsFarLevel) {
    // Each call adds a ball, draws it once and removes it again, so that the next count starts
    // without it. The step that carries out the removal leaves the statistics of the captured
    // frame in place.
    const auto trianglesAt = [&](float orthographicSize, bool castShadows, float scale = 1) {
        const Handle<MeshRenderer> ball =
            LoadObject(fmt::format(R"({{ "name": "Ball", "scale": [{0}, {0}, {0}], "components": {{ "MeshRenderer": {{
                "model": {{ "shapes": [{{ "sphere": 1, "sides": 48 }}] }}, "castShadows": {1} }} }} }})",
                                   scale, castShadows))
                ->GetComponent<MeshRenderer>();
        camera->SetOrthographicSize(orthographicSize);
        Shared<Graphics>().CaptureFrame();
        Destroy(&ball->GetGameObject());
        Step();
        return GetStats().triangles;
    };
    const int near = trianglesAt(5, false);
    EXPECT_EQ(trianglesAt(25, false), near);
    EXPECT_LT(trianglesAt(60, false), near / 2);
    // Ten times the ball at size 60 looks as large as the plain ball at size 6, so it needs its
    // full mesh.
    EXPECT_EQ(trianglesAt(60, false, 10), near);
    Shared<Screen>().SetSize(1000, 1000);
    EXPECT_LT(trianglesAt(60, false), near / 2);

    // A picture is judged by its area: a landscape one shows more beside the same height, and counts as larger.
    Shared<Screen>().SetSize(900, 1600);
    // The world shown at portrait size 36 is 72 * 40.5 = 2916 square units, and 80 * 45 = 3600 at
    // size 40. The landscape picture at only 27 shows 54 * 96 = 5184, so it already takes the far
    // level.
    EXPECT_EQ(trianglesAt(36, false), near);
    EXPECT_LT(trianglesAt(40, false), near / 2);
    Shared<Screen>().SetSize(1600, 900);
    EXPECT_LT(trianglesAt(27, false), near / 2);

    Shared<Screen>().SetSize(1000, 1000);
    // Subtracting the count without shadows leaves the triangles drawn into the shadow map. That
    // keeps the check valid at size 40 too, where the ball itself is already at its far level but
    // its shadow is not.
    const int nearShadow = trianglesAt(5, true) - near;
    EXPECT_GT(nearShadow, near / 2);
    // The large shadow map, for a larger picture, casts the same shadows as the small one.
    for (const int size : {1000, 2000}) {
        SCOPED_TRACE(size);
        Shared<Screen>().SetSize(size, size);
        EXPECT_EQ(trianglesAt(40, true) - trianglesAt(40, false), nearShadow);
        EXPECT_LT(trianglesAt(60, true) - trianglesAt(60, false), nearShadow / 2);
    }
}

TEST_F(GraphicsTest, OverlayListsAreSortedClippedAndShadedInOneCall) {
    // The lower pixel is green and the upper one is left unset, which shows which way up a texture
    // lies: green at y = 22, nothing at y = 58.
    const auto picture = std::make_shared<PixelBuffer>(1, 2);
    picture->SetPixel(0, 0, {0, 255, 0, 255});
    // The field rises from 0 at x = 25 to 1 at x = 75 once stretched over 100 pixels. The face
    // starts at 0.5, x = 50, and an outline of 0.2 reaches down to 0.3, x = 40: hence black at 38,
    // red at 45 and white at 52.
    const auto field = std::make_shared<PixelBuffer>(2, 1, PixelFormat::Single);
    field->SetPixel(1, 0, Rgba8(255));

    Rectangles overlay;
    // Handed over first but with the higher order, so it must blend over the blue one: half red,
    // half blue.
    overlay.Add({0, 0, 20, 20}, {.color = {255, 0, 0, 128}}, {}, {.space = DrawSpace::Overlay, .sortingOrder = 1});
    overlay.Add({0, 0, 100, 20}, {.color = {0, 0, 255, 255}}, {.clip = Base::Vec4(0, 0, 50, 100)});
    overlay.Add({0, 20, 20, 40}, {}, {picture});
    overlay.Add({20, 20, 20, 40}, {}, {picture, DrawShading::Greyscale});
    overlay.Add({0, 80, 100, 20}, {.outlineColor = {255, 0, 0, 255}, .outlineWidth = 0.2f},
                {field, DrawShading::DistanceField});

    const std::tuple<int, int, Color> expected[] = {
        {10, 10, {0.5f, 0, 0.5f}}, {49, 10, Color::Blue},  {50, 10, Color::Black},
        {10, 22, Color::Green},    {10, 58, Color::Black}, {30, 22, {0.587f, 0.587f, 0.587f}},
        {38, 90, Color::Black},    {45, 90, Color::Red},   {52, 90, Color::White},
    };
    for (const auto& [x, y, color] : expected) EXPECT_THAT(PixelAt(x, y), Shows(color)) << x << ", " << y;
    EXPECT_EQ(GetStats().drawCalls, 1);

    // Changing the pixels in place must reach the next frame without a new list or style.
    picture->Fill({255, 255, 0, 255});
    EXPECT_THAT(PixelAt(10, 22), Shows(Color::Yellow));
}

TEST_F(GraphicsTest, AListMayUseAnyNumberOfTextures) {
    Rectangles overlay;
    const Color colors[] = {Color::Red, Color::Green, Color::Blue, Color::Yellow, Color::Cyan};
    for (int i = 0; i < 5; ++i)
        overlay.Add({static_cast<float>(i) * 20.0f, 0, 20, 20}, {}, {Texture::Create(1, 1, colors[i])->GetPixels()});
    for (int i = 0; i < 5; ++i) EXPECT_THAT(PixelAt(i * 20 + 10, 10), Shows(colors[i]));
    // Five textures are too many for one call, so the lists are split over two, and each rectangle
    // must still find its own texture.
    EXPECT_EQ(GetStats().drawCalls, 2);
}

TEST_F(GraphicsTest, WorldSpritesFollowTheirSortingGroup) {
    GetContentFiles().AddFile("square.svg",
                              R"(<svg width="200" height="200"><rect width="200" height="200" fill="#fff"/></svg>)");
    LoadObjects(R"([
        { "name": "Near", "position": [0, 2, 0], "rotation": [90, 0, 0],
          "components": { "SpriteRenderer": { "sprite": "@square", "color": "red" } } },
        { "name": "Far", "position": [1, 1, 0], "rotation": [90, 0, 0],
          "components": { "SpriteRenderer": { "sprite": "@square", "color": "blue" }, "SortingGroup": {} } }])");
    // The sprites are 2 units wide: Near covers x from -1 to 1, Far from 0 to 2. They overlap at
    // pixel 55, where the higher one wins until the sorting order outranks depth.
    EXPECT_THAT(PixelAt(55, 50), Shows(Color::Red));
    EXPECT_THAT(PixelAt(65, 50), Shows(Color::Blue));
    EXPECT_THAT(PixelAt(72, 50), Shows(Color::Black));

    Find<SortingGroup>("Far")->SetSortingOrder(1);
    EXPECT_THAT(PixelAt(55, 50), Shows(Color::Blue));
}

TEST_F(GraphicsTest, DebugLinesAreHiddenBySolidsAndExpire) {
    AddShapes(R"({ "box": [2, 2, 8], "color": "blue", "glow": true })");
    // This line runs at the foot of the box, so the box hides its middle. It is given no duration
    // and is gone after one step. The green one lasts a second and ignores depth, so it shows on
    // top of the box.
    Shared<DebugLines>().Draw({-4, 0, 0}, {4, 0, 0}, Color::Red);
    Shared<DebugLines>().Draw({-4, 0, 2}, {4, 0, 2}, Color::Green, 1.0f, false);
    EXPECT_THAT(PixelAt(20, 50), Shows(Color::Red));
    EXPECT_THAT(PixelAt(50, 50), Shows(Color::Blue));

    Step();
    EXPECT_THAT(PixelAt(20, 50), Shows(Color::Black));
    EXPECT_THAT(PixelAt(50, 70), Shows(Color::Green));
    StepSeconds(1.1);
    EXPECT_THAT(PixelAt(50, 70), Shows(Color::Blue));
}

TEST_F(GraphicsTest, ADisabledCameraRendersItsOwnLayersIntoATexture) {
    AddShapes(R"({ "plane": 40 })");
    AddShapes(R"({ "box": 2, "color": "red", "glow": true })")->GetGameObject().SetLayer(Layers::RenderTexture);
    Rectangles lists;
    // A white overlay over everything, and the plane above, must both stay out of the texture:
    // neither belongs to this camera's layer.
    lists.Add({0, 0, 100, 100}, {});
    lists.Add({0, 0, 4, 4}, {.color = {0, 255, 0, 128}}, {},
              {.space = DrawSpace::Camera, .camera = camera.Get(), .layer = Layers::RenderTexture});

    const Handle<RenderTexture> texture = RenderTexture::Create(40, 20);
    // Disabled, the camera draws only when Render is called. Its 10 units of height now fill 20
    // pixels, so the box covers x from 18 to 22, and pixel 30 must stay clear.
    camera->SetEnabled(false);
    camera->SetTargetTexture(texture);
    camera->SetBackgroundColor(Color::Clear);
    camera->SetCullingMask(Layers::MaskOf(Layers::RenderTexture));
    camera->Render();

    EXPECT_THAT(texture->GetPixels()->GetPixel(20, 10), Shows(Color::Red));
    EXPECT_THAT(texture->GetPixels()->GetPixel(30, 10), Shows(Color::Clear));
    // The green keeps its full strength and its own alpha, rather than being darkened by the clear
    // background.
    EXPECT_THAT(texture->GetPixels()->GetPixel(1, 1), Shows(Color::Green.WithAlpha(0.5f)));
}

TEST_F(GraphicsTest, AMissingBoneIsReportedByName) {
    LoadObject(
        R"({ "name": "Body", "components": { "SkinnedMeshRenderer": { "model": { "shapes": [{ "box": 1, "bone": "Tail" }] } } } })");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("bone 'Tail'")));
    // The error is reported while loading, and a frame can still be drawn afterwards.
    EXPECT_NO_THROW(PixelAt(0, 0));
}

using YardTest = Testing::EngineTest;

TEST_F(YardTest, ACrowdCostsNoDrawCallsAndWhatIsOutOfViewNoTriangles) {
    AddContentFolder("render");
    GetScenes().Load("Yard");
    Testing::TakeScreenshot("yard");
    const RenderStats alone = Shared<Graphics>().GetStats();

    // This row stands out of view and must add no triangles, not even through shadows. It stays in
    // the scene for the second count.
    for (int i = 0; i < 40; ++i) Instantiate(Find("Second"), {static_cast<float>(i), 0, -80}, Base::IdentityRotation);
    Shared<Graphics>().CaptureFrame();
    EXPECT_EQ(Shared<Graphics>().GetStats().triangles, alone.triangles);

    // Integer division lays the copies out in five rows of eight, x from -4 to 3 and z from -3 to
    // -7, in front of the camera.
    for (int i = 0; i < 40; ++i) Instantiate(Find("Second"), Vec3(i % 8 - 4, 0, -3 - i / 8), Base::IdentityRotation);
    Shared<Graphics>().CaptureFrame();
    EXPECT_GT(Shared<Graphics>().GetStats().triangles, alone.triangles);
    EXPECT_EQ(Shared<Graphics>().GetStats().drawCalls, 2);
}

}  // namespace
}  // namespace Engine
