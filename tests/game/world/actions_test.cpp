/*
 * Checks how a runner loads, steps, reuses and drops action graphs. JSON nodes become a data
 * graph, from which the runner gets a runtime graph on loading; each Update then begins, advances
 * or ends the current node and follows one of its connections. The tests observe this through the
 * current action and through global counters that nodes change. Some of them edit the script's
 * edges between reading the content and loading the graph, to get connections that the JSON form
 * would not give.
 */
#include "engine/core/resources.h"
#include "game/world/actions/movement_nodes.h"
#include "game/world/register_types.h"
#include "support/counting_new.h"
#include "support/engine/engine_test.h"

namespace Testing {
namespace {

using Game::Actions::ActionDataGraph;
using Game::Actions::RuntimeAction;
using Game::Actions::RuntimeActionGraph;

/// Graphs that run without a character, stepped by hand once a frame.
class ActionGraphTest : public EngineTest {
protected:
    ActionGraphTest() { Game::RegisterWorldTypes(Base::GetTypes()); }

    Engine::Handle<ActionDataGraph> Graph(const std::string& name, const std::string& nodesJson) {
        AddContent("Graphs/" + name, R"({ "type": "ActionDataGraph", "nodes": )" + nodesJson + " }");
        return Engine::GetResources().Load<ActionDataGraph>("Graphs/" + name);
    }

    /// Each under a name of its own, as resources are loaded once.
    void Load(const std::string& nodesJson) {
        runner.LoadGraph(Graph("graph " + std::to_string(++loads), nodesJson), {}, {});
    }

    /// One frame, and the runner's step in it.
    void StepGraph() {
        // The engine steps first so that the runner's Update sees this frame's time; the other way
        // round, a wait would lag a frame behind the clock.
        Step();
        runner.Update();
    }

    /// The global counter `id`, 0 when it was never set.
    static int Counter(const std::string& id) {
        // These counters belong to no single runner and outlast a graph, so a test either uses a
        // fresh id or expects the sum of its runs.
        const int* value = RuntimeActionGraph::GetGlobalCounters().Find(id);
        return value ? *value : 0;
    }

