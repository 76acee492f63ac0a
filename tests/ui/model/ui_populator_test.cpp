/*
 * Checks when a populator refreshes its widget, using a probe that records each hook it receives.
 * Without observers the probe polls and refreshes each frame while enabled; with them it refreshes
 * when its bound slot changes. Setup binds the node's slot to a designed default, which shows
 * through while the slot is empty. Loading already triggers hooks, so the fixture sets those calls
 * apart before a test begins.
 */
#include "ui/model/ui_populator.h"

#include "sample_node.h"

namespace Quorbit::Ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int designedCount = 40;

class Probe : public UiPopulatorOf<Testing::SampleNode, UiFeedbackPopulator> {
public:
    static void Describe(Base::TypeBuilder<Probe>& type) {
        type.Extends<UiPopulatorOf>().Field("observes", &Probe::observes);
    }

    void Refresh() override { calls.push_back(fmt::format("refresh {}", count.GetValue())); }
    // Empties the record as it returns it, so each check sees just the calls since the last one.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    void StopObserving() { UnregisterForObservation(count); }

    IntegerValue count;

private:
    bool Setup() override {
        // Returning false without a node is how setup fails; the populator then disables itself.
        if (!node) return false;
        EXPECT_EQ(node->initialisations, 1) << "A populator must find its node initialised";
        // From here count reads the node's slot, or 40 while that slot holds nothing.
        count = Bind(node->count, designedCount);
        return true;
    }
    bool UseObservers() const override { return observes; }
    void RegisterObservers() override { RegisterForObservation(count); }
    void OnAnimate() override { calls.emplace_back("animate"); }
    void Feedback() override { calls.emplace_back("feedback"); }

    std::vector<std::string> calls;
    bool observes = false;
};

class PopulatorTest : public Testing::SampleNodeTest {
protected:
    void Load(const std::string& fields) {
        Base::GetTypes().Add<Probe>("Probe");
        LoadPanel(R"({ "a": { "type": "SampleNode" } })",
                  R"([{ "name": "Widget", "components": { "Probe": )" + fields + "} }]");
        // The calls taken below were made while the panel loaded, before the test touched the
        // node.
        probe = Find<Probe>("Widget");
        node = Sample("a");
        startCalls = probe->TakeCalls();
    }

    Engine::Handle<Probe> probe;
    Engine::Handle<Testing::SampleNode> node;
    std::vector<std::string> startCalls;
};

TEST_F(PopulatorTest, PollsWhileEnabledAndAnimatesWhileItsNodeIsDriven) {
    Load(R"({ "node": "#a" })");
    node->count.SetValue(1);
    // While the animator runs, OnAnimate comes ahead of the frame's refresh; once it stops, just
    // refresh and feedback remain.
    node->StartAnimator();
    Step();
    node->StopAnimator();
    Step();
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("animate", "refresh 1", "feedback", "refresh 1", "feedback"));

    probe->SetEnabled(false);
    Step();
    EXPECT_THAT(probe->TakeCalls(), IsEmpty());
    // Enabling refreshes at once, without waiting for a frame.
    probe->SetEnabled(true);
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("refresh 1", "feedback"));
    Step();
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("refresh 1", "feedback"));
}

TEST_F(PopulatorTest, AnObserverFollowsItsSlotBackToTheDesignedValueEvenWhileDisabled) {
    Load(R"({ "node": "#a", "observes": true })");
    EXPECT_THAT(startCalls, ElementsAre("refresh 40"));
    probe->SetEnabled(false);
    node->count.SetValue(1);
    // Unsetting is heard twice: first with the slot's cleared value 0, then with the designed 40.
    // Being disabled does not silence an observer.
    node->count.Unset();
    EXPECT_THAT(probe->TakeCalls(), ElementsAre("refresh 1", "refresh 0", "refresh 40"));

    probe->StopObserving();
    node->count.SetValue(2);
    node->count.Unset();
    EXPECT_THAT(probe->TakeCalls(), IsEmpty());
}

TEST_F(PopulatorTest, OneThatCannotSetUpDisablesItselfAndNeverRefreshes) {
    Load("{}");
    EXPECT_FALSE(probe->IsEnabled());
    // Enabling it by hand must not bring a failed setup to life.
    probe->SetEnabled(true);
    Step();
    EXPECT_THAT(startCalls, IsEmpty());
    EXPECT_THAT(probe->TakeCalls(), IsEmpty());
}

TEST_F(PopulatorTest, OutlivesItsNode) {
    Load(R"({ "node": "#a" })");
    node->count.SetValue(1);
    panel->GetData()->GetUiAsset()->RemoveNode(node->GetType(), node);
    Step();
    // Discards whatever the frame after the removal recorded; from the next frame on the probe has
    // to stay quiet and count falls back to its default.
    probe->TakeCalls();

    Step();
    EXPECT_THAT(probe->TakeCalls(), IsEmpty());
    EXPECT_EQ(probe->count.GetValue(), designedCount);
}

TEST_F(PopulatorTest, TheDefaultFollowsTheWidgetOnlyWhileTheSlotIsEmpty) {
    Load(R"({ "node": "#a" })");
    auto& count = probe->count;
    std::vector<std::pair<int, int>> changes;
    const auto connection = count.onDefaultChanged.Connect([&](int from, int to) { changes.emplace_back(from, to); });
    // Asking also clears the flag, so each later check covers just the steps since the one before.
    EXPECT_TRUE(count.AcquireDataChanged());

    count.UpdateDefault(designedCount);
    EXPECT_FALSE(count.AcquireDataChanged());
    count.UpdateDefault(41);
    EXPECT_TRUE(count.AcquireDataChanged());

    node->count.SetValue(1);
    EXPECT_TRUE(count.AcquireDataChanged());
    // The slot holds 1 at this point, so 42 is ignored. After Unset the value is 41, the last
    // default accepted while the slot was empty, and the return to it raises no flag.
    count.UpdateDefault(42);
    node->count.Unset();
    EXPECT_EQ(count.GetValue(), 41);
    EXPECT_FALSE(count.AcquireDataChanged());
    EXPECT_THAT(changes, ElementsAre(std::pair(designedCount, 41)));
}

}  // namespace
}  // namespace Quorbit::Ui
