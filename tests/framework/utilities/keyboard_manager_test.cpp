/*
 * Drives the keyboard manager against the fixture's `keyboard`, which records requests and lets a
 * test choose their outcome. `Finish` only sets that outcome; the manager notices it during the
 * next `Step` and then runs the matching callback. One request can be open at a time, so each test
 * ends a keyboard before it expects another to open.
 */
#include "framework/utilities/device/keyboard_manager.h"

#include "support/framework/framework_test.h"

namespace Quorbit {
namespace {

using Platform::KeyboardStatus;
using testing::ElementsAre;
using testing::IsEmpty;

class KeyboardManagerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        StartManagers<KeyboardManager>();
        manager = GetManager<KeyboardManager>();
    }

    /// Opens a keyboard whose outcome is recorded under `name`.
    bool Open(const std::string& name) {
        // The callbacks copy `name` because they run in a later step, after `Open` has returned.
        return manager->OpenKeyboard(
            name, [this, name](const std::string& text) { heard.push_back(name + " done " + text); },
            [this, name] { heard.push_back(name + " cancelled"); });
    }

    Engine::Handle<KeyboardManager> manager;
    // Callback reports in the order they arrived, such as "first done Sergeant".
    std::vector<std::string> heard;
};

TEST_F(KeyboardManagerTest, ServesOneRequestAtATime) {
    ASSERT_TRUE(Open("first"));
    EXPECT_FALSE(Open("second"));
    // A refused request hears its cancel callback at once, before any step.
    EXPECT_THAT(heard, ElementsAre("second cancelled"));
    Step(3);
    EXPECT_EQ(heard.size(), 1U);

    // Losing focus does not end a request: nothing is reported, and the text that follows with
    // `Done` still reaches the first callback.
    keyboard.Finish(KeyboardStatus::LostFocus);
    Step();
    EXPECT_EQ(heard.size(), 1U);
    keyboard.Finish(KeyboardStatus::Done, "Sergeant");
    Step();
    EXPECT_THAT(heard, ElementsAre("second cancelled", "first done Sergeant"));

    ASSERT_TRUE(Open("third"));
    keyboard.Finish(KeyboardStatus::Cancelled);
    Step();
    EXPECT_EQ(heard.back(), "third cancelled");
    // Only "first" and "third" were passed on; the refused "second" never reached the platform.
    EXPECT_EQ(keyboard.requests.size(), 2U);
}

TEST_F(KeyboardManagerTest, EachFormOpensWithItsOwnOptions) {
    using enum Platform::KeyboardType;
    const auto ignore = [](const std::string&) {};
    // Every form needs this before the next one, since a keyboard that is still open would refuse
    // it.
    const auto finish = [&] {
        keyboard.Finish(KeyboardStatus::Done);
        Step();
    };
    manager->OpenKeyboard("a", EmailAddress, ignore, nullptr);
    finish();
    manager->OpenKeyboard("b", Url, false, ignore, nullptr);
    finish();
    // Null callbacks are accepted, even when the keyboard ends with `Done`.
    manager->OpenKeyboard("c", NumberPad, false, true, nullptr, nullptr);
    finish();
    manager->OpenKeyboard("d", PhonePad, true, false, true, nullptr, nullptr);
    finish();
    manager->OpenKeyboard("e", Default, false, true, false, true, nullptr, nullptr);
    finish();

    using Request = Platform::KeyboardRequest;
    // Each longer form sets one more option, and those left out must equal the defaults of
    // `Request`. Neighbouring flags differ in value, so swapping two of them would show.
    EXPECT_THAT(keyboard.requests,
                ElementsAre(Request{.text = "a", .type = EmailAddress}, Request{"b", Url, false},
                            Request{"c", NumberPad, false, true}, Request{"d", PhonePad, true, false, true},
                            Request{"e", Default, false, true, false, true}));
}

TEST_F(KeyboardManagerTest, ARequestFromTheCallbackIsRefused) {
    // The first request still counts as open while its own callback runs, so the nested one is
    // refused and cancelled; it is free again once the step is over.
    manager->OpenKeyboard(
        "first", [this](const std::string&) { EXPECT_FALSE(Open("from callback")); }, nullptr);
    keyboard.Finish(KeyboardStatus::Done);
    Step();
    EXPECT_THAT(heard, ElementsAre("from callback cancelled"));
    EXPECT_TRUE(Open("later"));
}

TEST_F(KeyboardManagerTest, AThrowingCallbackStillEndsTheKeyboard) {
    // Each outcome runs a different callback, and both of them throw.
    for (const KeyboardStatus outcome : {KeyboardStatus::Done, KeyboardStatus::Cancelled}) {
        const auto raise = [] { throw Base::InvalidOperationError("The name is taken"); };
        manager->OpenKeyboard(
            "name", [raise](const std::string&) { raise(); }, raise);
        keyboard.Finish(outcome);
        Step();
        // The exception does not escape `Step` but arrives as one logged error. Taking the errors
        // also removes them, or the second round would find two.
        EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("The name is taken")));

        // Opening again proves that the failed callback did not leave the manager busy.
        ASSERT_TRUE(Open("again"));
        keyboard.Finish(KeyboardStatus::Done, "x");
        Step();
        EXPECT_THAT(heard, ElementsAre("again done x"));
        heard.clear();
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace Quorbit
