/*
 * Builds small canvases from JSON text and checks the image widgets by reading their meshes,
 * materials and raycasts, or pixels of a screenshot. The fixture registers the widget types and
 * supplies their content, then each test loads its objects, changes them and steps the engine.
 * Properties can be read at once, but meshes, textures and derived scales are read after a step.
 * Positions in meshes are relative to the centre of the widget's rectangle, while raycasts and
 * pixels use screen positions.
 */
#include "base/files.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "support/base/paths.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"
#include "ui/widgets/images/auto_adjust_image.h"
#include "ui/widgets/images/gradient_image.h"
#include "ui/widgets/images/non_drawing_graphic.h"
#include "ui/widgets/images/quorbit_image_sheet.h"
#include "ui/widgets/images/register_types.h"

namespace Quorbit::Ui {
namespace {

using Base::Color;
using Base::Vec2;
using Engine::Rgba8;

class ImageWidgetsTest : public Testing::EngineTest {
protected:
    ImageWidgetsTest() {
        RegisterImageWidgets(Base::GetTypes());
        AddContentFolder("canvas");
        for (const std::string name : {"material_ui_defaultgradient", "material_ui_defaultgreyscale"})
            AddContent(name, Base::ReadFile(Testing::GetSourceFolder() / "content" / (name + ".jsonc")));
    }

    /// A canvas whose units are pixels, with the screen's centre at (270, 480).
    void Load(const std::string& children) {
        LoadObject(R"({"name": "Canvas", "components": {"Canvas": {}}, "children": [)" + children + "]}");
        Step();
    }

    // Returns a copy, so a vertex kept from before a step does not follow later rebuilds. For a
    // plain quad, index 0 is the bottom left corner, 1 the top left and 2 the top right. The index
    // is not checked, so the mesh must already hold that many vertices.
    Engine::DrawVertex VertexOf(std::string_view name, std::size_t index) {
        return Find<Engine::Graphic>(name)->GetMesh().GetVertices()[index];
    }
};

TEST_F(ImageWidgetsTest, OverridesHideTheDesignedValuesUntilTheyAreTakenAway) {
    Load(
        R"({"name": "A", "components": {"QuorbitImage": {"sprite": "@sprites/coin", "color": "#ff0000", "alpha": 0.5}}})");
    const auto image = Find<QuorbitImage>("A");
    const auto material = Engine::Asset::Create<Engine::Material>();
    image->SetOverrideColour(Color::Blue);
    image->SetOverrideEmptySprite(true);
    image->SetOverrideMaterial(material);
    Step();
    // The override replaces the hue but the designed alpha still applies: 0.5 of 255 rounds to
    // 128.
    EXPECT_EQ(VertexOf("A", 0).color, Rgba8(0, 0, 255, 128));
    EXPECT_FALSE(image->GetMesh().GetRuns()[0].style.texture);
    EXPECT_EQ(image->GetPreferredWidth(), 0);
    EXPECT_EQ(image->GetMaterial(), material);

    // The copy is made while the overrides are in force. Clearing its colour must bring back the
    // designed red at half alpha, which shows that the blue was not baked into the copy as its
    // design.
    const auto copy = Engine::Instantiate(image);
    copy->SetOverrideColour(std::nullopt);
    EXPECT_EQ(copy->GetOverrideColour(), Color::Red.WithAlpha(0.5f));

    image->SetOverrideEmptySprite(false);
    image->SetOverrideMaterial(nullptr);
    Step();
    EXPECT_TRUE(image->GetMesh().GetRuns()[0].style.texture);
    EXPECT_FALSE(image->GetMaterial());
}

TEST_F(ImageWidgetsTest, BordersFollowTheRectangleByHowTheSpriteIsSliced) {
    // Doubled braces are literal ones for fmt. Each object ends in a comma, so the results can be
    // joined in front of the last, hand-written objects.
    const auto sliced = [](const char* name, const char* border, const char* size) {
        return fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {{"size": {}}}, "QuorbitImage": {{
            "autoPixelsPerUnit": true, "sliced": {{"texture": {{}}, "area": [0, 0, 100, 100], "border": {}}}}}}}}},)",
                           name, size, border);
    };
    Load(sliced("Across", "[20, 0]", "[400, 50]") + sliced("Up", "[0, 20]", "[200, 50]") +
         sliced("Small", "20", "[25, 400]") + sliced("Large", "20", "[200, 400]") +
         R"({"name": "Old", "components": {"QuorbitImage": {"spritePixelScale": 0.25}}},
            {"name": "Auto", "components": {"RectTransform": {"size": [400, 48]},
                                            "AutoAdjustImage": {"sliced": "@sprites/panel", "autoPixelsPerUnit": true}}})");
    // The sprite area is 100 by 100. With side borders the height decides (100 / 50 = 2), and with
    // top and bottom borders the width does (100 / 200 = 0.5). With borders all round the larger
    // ratio fits Small (100 / 25 = 4), while Large would get 0.5 and is held at 1.
    for (const auto& [name, expected] : {std::pair{"Across", 2.0f}, {"Up", 0.5f}, {"Small", 4.0f}, {"Large", 1.0f}})
        EXPECT_EQ(Find<QuorbitImage>(name)->GetPixelsPerUnit(), expected) << name;
    // At 2 pixels per unit the 20 pixel border is 10 units wide, so the first slice ends at -200 +
    // 10.
    EXPECT_EQ(VertexOf("Across", 2).position.x, -190);
    // The older scale setting is the reciprocal of the multiplier: 1 / 0.25 = 4.
    EXPECT_EQ(Find<QuorbitImage>("Old")->GetPixelsPerUnitMultiplier(), 4);

    EXPECT_EQ(Find<AutoAdjustImage>("Auto")->GetPixelsPerUnitMultiplier(), 2);
    // Resizing alone must be enough to have the multiplier worked out again on the next step.
    Find<Engine::RectTransform>("Auto")->SetSizeDelta({400, 400});
    Step();
    EXPECT_EQ(Find<AutoAdjustImage>("Auto")->GetPixelsPerUnitMultiplier(), 1);
}

