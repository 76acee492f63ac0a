/*
 * Checks how GUI elements are measured, placed, drawn and touched. The layout tests hand a group
 * elements of known size, pass it a room through `CalculateBounds` and compare the rectangles it
 * kept. The fixture tests run behaviours whose `OnGui` draws, advance with `Step`, and then look
 * at callbacks or at screenshot pixels. Layout has to come before rendering, so `DebugPanel`
 * measures its tree in `Awake` and `OnGui` reuses those bounds.
 */
#include "framework/utilities/gui/gui_elements.h"

#include "engine/core/machine/screen.h"
#include "engine/gui/gui.h"
#include "framework/utilities/helpers/gui_helper.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"

namespace Quorbit::Gui {
namespace {

using Base::Rect;
using Base::Vec2;

/// An element that wants a size of its own.
class Sized : public BaseGuiElement {
public:
    // No content, no style and zero padding, so nothing but `size` and the optional alignment can
    // influence the rectangles a test compares.
    Sized(Vec2 size, std::optional<GuiAlignment> alignment = std::nullopt)
        : BaseGuiElement(GuiFormat(Engine::GuiContent::none, std::nullopt, GuiPadding::zero, std::move(alignment))),
          size(size) {}

    // Takes only the position from the room and ignores its width and height, so an element can
    // ask for more than there is, such as 300 in a room of 200.
    Rect CalculateBounds(IGuiPositioning& positioning) override {
        return {positioning.GetPosition().x, positioning.GetPosition().y, size.x, size.y};
    }

protected:
    bool RenderElement(const Rect&) override { return false; }

private:
    Vec2 size;
};

TEST(GuiLayout, AVerticalGroupStacksItsElementsAcrossItsWidth) {
    GuiElementVerticalGroup group(nullptr);
    CreateInGroup<Sized>(group, Vec2(50, 20));
    CreateInGroup<Sized>(group, Vec2(300, 30));
    GuiPositioning room(0, 0, 200, 300);
    // The group grows to its widest element, 300, although the room has 200; the height is the sum
    // 20 + 30.
    EXPECT_EQ(group.CalculateBounds(room), (Rect{0, 0, 300, 50}));
    // The narrow element is stretched to the room's 200, not to the group's 300, while the wide
    // one keeps its own width.
    EXPECT_EQ(group.GetElementBounds(), (std::vector<Rect>{{0, 0, 200, 20}, {0, 20, 300, 30}}));

    // The tens are the sides and the fives are top and bottom: the element starts at (10, 5), its
    // width is 200 - 10 - 10 = 180, and the group is 5 + 20 + 5 = 30 high.
    GuiElementVerticalGroup padded(GuiFormat(Engine::GuiContent::none, std::nullopt, {5, 10, 5, 10}, std::nullopt),
                                   nullptr);
    CreateInGroup<Sized>(padded, Vec2(20, 20));
    EXPECT_EQ(padded.CalculateBounds(room), (Rect{0, 0, 200, 30}));
    EXPECT_EQ(padded.GetElementBounds().front(), (Rect{10, 5, 180, 20}));
}

TEST(GuiLayout, AHorizontalRowGivesFixedWidthsAndTheRestToTheLast) {
    // One measured width lies above the fixed 100 and one below it, and both must give the same
    // row, so the measured width counts for nothing here.
    for (const float measured : {150.0f, 60.0f}) {
        GuiElementHorizontalGroup row(nullptr);
        GuiElementSpacing::Create(row, 4);
        CreateInGroup<Sized>(row, Vec2(measured, 10), GuiAlignment::FixedWidth(100));
        CreateInGroup<Sized>(row, Vec2(measured, 10));
        GuiPositioning room(10, 0, 400, 50);
        row.CalculateBounds(room);
        // The room ends at 10 + 400 = 410. After the spacing of 4 and the fixed 100 the last
        // element starts at 114 and takes the remaining 296.
        EXPECT_EQ(row.GetElementBounds(), (std::vector<Rect>{{10, 0, 4, 4}, {14, 0, 100, 10}, {114, 0, 296, 10}}))
            << measured;
    }
}

TEST(GuiLayout, AlignmentsAndIndentsMoveFromWhereTheyAre) {
    // The first pair is the minimum and the second the maximum. A width of 10 is raised to 50, 60
    // passes unchanged and 100 is cut to 80; a zero sets no limit.
    const GuiAlignment between({50, 0}, {80, 0});
    EXPECT_EQ(between.CalculateWidth(10), 50);
    EXPECT_EQ(between.CalculateWidth(60), 60);
    EXPECT_EQ(between.CalculateWidth(100), 80);
    EXPECT_EQ(between.CalculateHeight(100), 100) << "no limit on height";

    GuiPositioning room(0, 0, 200, 100);
    room.SetIndentLevel(1);
    room.SetIndentLevel(2);
    // An indent level is absolute: setting 2 again moves nothing. At 15 a level, level 2 puts x at
    // 30 and leaves 200 - 30 = 170 of width.
    room.SetIndentLevel(2);
    EXPECT_EQ(room.GetPosition(), (Rect{30, 0, 170, 100}));
    room.Reset();
    EXPECT_EQ(room.GetPosition(), (Rect{0, 0, 200, 100}));
    EXPECT_EQ(room.GetIndentLevel(), 0);

    EXPECT_EQ(GuiFormat::box.padding, GuiPadding::zero);
    EXPECT_EQ(GuiFormat("text").padding, GuiFormat::defaultPadding);
}

/// A panel of a button and a toggle in a box, laid out once and rendered every GUI pass.
class DebugPanel : public Engine::GuiBehaviour {
public:
    static void Describe(Base::TypeBuilder<DebugPanel>& type) { type.Extends<GuiBehaviour>(); }