    RuntimeActionGraph runner{nullptr};
    int loads = 0;
};

TEST_F(ActionGraphTest, AStepEndsAtMostOneNodeAndANodeWithoutOutputsEndsTheGraph) {
    Load(R"(["Entry", { "do": "Wait", "seconds": 0.5 }])");
    EXPECT_EQ(runner.GetName(), "graph 1");

    StepGraph();  // the entry begins and ends; the wait is next, not yet begun
    ASSERT_FALSE(runner.IsEmpty());
    RuntimeAction* wait = runner.GetCurrentAction();
    EXPECT_FALSE(wait->IsExecuting());

    StepGraph();  // the wait begins, and the first frame's time already counts
    EXPECT_TRUE(wait->IsExecuting());
    // A frame lasts 1/60 s, which is 1/30 of a 0.5 s wait.
    EXPECT_NEAR(wait->GetProgress(), 1.0 / 30, 1e-4);

    int steps = 1;
    while (!wait->IsComplete() && steps < 100) {
        StepGraph();
        ++steps;
    }
    // The wait spans 0.5 * 60 = 30 frames, counting the one before the loop; rounding in the
    // summed frame times may ask for one more.
    EXPECT_THAT(steps, ::testing::AllOf(::testing::Ge(30), ::testing::Le(31)));
    EXPECT_EQ(runner.GetCurrentAction(), wait) << "a node is ended in the step after it completes";
    StepGraph();
    EXPECT_TRUE(runner.IsEmpty());
}

TEST_F(ActionGraphTest, AGraphThatRanToItsEndServesItsNextLoadAsNewAndWithoutAllocating) {
    const auto graph = Graph(
        "again", R"(["Entry", { "do": "Wait", "seconds": 0.5 }, { "do": "ChangeCounter", "id": "runs", "value": 1 }])");
    const auto runToTheEnd = [&] {
        int steps = 0;
        for (; !runner.IsEmpty() && steps < 100; ++steps) StepGraph();
        return steps;
    };
    runner.LoadGraph(graph, {}, {});
    StepGraph();
    RuntimeAction* wait = runner.GetCurrentAction();
    const int firstRun = runToTheEnd() + 1;

    const int allocations = allocationCount;
    runner.LoadGraph(graph, {}, {});
    EXPECT_EQ(allocationCount - allocations, 0);
    StepGraph();
    // The same address shows that the finished graph was handed out again rather than built anew.
    EXPECT_EQ(runner.GetCurrentAction(), wait);
    EXPECT_FALSE(wait->IsExecuting());
    EXPECT_EQ(runToTheEnd() + 1, firstRun) << "the wait counts from nothing again";
    EXPECT_EQ(Counter("runs"), 2);

    // One that was replaced before its end is not kept: its wait had begun.
    runner.LoadGraph(graph, {}, {});
    // Two steps are needed: the first ends the entry, the second begins the wait. Had this graph
    // been kept, its wait would show as executing after the reload below.
    StepGraph();
    StepGraph();
    runner.LoadGraph(Graph("other", R"(["Entry"])"), {}, {});
    runner.LoadGraph(graph, {}, {});
    StepGraph();
    EXPECT_FALSE(runner.GetCurrentAction()->IsExecuting());
    EXPECT_EQ(runToTheEnd() + 1, firstRun);
    EXPECT_EQ(Counter("runs"), 3);
}

TEST_F(ActionGraphTest, AnEntryWithoutConnectionsEndsAtOnceAndAGraphWithoutOneIsEmpty) {
    Load(R"(["Entry"])");
    ASSERT_FALSE(runner.IsEmpty());
    StepGraph();
    EXPECT_TRUE(runner.IsEmpty());

    Load(R"([{ "do": "Wait", "seconds": 1 }])");
    EXPECT_TRUE(runner.IsEmpty());
}

TEST_F(ActionGraphTest, AnEndNodeHoldsTheRunnerForGood) {
    Load(R"(["Entry", "EndGraph", { "do": "ChangeCounter", "id": "after end", "value": 1 }])");
    for (int step = 0; step < 20; ++step) StepGraph();
    EXPECT_FALSE(runner.IsEmpty());
    EXPECT_EQ(Counter("after end"), 0);
    runner.Clear();
    EXPECT_TRUE(runner.IsEmpty());
}

TEST_F(ActionGraphTest, TwoWayNodesChooseTheirExitAfterTheyHaveEnded) {
    struct Case {
        const char* node;
        int expected;
    };
    // Each node leads to "yes", which adds 1, or "no", which adds 100, to a counter of its own.
    const Case cases[] = {
        {R"("do": "Random", "percentage": 100)", 1},
        {R"("do": "Random", "percentage": -1)", 100},
        {R"("do": "CheckCounter", "id": "never set", "check": "Equals", "value": 0)", 1},
        {R"("do": "CheckCounter", "id": "never set", "check": "GreaterThan", "value": 0)", 100},
        {R"("do": "CheckCounter", "id": "never set", "check": "LessOrEqualThan", "value": 0)", 1},
    };
    int index = 0;
    for (const Case& check : cases) {
        // Counters are global and last across the loop, so each case needs an id of its own for
        // the total to be exactly 1 or 100.
        const std::string counter = "case " + std::to_string(index++);
        // Doubled braces come out as single ones; {0} is the node under test and {1} the counter.
        // "Next": null keeps "yes" from running on into "no", which would make 101.
        Load(fmt::format(R"(["Entry", {{ {0}, "True": "yes", "False": "no" }},
                {{ "name": "yes", "do": "ChangeCounter", "id": "{1}", "value": 1, "Next": null }},
                {{ "name": "no", "do": "ChangeCounter", "id": "{1}", "value": 100 }}])",
                         check.node, counter));
        for (int step = 0; step < 4; ++step) StepGraph();
        EXPECT_TRUE(runner.IsEmpty()) << check.node;
        EXPECT_EQ(Counter(counter), check.expected) << check.node;
    }
}

