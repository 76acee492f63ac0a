/*
 * Checks the scaler widgets by loading small scenes, stepping the engine and reading back scale
 * factors, rectangles and pixels. The fixture registers the widget types, so that the scenes can
 * name them, and holds the screen service, which the first two tests resize to drive the scalers.
 * The other tests keep the default screen of 540 by 960.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/screen.h"
#include "engine/render/camera.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"
#include "ui/widgets/scalers/camera_viewport_fitter.h"
#include "ui/widgets/scalers/quor_canvas_scaler.h"
#include "ui/widgets/scalers/quorbit_aspect_ratio_fitter.h"
#include "ui/widgets/scalers/quorbit_canvas_scaler.h"
#include "ui/widgets/scalers/register_types.h"

namespace Quorbit::Ui {
namespace {

using Base::Vec2;

class ScalerWidgetsTest : public Testing::EngineTest {
protected:
    ScalerWidgetsTest() { RegisterScalerWidgets(Base::GetTypes()); }

    Engine::Screen& screen = Engine::Service<Engine::Screen>();
};

TEST_F(ScalerWidgetsTest, PresetsReadTheOrientationOnlyWhenEnabled) {
    screen.SetSize(1000, 1000);
    const auto root = LoadObject(R"({"name": "Canvas", "components": {"QuorbitCanvasScaler": {"mode": "Auto1440p"}},
        "children": [{"name": "Fit", "components": {"QuorbitAspectRatioFitter":
            {"mode": "Orientation", "portraitAspectRatio": 0.5, "landscapeAspectRatio": 2}}}]})");
    // The scene was loaded on a square screen, which counts as portrait. Turning the screen and
    // stepping must leave both widgets on their portrait values until they are enabled again.
    screen.SetSize(1280, 720);
    Step();
    EXPECT_EQ(Find<QuorbitCanvasScaler>("Canvas")->GetReferenceResolution(), Vec2(1440, 2560));
    EXPECT_EQ(Find<QuorbitAspectRatioFitter>("Fit")->GetAspectRatio(), 0.5f);

    root->SetActive(false);
    root->SetActive(true);
    // A reference turned to 2560 by 1440 gives 1280 / 2560 = 720 / 1440 = 0.5.
    EXPECT_EQ(Find<Engine::Canvas>("Canvas")->GetScaleFactor(), 0.5f);
    EXPECT_EQ(Find<QuorbitAspectRatioFitter>("Fit")->GetAspectRatio(), 2);
}

class PhoneScaler : public QuorCanvasScaler {
    Vec2 GetDefaultReferenceResolution() const override { return {300, 400}; }
    // Up to 4 inches the scale is multiplied by 1.5, at 5 inches by 1, and from 10 inches by 0.5.
    ScaleValues GetDefaultScaleValues() const override { return {4, 1.5f, 10, 0.5f, 5}; }
};

TEST_F(ScalerWidgetsTest, PhysicalSizeEasesTheScaleBetweenItsKeys) {
    screen.SetSize(600, 800);
    const auto canvas = Create<PhoneScaler>()->GetComponent<Engine::Canvas>();
    // The diagonal is 1000 pixels, so this DPI gives a screen of that many inches, and 600 / 300
    // makes the plain factor 2. At 6.25 inches, a quarter of the way from 5 to 10, smooth easing
    // turns 0.25 into 0.15625: 2 * (1 - 0.5 * 0.15625) = 1.84375, where a straight line would give
    // 1.75.
    for (const auto& [inches, factor] : {std::pair{2.0f, 3.0f}, {5.0f, 2.0f}, {6.25f, 1.84375f}, {20.0f, 1.0f}}) {
        screen.SetDpi(1000 / inches);
        Step();
        EXPECT_NEAR(canvas->GetScaleFactor(), factor, 1e-4) << inches;
    }
}

TEST_F(ScalerWidgetsTest, CameraDrawsOnlyInsideTheFittedRectangle) {
    LoadObjects(R"([
        {"name": "Camera", "components": {"Camera": {"backgroundColor": "#00ff00"}}},
        {"name": "Broken", "components": {"CameraViewportFitter": {"targetCamera": "Camera"}}},
        {"name": "Canvas", "components": {"CanvasScaler": {}}, "children": [{"name": "View", "components": {
            "RectTransform": {"anchor": "BottomLeft", "at": [-108, 480], "size": [648, 960]},
            "CameraViewportFitter": {"rectTransform": ".", "canvas": "^", "targetCamera": "Camera"}}}]}])");
    Step();
    const Engine::Camera& camera = *Find<Engine::Camera>("Camera");
    // The canvas scales by 0.5, so each number of the view's rectangle arrives halved. The part
    // left of the screen is kept, not cut off.
    EXPECT_EQ(camera.GetPixelRect(), (Base::Rect{-54, 240, 324, 480}));
    // A point straight ahead of the camera falls in the middle of the whole rectangle: -54 + 324 /
    // 2 = 108 and 240 + 480 / 2 = 480.
    EXPECT_EQ(Vec2(camera.WorldToScreenPoint({0, 0, 5})), Vec2(108, 480));
    // This fitter was given neither a rectangle nor a canvas, so it has switched itself off and
    // left the shared camera alone.
    EXPECT_FALSE(Find<CameraViewportFitter>("Broken")->IsEnabled());

    const Engine::PixelBuffer shot = Testing::TakeScreenshot("camera_viewport");
    // The rectangle ends at x = -54 + 324 = 270, so the two samples lie 10 pixels to either side
    // of its edge.
    EXPECT_EQ(shot.GetPixel(260, 480).g, 255);
    EXPECT_EQ(shot.GetPixel(280, 480).g, 0);
}

TEST_F(ScalerWidgetsTest, FullScreenTransformUndoesItsParents) {
    LoadObject(R"({"name": "Canvas", "components": {"CanvasScaler": {}}, "children": [
        {"name": "Parent", "scale": 0.5, "rotation": [0, 0, 30], "components": {"RectTransform": {"at": [70, 20]}},
         "children": [{"name": "Cover", "components": {"FullScreenTransform": {"canvas": "^"}}}]}]})");
    Step();
    const auto corners = Find<Engine::RectTransform>("Cover")->GetWorldCorners();
    // The parent's offset, half scale and turn of 30 degrees must all cancel out: corner 0 is the
    // screen's bottom left and corner 2 its top right.
    EXPECT_LT(Base::Distance(corners[0], {0, 0, 0}), 0.01f);
    EXPECT_LT(Base::Distance(corners[2], {540, 960, 0}), 0.01f);
}

}  // namespace
}  // namespace Quorbit::Ui