TEST_F(ImageWidgetsTest, SheetPlaysRowByRowFromTheTopAndWraps) {
    Load(
        R"({"name": "A", "components": {"QuorbitImageSheet": {"sliced": {"texture": {}}, "gridWidth": 4, "gridHeight": 2}}},
            {"name": "Still", "components": {"QuorbitImageSheet": {"sprite": {"texture": {}}, "gridWidth": 4, "frameRate": 0}}})");
    // Frame 0 is the top left cell of the 4 by 2 grid. Texture coordinates rise upwards, so its
    // bottom left corner is at (0, 0.5).
    EXPECT_EQ(VertexOf("A", 0).uv, Vec2(0, 0.5f));
    // Stopping scaled time shows that the sheet runs on unscaled time.
    Engine::Time::SetTimeScale(0);
    StepSeconds(0.53);
    // Frame 5 is the second cell of the lower row, so it spans 0.25 to 0.5 across and 0 to 0.5 up.
    // This fits ten frames a second, 0.53 seconds in.
    EXPECT_EQ(VertexOf("A", 0).uv, Vec2(0.25f, 0));
    EXPECT_EQ(VertexOf("A", 2).uv, Vec2(0.5f, 0.5f));
    StepSeconds(0.3);
    // After 0.83 seconds the count has reached 8, which wraps to 0 on a sheet of eight cells.
    EXPECT_EQ(Find<QuorbitImageSheet>("A")->GetCurrentFrame(), 0);
    // With a frame rate of zero the image reaches the far corner of the texture, although a cell
    // of its grid would end at 0.25 across.
    EXPECT_EQ(VertexOf("Still", 2).uv, Vec2(1, 1));
}

