/*
 * Checks the life of asynchronous work in a collection: deferred functions, updaters and
 * coroutines. Tests start an executor, let frames pass with Step and compare a log that mixes the
 * work's own lines with the complete, cancel and exception events. Between them they fix the order
 * of phases within a frame, what cancelling or throwing does to the rest of a pass, and that
 * nothing lingers once work has ended. The last test drives the coroutine wrapper by hand, without
 * frames.
 */
#include "framework/runtime/execution/coroutine_executor.h"
#include "framework/runtime/execution/coroutine_wrapper.h"
#include "framework/runtime/execution/update_executor.h"
#include "framework/runtime/execution/vantle_async_execution.h"
#include "framework/runtime/hierarchy/hierarchy_helper.h"
#include "support/framework/framework_test.h"

namespace Quorbit::Execution {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::ThrowsWith;
using Log = std::vector<std::string>;

class Executors : public Testing::FrameworkTest {
protected:
    std::function<void()> Note(const std::string& text) {
        return [this, text] { log.push_back(text); };
    }

    // The events are connected before the start because an executor may finish or throw while it
    // is being started, and those events would otherwise be missed.
    void Start(const std::shared_ptr<BaseExecutor>& executor) {
        executor->onComplete.Connect([this](auto&) { log.push_back("complete"); }).Detach();
        executor->onCancel.Connect([this](auto&) { log.push_back("cancel"); }).Detach();
        executor->onException.Connect([this](auto&, auto& error) { log.push_back(Base::GetMessage(error)); }).Detach();
        executors.StartExecutor(executor);
    }

