/*
 * Runs UiManager through whole panel lifetimes: loading, failing, cancelling, sharing data,
 * closing and handing over to a new manager. Scenes and assets are added by name first, then
 * loaded, and the frames are stepped by hand because loads and delayed actions finish in later
 * frames. Input blocking runs through many of the tests: a load or a delayed action may hold a
 * block, and each way it can end has to release it. Callbacks and notifications write to one
 * shared list, which shows their order as well as their number.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "sample_node.h"
#include "ui/model/ui_manager_reference.h"
#include "ui/model/ui_notifications.h"

namespace Quorbit::Ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Testing::SampleNode;
using Testing::ThrowsWith;

constexpr const char* oneNode = R"({ "a": { "type": "SampleNode" } })";
// Stretched over the whole canvas, but at an alpha of 0.99, just short of opaque. The occlusion
// test relies on this: the image starts to occlude when its alpha is raised to 1.
constexpr const char* backdrop = R"([{ "name": "Backdrop", "components": {
    "RectTransform": { "anchorMin": 0, "anchorMax": 1, "sizeDelta": 0 },
    "CanvasGroup": { "alpha": 0.99 }, "Image": {}, "Occluder": { "image": "." } } }])";

class UiManagerTest : public Testing::SampleNodeTest {
protected:
    // Looks at the canvas itself, so it shows whether a block really reached the panel and not
    // just what the manager reports.
    bool TakesInput() const { return Find<Engine::GraphicRaycaster>("Canvas")->IsEnabled(); }

    template <class Notification>
    void Note(std::function<std::string(const Notification&)> describe) {
        // Keeps notifications of different types in one sequence, together with whatever the
        // test's own callbacks add.
        uiManager->Listen<Notification>(uiManager, [this, describe](const auto& n) { heard.push_back(describe(n)); });
    }

    /// A panel that brings the asset "Panels/shared" as a secondary one.
    void AddSharingPanel(const std::string& name) {
        // Each panel gets an asset of its own, while its second UiDataStorage component points at
        // the shared one. The caller has to add "Panels/shared" itself, which lets each test
        // choose whether that asset is persistent.
        AddContent("Panels/" + name, R"({ "type": "UiDataStorageAsset" })");
        AddScene(name, fmt::format(R"([{{ "name": "Panel", "components": {{
            "UiDataStorage": {{ "asset": "@Panels/{}" }}, "UiDataStorage#shared": {{ "asset": "@Panels/shared" }},
            "UiPanel": {{ "dataStorage": ".", "eventSystem": "Events", "secondaryDataStorageList": [".:UiDataStorage#shared"] }} }} }},
            {{ "name": "Events", "components": {{ "EventSystem": {{}} }} }}])",
                                   name));
    }

    std::vector<std::string> heard;
};

TEST_F(UiManagerTest, APanelLoadsBehindAnInputBlockAndClosesForGood) {
    Note<NotificationUiPanel>(
        [](const auto& n) { return n.panelState == NotificationUiPanel::State::Opened ? "opened" : "closed"; });
    AddPanel("menu", oneNode);
    uiManager->Load<Panel>("menu", [&](const std::shared_ptr<Panel>& loaded) {
        panel = loaded;
        heard.emplace_back("complete");
        EXPECT_EQ(Sample("a")->GetManager(), uiManager);
    });
    // The manager counts as handling input from the Load call on, before any frame has run.
    EXPECT_TRUE(uiManager->IsHandlingInput());
    ASSERT_TRUE(StepUntil([&] { return panel != nullptr; }));
    // The completion callback has run, yet the panel takes no input until one more frame has
    // passed.
    EXPECT_FALSE(TakesInput());
    Step();
    EXPECT_TRUE(TakesInput());
    EXPECT_FALSE(uiManager->IsHandlingInput());
    // The event system that came with the panel's scene must not remain beside the manager's.
    EXPECT_ANY_THROW(Find("Events"));

    // Leaves a value in the node, so that the reopened panel can show it starts from fresh data.
    const auto node = Sample("a");
    node->count.SetValue(3);
    panel->Close();
    EXPECT_THAT(heard, ElementsAre("complete", "opened", "closed"));
    // The handle is still held here but turns empty, because closing the panel ends its nodes.
    EXPECT_FALSE(node);
    EXPECT_THROW(uiManager->GetPanelByName("menu"), Base::KeyNotFoundError);

    OpenPanel("menu");
    EXPECT_FALSE(Sample("a")->count.IsAssigned());
}

TEST_F(UiManagerTest, AMisconfiguredPanelIsReportedAndLeavesInputFree) {
    AddScene("bare");
    AddPanel("noData", "{}", "[]", R"({ "dataStorage": null })");
    AddPanel("noEvents", "{}", "[]", R"({ "eventSystem": null })");
    AddPanel("noList", "{}", "[]", R"({ "secondaryDataStorageList": null })");
    // Becomes "panel1", the name that the last case tries to load a second time.
    LoadPanel(oneNode);

    for (const auto& [name, complaint] :
         {std::pair{"bare", "Could not find the UiPanel object in the scene: bare"},
          {"noData", "Panel's dataStorage field is null in the scene: noData"},
          {"noEvents", "Panel's eventSystem field is null in scene: noEvents"},
          {"noList", "Panel's secondard data storage node list is null in scene: noList"},
          {"panel1", "already loaded under the name: panel1"}}) {
        // A refused load must not report completion; its one sign is a single error naming the
        // cause and the scene.
        const auto load = uiManager->Load<Panel>(name, [](const auto&) { ADD_FAILURE(); });
        Step(5);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint)));
        EXPECT_FALSE(uiManager->IsInputBlocked()) << name;
        // Cancelling a load that has already failed must be accepted without an exception.
        load->Cancel();
    }
    // The refused duplicate must leave the open panel's node alone and not initialise it again.
    EXPECT_EQ(Sample("a")->initialisations, 1);
}

TEST_F(UiManagerTest, ALoadThatFailsOrIsCancelledTellsItsCallerAndFreesInput) {
    const auto load = [&](const std::string& name) {
        return uiManager->Load<Panel>(
            name,
            PanelOperation<Panel>().WhenFailed([&](const IError&) { heard.emplace_back("failed"); }).WhenCancelled([&] {
                heard.emplace_back("cancelled");
            }));
    };
    AddPanel("menu", oneNode);
    // Cancelled before any frame is stepped, so its entry comes ahead of the failure. Each load
    // reports through exactly one of the two callbacks.
    load("menu")->Cancel();
    load("missing");
    Step(10);
    EXPECT_THAT(heard, ElementsAre("cancelled", "failed"));
    EXPECT_FALSE(uiManager->IsInputBlocked());
}

TEST_F(UiManagerTest, InputStaysBlockedUntilTheLastBlockIsDisposed) {
    const auto first = uiManager->BlockInput();
    const auto second = uiManager->BlockInput();
    // Loaded while both blocks are held, so the new canvas has to start out blocked.
    LoadPanel("{}", backdrop);
    first->Dispose();
    // A second disposal throws and must not use up the other block, which is why input is still
    // off on the next line.
    EXPECT_THAT([&] { first->Dispose(); }, ThrowsWith<Base::InvalidOperationError>("already been disposed"));
    EXPECT_FALSE(TakesInput());
    second->Dispose();
    EXPECT_TRUE(TakesInput());
    // The backdrop fills the canvas, so a point inside hits it and one left of the edge does not.
    EXPECT_TRUE(panel->IsTouchOver({10, 10}));
    EXPECT_FALSE(panel->IsTouchOver({-10, 10}));
}

TEST_F(UiManagerTest, ASharedAssetIsInitialisedOnceAndEndsWithTheScene) {
    AddContent("Panels/shared", R"({ "type": "UiDataStorageAsset", "parts": { "a": { "type": "SampleNode" } } })");
    AddSharingPanel("one");
    AddSharingPanel("two");
    const auto node = OpenPanel("one")->GetSecondaryPanelData<SampleNode>();
    // No panel uses the shared asset between this line and the next, yet the second panel must
    // find the same node, not a new one.
    panel->Close();
    EXPECT_EQ(OpenPanel("two")->GetSecondaryPanelData<SampleNode>(), node);
    EXPECT_EQ(node->initialisations, 1);

    // Replacing the manager ends the shared asset and forgets the panel that was still open.
    StartManagers<Testing::TestUiManager>();
    EXPECT_FALSE(node);
    EXPECT_FALSE(uiManager->FindPanelByName("two"));
}

TEST_F(UiManagerTest, PersistentPanelsAndAssetsLastAsLongAsTheManager) {
    AddContent(
        "Panels/shared",
        R"({ "type": "UiDataStorageAsset", "persistentData": true, "parts": { "a": { "type": "SampleNode" } } })");
    AddSharingPanel("loading");
    // The final true asks for a panel that outlasts the manager's scene.
    uiManager->Load<Panel>(
        "loading", [&](const auto& loaded) { panel = loaded; }, {}, {}, true);
    Step(5);
    const auto node = panel->GetSecondaryPanelData<SampleNode>();
    const auto asset = panel->GetData()->GetUiAsset();

    // The new manager takes over the panel and its nodes: the node must point at it and no longer
    // at the old one.
    StartManagers<Testing::TestUiManager>();
    EXPECT_EQ(uiManager->GetPanelByName("loading"), panel);
    EXPECT_TRUE(panel->GetData());
    EXPECT_EQ(node->GetManager(), uiManager);

    // Started without a manager type, so nothing takes the panel over, and its data, asset and
    // nodes end. The test's own shared_ptr keeps the Panel object itself available for the checks.
    StartManagers<>();
    EXPECT_FALSE(node);
    EXPECT_FALSE(asset);
    EXPECT_FALSE(panel->GetData());
    EXPECT_ANY_THROW(Find("UiManagerEventSystem"));
}

TEST_F(UiManagerTest, PanelDataIsNeverGuessedAmongSeveral) {
    LoadPanel(R"({ "a": { "type": "SampleNode" }, "b": { "type": "SampleNode", "identifier": "B" },
                   "only": { "type": "UiDataStorageNodeFloatValue" } })");
    // A sole node of the requested type is returned even though the identifier does not match.
    EXPECT_EQ(panel->GetPanelData<UiDataStorageNodeFloatValue>("other"), GetNode("only"));
    EXPECT_FALSE(panel->GetPanelData<UiDataStorageNodeIntegerValue>());
    EXPECT_EQ(panel->GetPanelData<SampleNode>("B"), GetNode("b"));
    // With two candidates an unknown identifier yields an empty handle, while giving none at all
    // is an error that lists the choices. Node b appears there under its identifier B, and a under
    // its key.
    EXPECT_FALSE(panel->GetPanelData<SampleNode>("C"));
    EXPECT_THAT([&] { panel->GetPanelData<SampleNode>(); },
                ThrowsWith<Base::ArgumentError>("was specified: SampleNode[a], SampleNode[B]"));
}

TEST_F(UiManagerTest, DelayedActionsRunOnTheUiClock) {
    LoadPanel("{}");
    // Neither a stopped time scale nor an inactive panel may hold these actions up.
    Engine::Time::SetTimeScale(0);
    panel->SceneSetActive(false);
    panel->DelayedAction(0, [&] { heard.emplace_back("now"); });
    // Two and a half frames are not over after two steps, so the action runs on the third. Input
    // is blocked for the whole wait.
    panel->DelayedActionBlocked(2.5f * frameSeconds, [&] { heard.emplace_back("later"); });
    Step(2);
    EXPECT_THAT(heard, ElementsAre("now"));
    EXPECT_TRUE(uiManager->IsInputBlocked());
    Step();
    EXPECT_THAT(heard, ElementsAre("now", "later"));
    EXPECT_FALSE(uiManager->IsInputBlocked());
}

TEST_F(UiManagerTest, ABlockedActionFreesInputWhenItThrowsOrItsPanelCloses) {
    LoadPanel("{}");
    panel->DelayedActionBlocked(0.01f, [] { throw Base::Error("broken"); });
    Step(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_FALSE(uiManager->IsInputBlocked());

    // The first action closes the panel while the second is still waiting. The second must not
    // run, but its block has to be released all the same.
    panel->DelayedActionBlocked(0.01f, [&] { panel->Close(); });
    panel->DelayedActionBlocked(0.1f, [] { ADD_FAILURE(); });
    StepSeconds(0.5);
    EXPECT_FALSE(uiManager->IsInputBlocked());
    // Shows that the blocks were released exactly once: with one release too many, a new block
    // might no longer take effect.
    const auto block = uiManager->BlockInput();
    EXPECT_TRUE(uiManager->IsInputBlocked());
}

TEST_F(UiManagerTest, AnnouncesEachChangeOfOcclusionOnce) {
    Note<ScreenHasBecomeOccludedByUiNotification>([](const auto&) { return "covered"; });
    Note<ScreenHasStoppedBeingOccludedByUiNotification>([](const auto&) { return "clear"; });
    AddPanel("menu", "{}", backdrop, R"({ "occluders": ["Canvas/Backdrop"] })");
    OpenPanel("menu");
    // An alpha of 0.99 still lets the scene show through, so opening the panel announces nothing.
    EXPECT_THAT(heard, IsEmpty());

    Find<Engine::CanvasGroup>("Backdrop")->SetAlpha(1);
    Step(3);
    // The rectangle starts at x = -10, so a width of 11 reaches one unit onto the backdrop, while
    // a width of 10 merely touches its edge and does not count.
    EXPECT_TRUE(uiManager->IsRectangleOccluded({-10, 0, 11, 10}));
    EXPECT_FALSE(uiManager->IsRectangleOccluded({-10, 0, 10, 10}));
    // Closing the covering panel has to announce the end of the occlusion, although the backdrop
    // was never made transparent again.
    panel->Close();
    Step(3);
    EXPECT_THAT(heard, ElementsAre("covered", "clear"));
}

TEST_F(UiManagerTest, GrantsOneTouchAFrameAndKeepsQuietForNoSound) {
    EXPECT_TRUE(uiManager->AcquireSingleTouch());
    EXPECT_FALSE(uiManager->AcquireSingleTouch());
    // The single touch is granted anew with the next frame, without being handed back.
    Step();
    EXPECT_TRUE(uiManager->AcquireSingleTouch());

    const auto connection =
        uiManager->SoundHasTriggered.Connect([&](ButtonSound, const auto& id) { heard.push_back(id); });
    // ButtonSound::None must not reach the listeners, even with an id given.
    uiManager->TriggerSound(ButtonSound::None, "quiet");
    uiManager->TriggerSound(ButtonSound::Tap, "buy");
    EXPECT_THAT(heard, ElementsAre("buy"));
}

TEST_F(UiManagerTest, AWidgetFindsTheManagerThroughAReference) {
    EXPECT_EQ(Create<UiManagerReference>()->GetUiManager(), uiManager);
}

}  // namespace
}  // namespace Quorbit::Ui
