/*
 * Tests the immediate-mode GUI by tapping and dragging on a small panel. The panel issues its
 * controls anew whenever OnGui runs and keeps the outcome in its own fields, which the test reads.
 * A screenshot then shows what was drawn, and a separate test checks how a style measures text.
 */
#include "engine/gui/gui.h"

#include "engine/core/machine/screen.h"
#include "support/engine/engine_test.h"
#include "support/engine/screenshot.h"

namespace Engine {
namespace {

/// A button, a toggle and a label below them, in pixels from the top left.
class Panel : public GuiBehaviour {
public:
    static void Describe(Base::TypeBuilder<Panel>& type) { type.Extends<GuiBehaviour>(); }

    int presses = 0;
    bool on = false;

protected:
    // A control reports back through the call that issues it. Toggle takes the present value and
    // returns the new one, so the result has to be stored or the switch would never stay on.
    void OnGui() override {
        const GuiSkin& skin = Gui::GetSkin();
        Gui::Box({10, 10, 300, 200}, GuiContent("Debug"), skin.box);
        if (Gui::Button({20, 40, 200, 40}, GuiContent("Press me"), skin.button)) ++presses;
        on = Gui::Toggle({20, 90, 200, 30}, on, GuiContent("Switch"), skin.toggle);
        Gui::Label({20, 130, 280, 30}, GuiContent(fmt::format("Pressed {} times", presses)), skin.label);
    }
};

class GuiTest : public Testing::EngineTest {
protected:
    GuiTest() { Base::GetTypes().Add<Panel>("GuiTestPanel"); }

    /// Screen points are from the bottom left.
    Base::Vec2 FromTop(float x, float y) const { return {x, static_cast<float>(Shared<Screen>().GetHeight()) - y}; }
};

TEST_F(GuiTest, ControlsShowAndAnswerTaps) {
    LoadObject(R"({ "name": "Eye", "tag": "MainCamera", "components": { "Camera": {} } })");
    const auto panel = Create<Panel>("Panel");
    Step();

    // The button covers y 40 to 80 and the toggle y 90 to 120, so 60 and 100 hit one each. An x of
    // 400 is beyond the box, which ends at 310.
    Tap(FromTop(100, 60));
    EXPECT_EQ(panel->presses, 1);
    Tap(FromTop(100, 100));
    EXPECT_TRUE(panel->on);
    EXPECT_EQ(panel->presses, 1) << "a tap answers one control";
    Tap(FromTop(400, 60));
    // The press begins on the button but is let go at y 300, below the box's edge at 210, so it
    // must not count.
    Drag(FromTop(100, 60), FromTop(100, 300));
    EXPECT_EQ(panel->presses, 1) << "a tap outside, or one that slides off, presses nothing";

    const PixelBuffer shot = Testing::TakeScreenshot("debug_gui");
    const auto pixelAt = [&](float x, float y) {
        const Base::Vec2 at = FromTop(x, y);
        return shot.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y));
    };
    const Base::Color button = Gui::GetSkin().button.normal.background;
    // The point lies 5 pixels inside the button's corner. Alpha is set to 1 because the finished
    // picture is opaque there, whatever the skin's own alpha.
    EXPECT_EQ(pixelAt(25, 45), PackColor({button.r, button.g, button.b, 1}));
    EXPECT_NE(pixelAt(15, 15), pixelAt(400, 400)) << "the box covers the scene";
    // Exact glyph pixels depend on the font, so it is enough that over 50 pixels in the label's
    // rectangle are bright.
    int bright = 0;
    for (int x = 20; x < 220; ++x) {
        for (int y = 130; y < 160; ++y) bright += pixelAt(static_cast<float>(x), static_cast<float>(y)).r > 200 ? 1 : 0;
    }
    EXPECT_GT(bright, 50) << "the label's text shows";

    Gui::SetEnabled(false);
    Tap(FromTop(100, 60));
    EXPECT_EQ(panel->presses, 1) << "a switched-off GUI answers nothing";
    // The GUI is switched on again first, so that only the disabled panel can account for the
    // ignored tap.
    Gui::SetEnabled(true);
    panel->SetEnabled(false);
    Tap(FromTop(100, 60));
    EXPECT_EQ(panel->presses, 1);
}

TEST_F(GuiTest, StylesMeasureTheirContentWithPadding) {
    const GuiStyle& label = Gui::GetSkin().label;
    const Base::Vec2 empty = label.CalcSize(GuiContent::none);
    EXPECT_EQ(empty, Base::Vec2(label.padding.left + label.padding.right, label.padding.top + label.padding.bottom));
    const Base::Vec2 shortText = label.CalcSize(GuiContent("ab"));
    const Base::Vec2 longText = label.CalcSize(GuiContent("abababab"));
    EXPECT_GT(shortText.y, empty.y + label.fontSize * 0.8f);
    // Without the padding, eight characters are four times as wide as two. The tolerance of 2
    // leaves room for rounding, and the height stays that of one line.
    EXPECT_NEAR(longText.x - empty.x, 4 * (shortText.x - empty.x), 2);
    EXPECT_EQ(longText.y, shortText.y);
}

}  // namespace
}  // namespace Engine