TEST_F(ActionGraphTest, ARandomNodeWithoutOutputsEndsTheGraph) {
    Load(R"(["Entry", { "do": "Random", "percentage": 50 }])");
    StepGraph();
    StepGraph();
    EXPECT_TRUE(runner.IsEmpty());
}

TEST_F(ActionGraphTest, CountersStartAtZero) {
    Game::Counters counters;
    // An absent counter counts as 0 and is created by the change: 0 - 3 = -3, then -3 + 5 = 2.
    RuntimeActionGraph::DecrementCounter("absent", 3, counters);
    EXPECT_EQ(counters.At("absent"), -3);
    RuntimeActionGraph::IncrementCounter("absent", 5, counters);
    EXPECT_EQ(counters.At("absent"), 2);
    RuntimeActionGraph::SetCounter("set", 7, counters);
    EXPECT_EQ(counters.At("set"), 7);

    using Check = RuntimeActionGraph::CounterCheck;
    EXPECT_TRUE(RuntimeActionGraph::CheckCounter("other", Check::Equals, 0, counters));
    EXPECT_TRUE(RuntimeActionGraph::CheckCounter("set", Check::GreaterOrEqualThan, 7, counters));
    EXPECT_FALSE(RuntimeActionGraph::CheckCounter("set", Check::GreaterThan, 7, counters));
    EXPECT_TRUE(RuntimeActionGraph::CheckCounter("set", Check::LessThan, 8, counters));
    // The raw value 9 goes in as the check, and the answer is false although the counter holds the
    // very 7 it is compared with.
    EXPECT_FALSE(RuntimeActionGraph::CheckCounter("set", static_cast<Check>(9), 7, counters));
}

TEST_F(ActionGraphTest, TheFirstNodeOfANameAndTheLastConnectionFromAPortCount) {
    const auto graph =
        Graph("shared", R"(["Entry", { "name": "twice", "do": "ChangeCounter", "id": "first", "value": 1 },
        { "name": "twice", "do": "ChangeCounter", "id": "second", "value": 1 }])");
    auto& script = graph->GetScript();
    // Unnamed nodes go by "#" and their index, so "#0" is the entry. Two edges leave its "Next"
    // port and the later one wins, so the unknown target "nowhere" has no effect. "twice" stands
    // for the first node of that name, nodes[1].
    script.edges = {{"#0", "nowhere", "Next"}, {"#0", "twice", "Next"}, {"twice", "#0", "Next"}};
    // The second "twice" has no connection, so it would end the graph; the first leads back to the entry.
    const auto built = graph->GetRuntimeGraph({});
    ASSERT_NE(built->entry, nullptr);
    EXPECT_EQ(built->entry->GetNext(), built->nodes[1].get());
    EXPECT_EQ(built->nodes[1]->GetNext(), built->entry);
    EXPECT_EQ(built->nodes[2]->GetNext(), nullptr);
    EXPECT_EQ(graph->GetNodeByGUID("twice"), script.nodes[1]);
}

TEST_F(ActionGraphTest, AGraphThatCannotBeBuiltLeavesTheRunnerAsItWas) {
    Load(R"(["Entry", "EndGraph"])");
    StepGraph();
    RuntimeAction* holding = runner.GetCurrentAction();

    const auto broken = Graph("broken", R"(["Entry"])");
    // This edge starts at a node that does not exist, and the load gives up without throwing. The
    // edit takes effect because the runtime graph is built from the script on loading, not when
    // the content is read.
    broken->GetScript().edges.push_back({"missing", "#0", "Next"});
    runner.LoadGraph(broken, {}, {});
    EXPECT_EQ(runner.GetCurrentAction(), holding);
    EXPECT_EQ(runner.GetName(), "graph 1");

    // A null graph does throw, and the message says "none" because no building was passed.
    EXPECT_THAT([&] { runner.LoadGraph(nullptr, {}, {}); },
                ThrowsWith<Base::NullReferenceError>("There is no action graph at building none"));
    EXPECT_EQ(runner.GetCurrentAction(), holding);
}

