/*
 * Follows the endings of an asynchronous operation, which are success, failure, exception and
 * cancellation, from the operation where they occur to the callbacks that receive them. Recorder
 * implements the listener interfaces and turns each ending into a string, so one list shows both
 * the route and the order.
 */
#include "framework/runtime/operations/asynchronous_operation.h"

#include <gmock/gmock.h>

namespace Quorbit {
namespace {

using testing::ElementsAre;

struct Recorder final : IAsynchronousOperationOf<int>, IAsynchronousOperationFailure {
    void OnComplete(const int& value) override { log.push_back(std::to_string(value)); }
    void OnFailed(const IError& error) override { log.push_back(error.GetMessage()); }
    void OnException(const std::exception_ptr& exception) override { log.push_back(Base::GetMessage(exception)); }
    void OnCancel() override { log.push_back("cancel"); }

    std::vector<std::string> log;
};

TEST(AsynchronousOperation, AStepPassesEveryEndingButSuccessToTheWhole) {
    const auto recorder = std::make_shared<Recorder>();
    const DefaultAsynchronousOperationOf<int> whole = recorder;
    // The step has its own action for success, because its completion carries no value while the
    // whole needs an int. The other three endings go straight to the whole.
    const DefaultAsynchronousOperation step([&] { whole.OnComplete(7); }, whole);

    step.OnComplete();
    step.OnFailed(LogError("Files", "missing"));
    step.OnException(std::make_exception_ptr(Base::IoError("unreadable")));
    step.OnCancel();
    EXPECT_THAT(recorder->log, ElementsAre("7", "missing", "unreadable", "cancel"));
}

TEST(AsynchronousOperation, ACopyKeepsTheCallbacksThatItWasMadeWith) {
    std::string log;
    DefaultAsynchronousOperation first = [&] { log += 'a'; };
    const auto id = first.completionAction.Add([&] { log += 'b'; });
    // The copy holds a and b. The original then swaps b for c, so completing both gives ac
    // followed by ab.
    const DefaultAsynchronousOperation copy = first;
    first.completionAction.Remove(id);
    first.completionAction.Add([&] { log += 'c'; });

    first.OnComplete();
    copy.OnComplete();
    EXPECT_EQ(log, "acab");
}

TEST(AsynchronousOperation, AFailureIsLoggedOnlyWhenNobodyListens) {
    struct CountedError final : IError {
        void Log() const override { ++logged; }
        std::string GetMessage() const override { return {}; }
        // Log is const, so the counter has to be mutable.
        mutable int logged = 0;
    } error;

    // Even an empty callback counts as a listener and keeps the error from being logged.
    DefaultAsynchronousOperation().WhenFailed([](const IError&) {}).OnFailed(error);
    EXPECT_EQ(error.logged, 0);
    DefaultAsynchronousOperation().OnFailed(error);
    EXPECT_EQ(error.logged, 1);
}

}  // namespace
}  // namespace Quorbit
