/*
 * Drives the template's ui manager through loading, closing, reusing, preloading and cancelling
 * panels, with small panel classes that note their set-ups as strings. The order of those strings
 * is the main evidence: it shows whether a panel was new or recycled, and whether it was visible
 * when set up. The fixture puts the template's manager in place of the usual one, and its Await
 * helper steps frames until a load has both delivered and finalised. A closed template panel stays
 * registered under its name, whereas a plain panel loaded through the base manager is dropped.
 */
#include "template/ui/template_ui_manager.h"

#include "support/ui/ui_test.h"

namespace Template {
namespace {

using ::testing::ElementsAre;
using Testing::ThrowsWith;

/// Notes each set-up and close, and whether the scene was showing at the time.
class NotingPanel : public TemplatePanel {
public:
    using TemplatePanel::TemplatePanel;

    void Setup(bool recycled, Engine::Handle<BaseTemplateGameManager>) override {
        notes.push_back(fmt::format("setup {} {}", recycled ? "recycled" : "new", IsShowing() ? "shown" : "hidden"));
    }
    // Only adds a note; the base class still does the closing.
    void OnClose(bool recycle) override {
        notes.emplace_back("close");
        TemplatePanel::OnClose(recycle);
    }
    // Takes the active flag of the first root object as that of the whole scene.
    bool IsShowing() const { return GetScene()->GetRootGameObjectList().at(0)->IsActiveSelf(); }

    std::vector<std::string> notes;
};

// Serves as the wrong type for a name that is already loaded, so it has nothing to set up.
class OtherPanel : public TemplatePanel {
public:
    using TemplatePanel::TemplatePanel;
    void Setup(bool, Engine::Handle<BaseTemplateGameManager>) override {}
};

// Overrides the set-up that takes data and leaves the bare one to TemplatePanelOf, where calling
// it throws.
class DataPanel : public TemplatePanelOf<std::string> {
public:
    using TemplatePanelOf::TemplatePanelOf;
    void Setup(bool recycled, Engine::Handle<BaseTemplateGameManager>, const std::string& setupData) override {
        notes.push_back(fmt::format("{} {}", recycled ? "recycled" : "new", setupData));
    }
    std::vector<std::string> notes;
};

class TemplateUiManagerTest : public Testing::UiTest {
protected:
    // The constructor runs before SetUp, so the type is registered by the time the managers are
    // started.
    TemplateUiManagerTest() { Base::GetTypes().Add<TemplateUiManager>("TemplateUiManager"); }

    void SetUp() override {
        // The template's ui manager starts in the place of the fixture's own.
        FrameworkTest::SetUp();  // NOLINT(bugprone-parent-virtual-call)
        StartManagers<TemplateUiManager>();
        templateUi = GetManager<TemplateUiManager>();
    }

    /// Steps until the load has delivered its panel.
    template <class T>
    std::shared_ptr<T> Await(
        const std::function<Quorbit::AssetLoadHandle(TemplateUiManager::PanelOperation<T>)>& load) {
        std::shared_ptr<T> delivered;
        const auto handle = load([&delivered](const std::shared_ptr<T>& panel) { delivered = panel; });
        EXPECT_TRUE(StepUntil([&] { return delivered != nullptr; }));
        // Finalising may come later than delivery, so more frames are stepped only if the handle
        // is still open.
        EXPECT_TRUE(handle->IsFinalised() || StepUntil([&] { return handle->IsFinalised(); }));
        return delivered;
    }

    std::shared_ptr<NotingPanel> LoadNoting(const std::string& name) {
        return Await<NotingPanel>(
            [&](auto operation) { return templateUi->Load<NotingPanel>(name, nullptr, std::move(operation)); });
    }