    std::shared_ptr<GuiElementVerticalGroup> root;
    // Gets one entry for each call of the toggle's callback, holding the new value.
    std::vector<bool> valueChanges;
    int presses = 0;
    // Counts calls of the root group's change callback, which a toggle deep in the tree sets off
    // but a button press does not.
    int changedRenders = 0;

protected:
    void Awake() override {
        // The callbacks capture `this`, so the tree must not be rendered after the panel is gone.
        root = std::make_shared<GuiElementVerticalGroup>(GuiFormat::box, [this] { ++changedRenders; });
        // The order of creation is the order of `GetElementBounds`: label 0, button 1, spacing 2,
        // row 3. The test picks its touch targets by these indices.
        GuiElementLabel::Create(*root, "Cheats");
        GuiElementButton::Create(*root, "Add money", [this] { ++presses; });
        GuiElementSpacing::CreateDefault(*root);
        auto row = GuiElementHorizontalGroup::Create(*root);
        GuiElementToggle::Create(*row, "Fast time", false, [this](bool value) { valueChanges.push_back(value); });
        GuiPositioning room(20, 20, 260, 400);
        root->CalculateBounds(room);
    }
    void OnGui() override { root->Render(root->GetBounds()); }
};

class GuiElementsTest : public Testing::EngineTest {
protected:
    // The type has to be registered before a test creates a `DebugPanel`.
    GuiElementsTest() { Base::GetTypes().Add<DebugPanel>("DebugPanel"); }

