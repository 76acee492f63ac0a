/*
 * Drives a loading screen through showing, hiding, an instant display, a display from a callback
 * and a cancelled load. Bus listeners and the callbacks given to each call append words to one
 * shared string, so a single comparison checks both who was told and in what order. The screen's
 * transitions advance as a test steps time, so a test must step past a fade before it looks at the
 * outcome.
 */
#include "support/ui/ui_test.h"
#include "ui/model/loading_screen_manager.h"
#include "ui/model/nodes/media/drawing_nodes.h"
#include "ui/model/nodes/ui_data_storage_node_animate.h"

namespace Quorbit::Ui {

namespace {

using Flags = LoadingScreen::DisplayFlags;

class CurtainManager : public LoadingScreenManager {
    std::string GetLoadingScreenSceneName() const override { return "curtain"; }
    Engine::Handle<UiManager> AcquireUiManager() override {
        return GetInitialiser()->AcquireManager<Testing::TestUiManager>();
    }
};

class LoadingScreenTest : public Testing::UiTest {
protected:
    void SetUp() override {
        Base::GetTypes().Add<CurtainManager>("CurtainManager");
        StartManagers<CurtainManager>();
        screens = GetManager<CurtainManager>();
        uiManager = GetManager<Testing::TestUiManager>();
        // The panel name has to equal what GetLoadingScreenSceneName returns, or the manager would
        // have nothing to load.
        AddPanel("curtain", R"({ "data": { "type": "UiDataPanelLoadingScreen" } })");
        // Listening starts before Initialise, because a screen displayed on load announces itself
        // during that call's wait.
        uiManager->Listen<NotificationLoadingScreenStart>(uiManager.Get(), Note("Start"));
        uiManager->Listen<NotificationOnLoadingScreenFullyVisible>(uiManager.Get(), Note("Visible"));
        uiManager->Listen<NotificationOnLoadingScreenFullyHidden>(uiManager.Get(), Note("Hidden"));
    }

    void Initialise(bool displayWhenLoaded = false) {
        screens->Initialise(displayWhenLoaded);
        ASSERT_TRUE(StepUntil([&] { return screens->IsReady(); }));
        data = uiManager->GetPanelByName("curtain")->GetPanelData<UiDataPanelLoadingScreen>();
        // Half a second of stepping in the tests outlasts this quarter-second fade.
        data->mainLoadingTransition->SetAnimationTimeValues(0.25f);
    }

    struct Noter {
        void operator()(const auto&) const { heard += fmt::format("{} ", word); }

        std::string& heard;
        const char* word;
    };

    Noter Note(const char* word) { return {heard, word}; }
    bool IsShown() const { return !data->canvas->disabled.GetValue(); }

    Engine::Handle<CurtainManager> screens;
    Engine::Handle<UiDataPanelLoadingScreen> data;
    std::string heard;
};

TEST_F(LoadingScreenTest, TellsEachCallerOnceAsItComesAndGoes) {
    Initialise();
    EXPECT_THROW(screens->Initialise(false), Base::InvalidOperationError);
    EXPECT_FALSE(IsShown());

    screens->Display(Flags::None, Note("a"));
    screens->Display(Flags::None, Note("b"));
    EXPECT_TRUE(IsShown());
    StepSeconds(0.5);
    screens->Hide(Note("gone"));
    StepSeconds(0.5);
    screens->Hide(Note("nothing"));
    // Both Display calls raise Start, but their callbacks wait for the fade and precede Visible.
    // Hiding an already hidden screen calls back without another Hidden.
    EXPECT_EQ(heard, "Start Start a b Visible gone Hidden nothing ");
    EXPECT_FALSE(IsShown());
}

TEST_F(LoadingScreenTest, AnInstantDisplayIsFullyVisibleAtOnceAndMayDisposeItself) {
    Initialise();
    screens->Display(Flags::Instant | Flags::DisposeWhenHidden, Note("a"));
    EXPECT_EQ(heard, "Start a Visible ");

    screens->Hide();
    StepSeconds(0.5);
    EXPECT_EQ(heard, "Start a Visible Hidden ");
    EXPECT_FALSE(uiManager->FindPanelByName("curtain") || screens->IsReady());
}

TEST_F(LoadingScreenTest, ADisplayFromTheHiddenCallbackIsShown) {
    Initialise(true);
    StepSeconds(0.5);
    // The second Start comes before Hidden, since the callback runs ahead of that notification.
    // The new display must survive the end of the hide.
    screens->Hide([&](auto) { screens->Display(Flags::None, Note("again")); });
    StepSeconds(1);
    EXPECT_EQ(heard, "Start Visible Start Hidden again Visible ");
    EXPECT_TRUE(IsShown());
}

TEST_F(LoadingScreenTest, DisposingWhileItLoadsCancelsTheLoad) {
    const auto callbacks = LoadingScreen::Operation(Note("loaded")).WhenCancelled([&] { heard += "cancelled"; });
    LoadingScreen::Create(GetInitialiser(), uiManager, "curtain", callbacks)->Dispose();
    // Five frames would let a load that was still alive finish and note "loaded".
    Step(5);
    EXPECT_EQ(heard, "cancelled");
    EXPECT_FALSE(uiManager->FindPanelByName("curtain") || uiManager->IsInputBlocked());
}

}  // namespace

}  // namespace Quorbit::Ui