    Engine::Handle<TemplateUiManager> templateUi;
};

TEST_F(TemplateUiManagerTest, AClosedPanelIsHiddenAndTheSameOneIsSetUpAgainWhenItIsNextLoaded) {
    AddPanel("menu", "{}");
    const auto panel = LoadNoting("menu");
    EXPECT_TRUE(panel->IsShowing());
    int closes = 0;
    const auto counting = panel->HasClosed.Connect([&closes] { ++closes; });

    panel->Close();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(panel->IsShowing());
    // The lookup still succeeds after closing, which is what makes the reuse below possible.
    EXPECT_EQ(templateUi->GetPanelByName("menu"), panel);

    Step(2);
    // Input must be free before the reuse begins, or the later checks would say nothing about what
    // the reuse itself does.
    ASSERT_FALSE(templateUi->IsInputBlocked());
    std::shared_ptr<NotingPanel> reused;
    const auto reuse = templateUi->Load<NotingPanel>("menu", nullptr, [&](const auto& loaded) { reused = loaded; });
    // Handed back on the next frame, without blocking input meanwhile.
    EXPECT_EQ(panel->notes.size(), 2U);
    EXPECT_FALSE(templateUi->IsInputBlocked());
    // This one frame does the whole reuse: the third note, the delivery and the showing.
    Step();
    EXPECT_EQ(reused, panel);
    EXPECT_TRUE(panel->IsShowing());
    // A reused panel is set up before it is shown again.
    EXPECT_THAT(panel->notes, ElementsAre("setup new shown", "close", "setup recycled hidden"));
    EXPECT_FALSE(templateUi->IsInputBlocked());
}

TEST_F(TemplateUiManagerTest, APreloadedPanelStaysHiddenAndUnsetUntilItIsLoaded) {
    AddPanel("menu", "{}");
    const auto preload = templateUi->Preload<NotingPanel>("menu");
    ASSERT_TRUE(StepUntil([&] { return preload->IsFinalised(); }));
    const auto panel = std::dynamic_pointer_cast<NotingPanel>(templateUi->GetPanelByName("menu"));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_TRUE(panel->notes.empty());

    EXPECT_EQ(LoadNoting("menu"), panel);
    EXPECT_TRUE(panel->IsShowing());
    // The preload counts as the first use, so even the first set-up is reported as recycled.
    EXPECT_THAT(panel->notes, ElementsAre("setup recycled hidden"));
}

TEST_F(TemplateUiManagerTest, APanelWithDataIsSetUpWithItAndRefusesTheBareSetUp) {
    AddPanel("shop", "{}");
    const auto load = [&](const std::string& data) {
        return Await<DataPanel>([&](auto operation) {
            return templateUi->Load<DataPanel, std::string>("shop", nullptr, data, std::move(operation));
        });
    };
    const auto panel = load("gems");
    panel->Close();
    EXPECT_EQ(load("coins"), panel);
    EXPECT_THAT(panel->notes, ElementsAre("new gems", "recycled coins"));
    // The three-argument Setup in DataPanel hides the bare one by name, so it can only be reached
    // through a base reference.
    TemplatePanel& bare = *panel;
    EXPECT_THAT([&] { bare.Setup(false, nullptr); },
                ThrowsWith<Base::InvalidOperationError>("This method must not be called"));
}

TEST_F(TemplateUiManagerTest, ANameLoadedAsAnotherTypeIsRefusedAtTheCall) {
    AddPanel("menu", "{}");
    const auto panel = LoadNoting("menu");
    // No frame is stepped here: the exception leaves Load itself, so an empty operation is enough.
    EXPECT_THAT([&] { templateUi->Load<OtherPanel>("menu", nullptr, TemplateUiManager::PanelOperation<OtherPanel>()); },
                ThrowsWith<Base::InvalidOperationError>(
                    "Panel was previously loaded as a: Template::(anonymous namespace)::NotingPanel: but is now "
                    "being loaded as a: Template::(anonymous namespace)::OtherPanel"));
    // The refusal leaves the first panel registered and showing.
    EXPECT_EQ(templateUi->GetPanelByName("menu"), panel);
    EXPECT_TRUE(panel->IsShowing());
}

TEST_F(TemplateUiManagerTest, CancellingAReuseSkipsItsSetUpAndTellsTheCaller) {
    AddPanel("menu", "{}");
    const auto panel = LoadNoting("menu");
    panel->Close();
    bool cancelled = false;
    const auto reuse =
        templateUi->Load<NotingPanel>("menu", nullptr, TemplateUiManager::PanelOperation<NotingPanel>([](const auto&) {
                                                           ADD_FAILURE();
                                                       }).WhenCancelled([&] { cancelled = true; }));
    // Cancels before any frame has passed, while the reuse is still waiting for the next one.
    reuse->Cancel();
    // A reuse needs one frame, so after three a set-up that slipped through would have left a
    // third note or hit ADD_FAILURE.
    Step(3);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_THAT(panel->notes, ElementsAre("setup new shown", "close"));
}

TEST_F(TemplateUiManagerTest, APlainPanelIsStillUnloadedWhenItCloses) {
    AddPanel("plain", "{}");
    std::shared_ptr<Quorbit::Ui::UiManager::Panel> panel;
    // The qualified name picks the base manager's Load instead of the template's.
    templateUi->UiManager::Load<Quorbit::Ui::UiManager::Panel>("plain", [&](const auto& loaded) { panel = loaded; });
    ASSERT_TRUE(StepUntil([&] { return panel != nullptr; }));
    panel->Close();
    // No step lies between Close and this lookup, so the name must be free at once.
    EXPECT_FALSE(templateUi->FindPanelByName("plain"));
}

}  // namespace
}  // namespace Template
