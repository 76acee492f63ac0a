/*
 * Sets selector nodes by value, by bitmask, through slots and through widget callbacks, and checks
 * the state text that each one reports. Load connects a listener that writes the current state to
 * a string each time the selector says it was set, so repeated and skipped announcements are both
 * visible. The last test adds sounds and completion callbacks to an animated selector.
 */
#include "framework/data/audio/audio_notifications.h"
#include "support/ui/ui_test.h"
#include "ui/model/nodes/layout/ui_data_storage_node_resizable_layout_element.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_enable.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector_animation_enumeration.h"
#include "ui/model/nodes/selectors/ui_data_storage_node_selector_bitmask_enumeration.h"

namespace Quorbit::Ui {

namespace {

// Supplies a list of sounds, read from the panel's JSON, to the animation selector it extends. It
// must be added to the type registry before a panel can name it.
class Door : public UiDataStorageNodeSelectorAnimationEnumeration<ToggleState> {
public:
    static void Describe(Base::TypeBuilder<Door>& type) {
        type.Extends<UiDataStorageNodeSelectorAnimationEnumeration>().Field("sounds", &Door::sounds);
    }

private:
    // A view into the member, so it holds only while the vector is neither resized nor destroyed.
    std::span<const BaseAudio> GetBaseAudioTriggers() const override { return sounds; }

    std::vector<BaseAudio> sounds;
};

class SelectorNodeTest : public Testing::UiTest {
protected:
    /// Loads a selector, and notes its state whenever that is set.
    template <class T>
    Engine::Handle<T> Load(const std::string& fields = R"("referenceList": [])") {
        LoadPanel(fmt::format(R"({{ "selector": {{ "type": "{}", {} }} }})", Base::TypeOf<T>().GetName(), fields));
        const auto selector = GetNode<T>("selector");
        // Connected after loading, so the state given in the JSON is not noted.
        selector->stateSetAction.Connect([this, selector] { heard += selector->GetCurrentStateString() + ";"; })
            .Detach();
        return selector;
    }

    std::string heard;
};

TEST_F(SelectorNodeTest, AnEnumerationAnnouncesEverySetAndIsNotSetByText) {
    const auto toggle = Load<UiDataStorageNodeSelectorToggle>(R"("state": "Off")");
    EXPECT_EQ(toggle->GetCurrentStateString(), "Off");
    toggle->SetCurrentBooleanState(true);
    toggle->SetCurrentBooleanState(true);
    EXPECT_EQ(heard, "On;On;");
    EXPECT_THAT(toggle->GetStateStringList(), testing::ElementsAre("On", "Off"));
    // Names are matched with their case, so "on" is not "On". The next line shows that even a
    // correct name cannot be set as text here.
    EXPECT_THROW(toggle->GetState("on"), Base::ArgumentError);
    EXPECT_THROW(toggle->SetCurrentStateString("On"), Base::InvalidOperationError);
}

TEST_F(SelectorNodeTest, ABitmaskNamesItsFlagsInBitOrderAndAnnouncesChanges) {
    using Id = NavigationBarButtonId;
    const auto bar = Load<UiDataStorageNodeSelectorNavigationBarBitmask>();
    EXPECT_TRUE(bar->SetState(Id::Settings));
    EXPECT_TRUE(bar->SetState(Id::NoAds | static_cast<Id>(2)));
    // The result tells whether anything changed. NoAds is already set and Rate is not, so neither
    // this call nor the next is announced.
    EXPECT_FALSE(bar->SetState(Id::NoAds));
    EXPECT_FALSE(bar->UnsetState(Id::Rate));
    // Asks for all the flags given, and Rate is missing.
    EXPECT_FALSE(bar->HasState(Id::NoAds | Id::Rate));
    EXPECT_TRUE(bar->SetState(Id::NoAds | Id::Rate, false));

    bar->SetIntegerBitmask(36);
    EXPECT_EQ(bar->GetCurrentStateString(), "2,Settings");
    bar->ClearState();
    bar->ClearState();
    // Setting 36 leaves the same two flags and adds nothing, whereas both clears are announced,
    // each as an empty state.
    EXPECT_EQ(heard, "Settings;NoAds,2,Settings;2,Settings;;;");
    // An unknown name gives None here, where the enumeration throws.
    EXPECT_EQ(bar->GetState("Nonsense"), Id::None);
}

TEST_F(SelectorNodeTest, SomeTakeTheirStateFromASlotOrAWidget) {
    const auto enable = Load<UiDataStorageNodeEnable>();
    enable->enabledSelf.SetValue(false);
    enable->enabledSelf.SetValue(true);
    EXPECT_EQ(std::exchange(heard, {}), "Disabled;Enabled;");
    enable->enabledSelf.Unset();
    EXPECT_EQ(enable->GetCurrentStateString(), "Default");

    const auto index = Load<UiDataStorageNodeSelectorIndex>();
    EXPECT_EQ(index->GetCurrentStateString(), "0");
    index->index.SetValue(40);
    // The index is reported as it stands, though the reference list is empty.
    EXPECT_EQ(index->GetCurrentStateString(), "40");

    heard.clear();
    const auto element = Load<UiDataStorageNodeResizableLayoutElement>();
    element->ElementHasResized.Connect([this](bool) { heard += "resized;"; }).Detach();
    element->OnResizing();
    element->OnResized(false);
    // The resize event is raised before the state becomes Contracted.
    EXPECT_EQ(heard, "Uncontracted;resized;Contracted;");
}

TEST_F(SelectorNodeTest, AnAnimationSoundsItsStatesAndCallsBackUntilToldToStop) {
    using ActionState = UiDataStorageNode::ActionState;
    Base::GetTypes().Add<Door>("Door");
    const auto door = Load<Door>(R"("sounds": [{ "phase": "Complete", "state": "Off",
                                                 "clip": { "type": "UiDataStorageNodeAudioClip" } }])");
    uiManager->Listen<NotificationPlayAudioClip>(uiManager.Get(), [this](const auto&) { heard += "slam;"; });
    door->AddStateCompleteAction([&](ToggleState) {
        heard += "once;";
        door->AddStateCompleteAction([&](ToggleState state) {
            heard += Base::NameOf(state) + ";";
            return ActionState::Continue;
        });
        return ActionState::Stop;
    });

    door->OnStateStarted("Off");
    for (const char* state : {"On", "Off", "On"}) door->OnStateComplete(state);
    // The sound belongs to the Complete phase, so starting "Off" is silent. The first "On" runs
    // the outer action, which stops and adds the inner one, and that is first called for the next
    // state. On "Off" the sound precedes the callback.
    EXPECT_EQ(heard, "once;slam;Off;On;");
}

}  // namespace

}  // namespace Quorbit::Ui