    /// The centre of an element, in screen points from the bottom left.
    Vec2 CentreOf(const Rect& rect) const {
        // GUI rectangles count y downwards from the top and touches count it upwards, so y is
        // flipped. On a screen 960 high, a rectangle at y 20 with height 40 has its centre at 960
        // - 40 = 920.
        return {rect.x + rect.width / 2,
                static_cast<float>(Engine::Shared<Engine::Screen>().GetHeight()) - (rect.y + rect.height / 2)};
    }
};

TEST_F(GuiElementsTest, APanelShowsAndAnswersTouchesReportingEachChangeOnce) {
    LoadObject(R"({ "name": "Eye", "tag": "MainCamera", "components": { "Camera": {} } })");
    const auto panel = Create<DebugPanel>("Panel");
    Step();
    const std::vector<Rect> rows = panel->root->GetElementBounds();
    ASSERT_EQ(rows.size(), 4U);

    Tap(CentreOf(rows[1]));
    EXPECT_EQ(panel->presses, 1);
    EXPECT_EQ(panel->changedRenders, 0) << "a press changes no value";

    // This is the centre of the row, not of the toggle itself; it hits because the toggle is the
    // last element and so fills the row's width.
    Tap(CentreOf(rows[3]));
    EXPECT_EQ(panel->valueChanges, std::vector<bool>{true});
    EXPECT_EQ(panel->changedRenders, 1);
    Step(5);
    EXPECT_EQ(panel->changedRenders, 1) << "the change is reported once, not on every render";

    const Engine::PixelBuffer shot = Testing::TakeScreenshot("debug_gui_panel");
    const auto pixelAt = [&](Vec2 point) {
        return shot.GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
    };
    const Base::Color box = Engine::Gui::GetSkin().box.normal.background;
    const Rect& bounds = panel->root->GetBounds();
    // Samples just inside the box's bottom left corner, away from the elements' text, and compares
    // it with a point at x 500, well right of the room's edge at 20 + 260 = 280.
    EXPECT_NE(pixelAt(CentreOf({bounds.x + 2, bounds.y + bounds.height - 4, 1, 1})), pixelAt({500, 100}))
        << "the box shows behind its elements";
    // A fully transparent background would make the pixel comparison above meaningless.
    EXPECT_GT(box.a, 0);
}

TEST_F(GuiElementsTest, LayoutMustComeFirstAndUnstyledKindsNeedAStyle) {
    GuiElementVerticalGroup group(nullptr);
    CreateInGroup<Sized>(group, Vec2(10, 10));
    // No bounds have been calculated yet, so rendering is refused.
    EXPECT_THROW(group.Render({}), Base::InvalidOperationError);
    GuiPositioning room(0, 0, 100, 100);
    // The qualified call bypasses the group's own override and reaches the base layout, which
    // throws for an element without a style.
    EXPECT_THROW(group.BaseGuiElement::CalculateBounds(room), Base::InvalidOperationError);
    EXPECT_TRUE(Engine::Gui::GetEnabled()) << "the GUI's switch is put back after a failed render";
}

/// Shows one of the helper's messages in every GUI pass.
class Message : public Engine::GuiBehaviour {
public:
    static void Describe(Base::TypeBuilder<Message>& type) { type.Extends<GuiBehaviour>(); }

    bool fullscreen = false;

protected:
    void OnGui() override {
        if (fullscreen) {
            Helper::GuiHelper::RenderGuiFullscreenMessage("Loading", 40);
        } else {
            // The point lies straight ahead of the camera, so it lands in the middle of the
            // screen, where the test looks for the box.
            Helper::GuiHelper::RenderGuiMessageAboveObject("Hut", Base::Vec3(0, 0, 10));
        }
    }
};

TEST_F(GuiElementsTest, HelperMessagesCoverTheScreenOrSitAboveAnObject) {
    Base::GetTypes().Add<Message>("GuiTestMessage");
    LoadObject(R"({ "name": "Eye", "tag": "MainCamera", "components": { "Camera": {} } })");
    const auto message = Create<Message>();
    Step();
    const Vec2 middle = Engine::Shared<Engine::Screen>().GetSize() / 2.0f;
    const auto taken = [](const char* name) { return Testing::TakeScreenshot(name); };
    const Engine::PixelBuffer above = taken("gui_message_above_object");
    const auto pixel = [](const Engine::PixelBuffer& shot, Vec2 at) {
        return shot.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    // Pixel y grows upwards, so adding 5 looks above the point. The corner at (5, 5) serves as the
    // empty background in both comparisons.
    EXPECT_NE(pixel(above, middle + Vec2(0, 5)), pixel(above, {5, 5})) << "the box sits just above the point";
    EXPECT_EQ(pixel(above, middle - Vec2(0, 5)), pixel(above, {5, 5})) << "and nothing below it";

    message->fullscreen = true;
    Step();
    const Engine::PixelBuffer full = taken("gui_fullscreen_message");
    // On the 540 by 960 screen the second point is (537, 957), the corner opposite (2, 2).
    EXPECT_EQ(pixel(full, {2, 2}), pixel(full, middle * 2.0f - 3.0f)) << "one box over the whole screen";
    // Two equal corners would also fit an empty screen, so the same pixel must differ from the
    // earlier screenshot.
    EXPECT_NE(pixel(full, {2, 2}), pixel(above, {2, 2}));
    EXPECT_EQ(Helper::GuiHelper::GetScreenRect(), (Rect{0, 0, 540, 960}));
}

}  // namespace
}  // namespace Quorbit::Gui