    Log log;
    AsyncExecutorCollection executors;
};

// Logs a number and then waits a frame, so Count(&log, 2) logs "0" when started, "1" a frame later
// and ends the frame after that. With 0 frames it ends or throws without waiting. The log is held
// by pointer and must outlive the routine.
Engine::Routine Count(Log* log, int frames, bool thenThrow = false) {
    for (int i = 0; i < frames; ++i) {
        log->push_back(std::to_string(i));
        co_await Engine::NextFrame();
    }
    if (thenThrow) throw Base::Error("broken");
}

TEST_F(Executors, DeferredWorkRunsOnceInTheNextPassOfItsPhase) {
    executors.DeferExecution(Note("late"), UpdateType::LateUpdate);
    // Runs before "late" although it was deferred second, because the update phase comes first in
    // a frame. Work it defers to its own phase waits for the next frame, while work for the late
    // phase still makes this one, as that pass has not begun.
    executors.DeferExecution([this] {
        log.push_back("update");
        executors.DeferExecution(Note("next frame"));
        executors.DeferExecution(Note("also late"), UpdateType::LateUpdate);
    });
    Step();
    EXPECT_THAT(log, ElementsAre("update", "late", "also late"));
    Step(3);
    EXPECT_THAT(log, ElementsAre("update", "late", "also late", "next frame"));
    EXPECT_EQ(executors.GetCount(), 0);
}

TEST_F(Executors, WorkCancelledEarlierInThePassIsSkippedAndRefusesASecondCancel) {
    std::shared_ptr<IAsyncExecutor> victim;
    // The victim is captured by reference and assigned on the next statement, before a step can
    // run this. The pass has both items when it starts, so the victim must be checked for
    // cancellation just before its turn.
    executors.DeferExecution([&] { EXPECT_TRUE(victim->Cancel()); });
    victim = executors.DeferExecution(Note("victim"));
    Step(2);
    EXPECT_THAT(log, ElementsAre());
    EXPECT_THAT([&] { victim->Cancel(); }, ThrowsWith<Base::InvalidOperationError>("isn't currently executing"));
}

TEST_F(Executors, OneThatCancelsItselfAndFinishesRaisesOneEvent) {
    std::shared_ptr<UpdateExecutor> executor;
    executor = UpdateExecutor::Create(
        [&] {
            // Gives up the test's last reference from inside the running callback, so whatever
            // runs the executor has to hold its own until the callback returns. The Finished
            // result that follows must not add a "complete" to the "cancel".
            std::exchange(executor, nullptr)->Cancel();
            return UpdateState::Finished;
        },
        UpdateType::Update);
    const std::weak_ptr watched = executor;
    Start(executor);
    Step(2);
    EXPECT_THAT(log, ElementsAre("cancel"));
    EXPECT_TRUE(watched.expired());
}

// The item behind the one that throws is put off, not lost: it runs in a later pass. The single
// error shows that the failed item is not run again.
TEST_F(Executors, AnExceptionCostsTheRestOfThatPassOnly) {
    executors.DeferExecution([] { throw Base::Error("broken"); });
    executors.DeferExecution(Note("after"));
    Step();
    EXPECT_THAT(log, ElementsAre());
    Step(2);
    EXPECT_THAT(log, ElementsAre("after"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Executors, ResetCancelsEachOnceEvenWhenOneCancelsAnother) {
    const auto forever = [] { return UpdateState::Updating; };
    const auto first = UpdateExecutor::Create(forever, UpdateType::Update);
    const auto second = UpdateExecutor::Create(forever, UpdateType::FixedUpdate);
    // Cancels the second executor while Reset is still working through them. Reset must then pass
    // over it, since a second cancel would throw or log a third "cancel".
    first->onCancel.Connect([&](auto&) { second->Cancel(); }).Detach();
    Start(first);
    Start(second);
    executors.Reset();
    EXPECT_THAT(log, ElementsAre("cancel", "cancel"));
    EXPECT_EQ(executors.GetCount(), 0);

    executors.Dispose();
    EXPECT_THROW(executors.DeferExecution([] {}), Base::NullReferenceError);
}

TEST_F(Executors, WorkDoesNotOutliveItsCollection) {
    // The temporary collection is destroyed at the end of this statement, before the step that
    // would have run the work.
    AsyncExecutorCollection().DeferExecution(Note("orphan"));
    Step();
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(Executors, RoutinesCompleteOrAreCancelledAndLeaveNoRecord) {
    Start(CoroutineExecutor::Create(Count(&log, 0)));
    // No step is needed, since a routine that never waits completes inside the start.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("complete"));

    Start(CoroutineExecutor::Create(Count(&log, 2)));
    Step(4);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("0", "1", "complete"));

    const auto cancelled = CoroutineExecutor::Create(Count(&log, 5));
    EXPECT_FALSE(cancelled->IsExecuting());
    Start(cancelled);
    EXPECT_TRUE(cancelled->Cancel());
    Step(3);
    // The "0" was logged during the start, before the cancel; the routine is dropped at its first
    // wait and its other numbers never come.
    EXPECT_THAT(log, ElementsAre("0", "cancel"));
    EXPECT_THROW(cancelled->Cancel(), Base::InvalidOperationError);

    const auto host = HierarchyHelper::GetChildOfQuorbitRoot<VantleAsyncExecution>();
    EXPECT_THAT(host->GetCoroutineExecutors(), ElementsAre());
    // Counts routines ever started, so it stays at 3 although the list of running ones is empty.
    EXPECT_EQ(host->GetTotalSpawnedCoroutines(), 3);
    EXPECT_THROW(host->StartRoutine(Count(&log, 1)), Base::NotSupportedError);
}

// Both routines raise the exception event, but just the second, which throws during a step, also
// leaves an error with the engine. The first throws inside the start.
TEST_F(Executors, ARoutineThatThrowsEndsAndOnlyALaterStepReachesTheEngine) {
    Start(CoroutineExecutor::Create(Count(&log, 0, true)));
    EXPECT_THAT(TakeErrors(), ElementsAre());
    Start(CoroutineExecutor::Create(Count(&log, 1, true)));
    Step(2);
    EXPECT_THAT(log, ElementsAre("broken", "0", "broken"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken")));
    EXPECT_EQ(executors.GetCount(), 0);
}

// Hands out its steps one by one and then reports the end with an empty optional. Without steps it
// ends at the first call.
class Steps final : public IEnumerator {
public:
    explicit Steps(std::vector<Step> all = {}) : steps(std::move(all)) {}
    std::optional<Step> MoveNext() override {
        return next < steps.size() ? std::optional(steps[next++]) : std::nullopt;
    }

private:
    std::vector<Step> steps;
    std::size_t next = 0;
};

// The first update enters the empty nested enumerator, finds it ended and goes on to the wait,
// which it returns. The second leaves the finished waiting enumerator and stops at the empty step,
// so it has no value yet is still updating. The third finds the outer one ended. A missing value
// alone therefore does not mean finished.
TEST(CoroutineWrapper, WalksNestedWorkWithinOneStep) {
    const auto waiting = std::make_shared<Steps>(std::vector<IEnumerator::Step>{Engine::Wait(Engine::Seconds(1))});
    CoroutineWrapper wrapper(
        std::make_shared<Steps>(std::vector<IEnumerator::Step>{std::make_shared<Steps>(), waiting, std::monostate()}));
    EXPECT_TRUE(wrapper.Update().has_value());
    EXPECT_FALSE(wrapper.Update().has_value());
    EXPECT_TRUE(wrapper.IsUpdating());
    EXPECT_FALSE(wrapper.Update().has_value());
    EXPECT_TRUE(wrapper.IsFinished());
}

}  // namespace
}  // namespace Quorbit::Execution