TEST_F(ActionGraphTest, ANodeWithoutThePortItNeedsIsAnAuthoringErrorAndBeginsAgain) {
    const auto graph = Graph("half", R"(["Entry", { "do": "CheckCounter", "id": "x", "value": 1 }])");
    // The check is left with a "True" connection only. "x" was never set and counts as 0, so the
    // comparison with 1 does not hold and the runner asks for "False".
    graph->GetScript().edges = {{"#0", "#1", "Next"}, {"#1", "", "True"}};
    runner.LoadGraph(graph, {}, {});
    StepGraph();
    RuntimeAction* check = runner.GetCurrentAction();
    Step();
    // It completes as it begins, and then finds no "False".
    EXPECT_THAT([&] { runner.Update(); }, ThrowsWith<Base::KeyNotFoundError>("False"));
    EXPECT_EQ(runner.GetCurrentAction(), check);
    // The node stays current but is no longer executing, so the next Update would begin it once
    // more.
    EXPECT_FALSE(check->IsExecuting());
}

TEST_F(ActionGraphTest, ContentNamesOnlyKindsThatExist) {
    EXPECT_THAT([&] { Graph("unknown", R"(["Entry", { "do": "Fly" }])"); },
                ThrowsWith<std::exception>("unknown action 'Fly'"));
    EXPECT_THAT([&] { Graph("field", R"(["Entry", { "do": "Wait", "minutes": 1 }])"); },
                ThrowsWith<std::exception>("minutes"));
}

/// Loads `next` into the runner from its own Begin, or clears the runner when there is none.
class RuntimeActionTestReplace final : public Game::Actions::InstantAction {
public:
    using Settings = Game::Actions::NoSettings;
    // Nodes are built by the graph from settings and a context, which leaves no way to pass these
    // two in, so the test has to set them before the node acts.
    static inline RuntimeActionGraph* runner = nullptr;
    static inline Engine::Handle<ActionDataGraph> next;

    RuntimeActionTestReplace(const Settings&, const Game::Actions::ActionContext& context) : InstantAction(context) {}

protected:
    // Either call takes the graph that this node belongs to away from the runner, so nothing of
    // the node itself is used afterwards.
    void Act() override {
        if (next) {
            runner->LoadGraph(next, {}, {});
        } else {
            runner->Clear();
        }
    }
};

TEST_F(ActionGraphTest, ANodeThatReplacesItsOwnGraphHandsTheStepToTheNewEntry) {
    // The graph text says "TestReplace"; the type is registered under that name with
    // "ActionDataNode" in front.
    Base::GetTypes().Add<Game::Actions::ActionDataNodeOf<RuntimeActionTestReplace>>("ActionDataNodeTestReplace");
    RuntimeActionTestReplace::runner = &runner;
    RuntimeActionTestReplace::next = Graph("next", R"(["Entry", { "do": "ChangeCounter", "id": "next ran" }])");

    Load(R"(["Entry", "TestReplace", { "do": "ChangeCounter", "id": "old ran", "value": 1 }])");
    StepGraph();
    StepGraph();  // the old graph's node goes, in its own Begin, while it is still running
    EXPECT_EQ(runner.GetName(), "next");
    ASSERT_FALSE(runner.IsEmpty());
    EXPECT_FALSE(runner.GetCurrentAction()->IsExecuting()) << "the new entry begins in the next step";
    for (int step = 0; step < 4; ++step) StepGraph();
    EXPECT_TRUE(runner.IsEmpty());
    EXPECT_EQ(Counter("old ran"), 0);

    // Without a next graph the node clears the runner. If the old graph still went on, EndGraph
    // would hold the runner for good, so an empty runner shows that it does not.
    RuntimeActionTestReplace::next = nullptr;
    Load(R"(["Entry", "TestReplace", "EndGraph"])");
    StepGraph();
    EXPECT_NO_THROW(StepGraph());
    EXPECT_TRUE(runner.IsEmpty());
}

}  // namespace
}  // namespace Testing