TEST_F(ImageWidgetsTest, SkewKeepsTheChosenSideInPlace) {
    const auto skewed = [](const char* name, const char* size, const char* settings) {
        return fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {{"size": {}}},
                               "SkewImage": {{"skewAngle": 45, {}}}}}}})",
                           name, size, settings);
    };
    Load(skewed("One", "[100, 50]", R"("uniformSide": "SideOne")") + "," +
         skewed("Centre", "[100, 50]", R"("skewingMode": "Vertical")") + "," +
         skewed("Flat", "[100, 0]", R"("uniformSide": "SideTwo")"));
    // The bottom left corner moves from (-50, -25) by 100, the width times the tangent of 45
    // degrees, while the top left corner stays put.
    EXPECT_EQ(Vec2(VertexOf("One", 0).position), Vec2(50, -25));
    EXPECT_EQ(Vec2(VertexOf("One", 1).position), Vec2(-50, 25));
    // With no side chosen the skew is shared: the left side drops by 25 and the right side rises
    // by 25, together the height of 50.
    EXPECT_EQ(Vec2(VertexOf("Centre", 0).position), Vec2(-50, -50));
    EXPECT_EQ(Vec2(VertexOf("Centre", 2).position), Vec2(50, 50));
    // A rectangle without height must still give a finite position; a NaN would fail this
    // comparison.
    EXPECT_EQ(Vec2(VertexOf("Flat", 0).position), Vec2(-50, 0));
}

TEST_F(ImageWidgetsTest, HolesLetPointersThroughAnInvisibleBlocker) {
    Load(R"({"name": "Hole", "components": {"RectTransform": {}}},
            {"name": "Blocker", "components": {"RectTransform": {"anchor": "Fill"},
                                               "NonDrawingGraphic": {"holeList": ["Hole", "Hole"]}}})");
    const auto blocker = Find<NonDrawingGraphic>("Blocker");
    EXPECT_TRUE(Find<Engine::Canvas>("Canvas")->GetDrawList().IsEmpty());
    // The hole lies at the canvas centre, so this point passes through it, while the next one is
    // outside the hole and is blocked.
    EXPECT_FALSE(blocker->Raycast({270, 480}, nullptr));
    EXPECT_TRUE(blocker->Raycast({100, 480}, nullptr));
    // The hole was listed twice, yet one removal must close it completely.
    blocker->RemoveHole(Find<Engine::RectTransform>("Hole"));
    EXPECT_TRUE(blocker->Raycast({270, 480}, nullptr));
}

TEST_F(ImageWidgetsTest, GradientsKeepTheirOwnTintsAndGreyscaleHasNoColour) {
    Load(R"({"name": "Down", "components": {"RectTransform": {"size": 200, "at": [0, 300]},
               "GradientImage": {"primaryTint": "#ff0000", "secondaryTint": "#0000ff"}}},
            {"name": "Across", "components": {"RectTransform": {"size": [400, 100], "at": [0, 120]},
               "GradientImage": {"sliced": "@sprites/panel", "primaryTint": "#00ff00", "orientation": "Horizontal"}}},
            {"name": "Grey", "components": {"GreyscaleImage": {"sprite": "@sprites/coin"}}},
            {"name": "Skew", "components": {"RectTransform": {"size": [300, 100], "at": [0, -200]},
               "SkewImage": {"sprite": "@sprites/panel", "skewAngle": 10}}})");
    const Engine::PixelBuffer shot = Testing::TakeScreenshot("image_widgets");
    // Down covers y from 680 to 880, counted upwards. Both samples lie 5 pixels inside an end,
    // where the blend is still within 1/40 of the pure tint.
    EXPECT_GT(shot.GetPixel(270, 875).r, 240);
    EXPECT_GT(shot.GetPixel(270, 685).b, 240);
    // Across covers x from 70 to 470. A sample 20 pixels in has a twentieth of the blend, about 13
    // of 255 in red, and the far sample about 242.
    EXPECT_LT(shot.GetPixel(90, 600).r, 30);
    EXPECT_GT(shot.GetPixel(450, 600).r, 225);
    const Rgba8 grey = shot.GetPixel(270, 480);
    // Requiring some red rules out a black pixel, which would also have equal channels.
    EXPECT_TRUE(grey.r > 0 && grey.r == grey.g && grey.g == grey.b);

    // This is a handle to the image's own material, not a second material. It must go empty once
    // the image is destroyed, or each gradient would leave a material behind.
    const auto copy = Find<GradientImage>("Down")->GetMaterial();
    Engine::Destroy(Find("Down"));
    Step(2);
    EXPECT_FALSE(copy);
}

}  // namespace
}  // namespace Quorbit::Ui
