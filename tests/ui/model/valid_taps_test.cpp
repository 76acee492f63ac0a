/*
 * Sends drags and taps to a panel and collects what the input module reports as valid taps, with
 * "!" for an object that can be pressed. A press and a release on different objects count only
 * when both lie on the same button, and each finger is judged separately.
 */
#include "engine/core/machine/screen.h"
#include "support/ui/ui_test.h"
#include "ui/widgets/input/standalone_input_module_extended.h"

namespace Quorbit::Ui {
namespace {

using ValidTapTest = Testing::UiTest;

TEST_F(ValidTapTest, AFingerMustLiftOverTheObjectOrButtonItWentDownOn) {
    LoadPanel("{}", R"([
        { "name": "Buy", "components": { "Image": {}, "Button": {} }, "children": [
            { "name": "Label", "components": { "RectTransform": { "sizeDelta": 20 }, "Image": {} } }] },
        { "name": "Card", "components": { "RectTransform": { "anchoredPosition": [0, 200] }, "Image": {} } },
        { "name": "Veil", "tag": "InvisibleUI", "components": { "RectTransform": { "anchoredPosition": [0, -200] }, "Image": {} } }])");
    std::vector<std::string> taps;
    const auto connection =
        uiManager->GetInputModule()->validTapOnUiObjectEvent.Connect([&](const TouchedObjectInfo& info) {
            taps.push_back(info.touchedObject->GetName() + (info.IsPressable() ? "!" : ""));
        });

    const Base::Vec2 label = Engine::Service<Engine::Screen>().GetSize() * 0.5f;
    const Base::Vec2 frame = label + Base::Vec2(40, 0);
    const Base::Vec2 card = label + Base::Vec2(0, 200);
    // The label reaches only 10 units from its middle, so 40 units to the right is the button's
    // own frame; the drag is reported for Buy, not for Label.
    Drag(label, frame);
    Drag(card, label);
    Drag({1, 1}, card);
    Tap(label - Base::Vec2(0, 200));
    Tap({1, 1});

    Press(label, 0);
    Press(card, 1);
    Release(card, 1);
    Release(label, 0);
    EXPECT_THAT(taps, ::testing::ElementsAre("Buy!", "Card", "Label!"));
}

}  // namespace
}  // namespace Quorbit::Ui
