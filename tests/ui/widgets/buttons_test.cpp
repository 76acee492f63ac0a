/*
 * Checks how a button, an object disabler and an anti-button turn presses and requests into
 * reports and visible state. LoadButton builds one button and connects handlers that write its
 * starts, repeats and ends, with their flags, to reports, and the times of the repeats to
 * repeatTimes. PressButton sets the moment those times are measured from, so a test that reads
 * them has to press through it. Presses are sent to screen positions, so what lies under the point
 * decides what hears them.
 */
#include "engine/canvas/rect_transform.h"
#include "support/engine/engine_test.h"
#include "ui/widgets/buttons/anti_button.h"
#include "ui/widgets/buttons/game_object_disabler.h"
#include "ui/widgets/buttons/quorbit_button.h"
#include "ui/widgets/buttons/register_types.h"

namespace Quorbit::Ui {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::ThrowsWith;

const Base::Vec2 Centre(270, 480);
// 320 units above the middle, well beyond the button's edge at 50.
const Base::Vec2 Beside(270, 800);

class ButtonWidgetsTest : public Testing::EngineTest {
protected:
    ButtonWidgetsTest() { RegisterButtonWidgets(Base::GetTypes()); }

    /// A 100-unit button "Buy" in the middle of the screen, with these children, that records what it reports.
    void LoadButton(const std::string& children = "[]") {
        LoadObjects(R"([{ "name": "Events", "components": { "StandaloneInputModule": {} } },
            { "name": "Canvas", "components": { "GraphicRaycaster": {} }, "children": [
                { "name": "Buy", "components": { "Image": {}, "QuorbitButton": {} }, "children": )" +
                    children + "}]}]");
        Step();
        button = Find<QuorbitButton>("Buy");
        // The connections are detached because none is kept, and the handlers go on writing to
        // this fixture after LoadButton returns. The name is copied into each handler, since the
        // loop variable ends with its turn.
        for (auto [event, name] : {std::pair{&button->PressHasStarted, "start"},
                                   {&button->PressHasRepeated, "repeat"},
                                   {&button->PressHasEnded, "end"}})
            event->Connect([this, name = name](bool counts) { reports.push_back(fmt::format("{} {}", name, counts)); })
                .Detach();
        button->PressHasRepeated.Connect([this](bool) { repeatTimes.push_back(Engine::Time::GetTime() - pressTime); })
            .Detach();
    }

    void PressButton() {
        Press(Centre);
        pressTime = Engine::Time::GetTime();
    }

    Engine::Handle<QuorbitButton> button;
    std::vector<std::string> reports;
    std::vector<double> repeatTimes;
    double pressTime = 0;
};

TEST_F(ButtonWidgetsTest, AHeldButtonRepeatsEverFasterWhileTheFingerIsOnIt) {
    LoadButton();
    PressButton();
    StepSeconds(1.0);
    ASSERT_EQ(repeatTimes.size(), 3u);
    // After a first wait of 0.5 s the gaps shrink, here to 0.25 and 0.2, and further down to 0.05.
    for (const auto& [time, expected] :
         {std::pair{repeatTimes[0], 0.5}, {repeatTimes[1], 0.75}, {repeatTimes[2], 0.95}})
        EXPECT_NEAR(time, expected, 0.02);

    // Off the button the ramp pauses, and it goes on where it was once the finger is back.
    MoveTo(Beside);
    StepSeconds(1.0);
    EXPECT_EQ(repeatTimes.size(), 3u);
    MoveTo(Centre);
    StepSeconds(2.5);
    ASSERT_GT(repeatTimes.size(), 20u);
    EXPECT_NEAR(repeatTimes.back() - repeatTimes.end()[-2], 0.05, 0.02);
    // Both of these repeats came after the finger was back. A ramp that had started again would
    // give a gap of 0.25 here, as between the first two repeats.
    EXPECT_NEAR(repeatTimes[4] - repeatTimes[3], 0.155, 0.02);

    // Lifted beside the button, the press does not count.
    MoveTo(Beside);
    Release(Beside);
    EXPECT_EQ(reports.front(), "start true");
    EXPECT_EQ(reports.back(), "end false");
    EXPECT_EQ(std::ranges::count(reports, "repeat true"), static_cast<long>(repeatTimes.size()));

    reports.clear();
    PressButton();
    Release(Centre);
    EXPECT_THAT(reports, ElementsAre("start true", "end true"));
}

TEST_F(ButtonWidgetsTest, APressThatStartsLockedNeverCounts) {
    LoadButton();
    button->SetInteractable(false);
    PressButton();
    button->SetInteractable(true);
    // Long enough for the repeat at 0.5 s and too short for the one at 0.75 s. The unlocking
    // changes nothing, because the flag is settled when the press starts.
    StepSeconds(0.55);
    Release(Centre);
    EXPECT_THAT(reports, ElementsAre("start false", "repeat false", "end false"));
}

TEST_F(ButtonWidgetsTest, PausingOrSwitchingOffEndsAPressOnceAndTheNextPressStartsAfresh) {
    LoadButton();
    PressButton();
    GetRuntime().SetPaused(true);
    GetRuntime().SetPaused(false);
    // The pause and this later release together give a single end.
    Release(Centre);
    EXPECT_THAT(reports, ElementsAre("start true", "end true"));

    // A listener to a press must hear its end, or an upgrade cell would wait for ever with its scroll view locked.
    reports.clear();
    PressButton();
    // A second finger on a button that is already held gives no second start.
    Press(Centre + Base::Vec2(10, 0), 1);
    Find("Buy")->SetActive(false);
    StepSeconds(1);
    Release(Centre);
    Find("Buy")->SetActive(true);
    EXPECT_THAT(reports, ElementsAre("start true", "end false"));

    reports.clear();
    PressButton();
    button->SetEnabled(false);
    button->SetEnabled(true);
    Release(Centre);
    EXPECT_THAT(reports, ElementsAre("start true", "end true"));
}

// The suffix of a child's name tells when it shows: _on while the button can be pressed, _off
// while it is locked, and _down in place of _on while it is held.
TEST_F(ButtonWidgetsTest, ChildrenShowTheButtonsState) {
    LoadButton(R"([{ "name": "Icon_on" }, { "name": "Icon_off" }, { "name": "Glow_down", "active": false }])");
    const auto shown = [&] {
        std::string names;
        for (const char* name : {"Icon_on", "Icon_off", "Glow_down"})
            if (Find(name)->IsActiveSelf()) names += std::string(names.empty() ? "" : " ") + name;
        return names;
    };
    EXPECT_EQ(shown(), "Icon_on");
    PressButton();
    EXPECT_EQ(shown(), "Glow_down");
    Release(Centre);
    button->SetInteractable(false);
    EXPECT_EQ(shown(), "Icon_off");

    Engine::DestroyImmediate(Find("Glow_down"));
    // With no _down child to take its place, the _on child stays in view during the press.
    LoadButton(R"([{ "name": "Label_on" }])");
    PressButton();
    EXPECT_TRUE(Find("Label_on")->IsActiveSelf());
}

TEST_F(ButtonWidgetsTest, AnObjectStaysOffUntilEveryRequestHasEnded) {
    const auto disabler = Create<GameObjectDisabler>();
    const auto first = disabler->Disable();
    const auto second = disabler->Disable();
    first->Dispose();
    EXPECT_FALSE(disabler->GetGameObject().IsActiveSelf());
    // A repeated Dispose throws and must not pass for the end of another request: the object comes
    // back only once the second handle is disposed.
    EXPECT_THAT([&] { first->Dispose(); }, ThrowsWith<Base::InvalidOperationError>("Handle disposed twice"));
    second->Dispose();
    EXPECT_TRUE(disabler->GetGameObject().IsActiveSelf());
    EXPECT_TRUE(!disabler->IsDisabled());
    EXPECT_THAT([&] { second->Dispose(); }, ThrowsWith<Base::InvalidOperationError>("Handle disposed twice"));
    EXPECT_TRUE(disabler->GetGameObject().IsActiveSelf());
}

TEST_F(ButtonWidgetsTest, AnAntiButtonHearsOnlyPressesOutsideItself) {
    LoadObjects(R"([{ "name": "Events", "components": { "StandaloneInputModule": {} } },
        { "name": "Canvas", "components": { "GraphicRaycaster": {} }, "children": [
            { "name": "Popup", "components": { "Image": {}, "AntiButton": {} }, "children": [
                { "name": "Buy", "components": { "RectTransform": { "size": 20 }, "Image": {} } }] }] }])");
    Step();
    std::vector<std::string> heard;
    const auto antiButton = Find<AntiButton>("Popup");
    const Base::Connection down = antiButton->onPressedDown.Connect([&] { heard.push_back("down"); });
    const Base::Connection up = antiButton->onPressedUp.Connect([&] { heard.push_back("up"); });
    // Buy, a child of the popup, covers the middle, so a press on a child counts as inside. Beside
    // has none of these objects under it, and the tap there is still heard.
    Tap(Centre);
    EXPECT_THAT(heard, IsEmpty());
    Tap(Beside);
    EXPECT_THAT(heard, ElementsAre("down", "up"));
}

}  // namespace
}  // namespace Quorbit::Ui
