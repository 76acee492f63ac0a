/*
 * Drives a NotificationManager through a fixture that turns deliveries into text. Listen registers
 * a one-letter Ear whose action appends that letter to the shared log, and Ring clears the log,
 * triggers one Bell and returns what was appended, so the string shows both who was called and in
 * which order. Actions may also run a further step, which lets the tests change the registrations
 * or throw in the middle of a delivery.
 */
#include "framework/runtime/notifications/notification_manager.h"

#include "framework/runtime/scenes/scene_notifications.h"
#include "support/framework/framework_test.h"

namespace Quorbit::NotificationManagement {
namespace {

using Testing::ThrowsWith;

struct Bell : BaseNotification {
    explicit Bell(int count = 1) : strokes(count) {}
    int strokes;
};

struct Alarm : Bell {
    using Bell::Bell;
};

struct Ear : Base::Tracked, INotificationListener {
    void OnBell(const Bell& bell) { heard += bell.strokes; }
    int heard = 0;
};

class Bus : public Testing::FrameworkTest {
protected:
    // The first use of a letter creates its Ear. A std::map never moves its elements, so the
    // pointer given to the bus stays good while more letters are added.
    Ear& GetEar(char name) { return ears[name]; }

    void Listen(
        char name, int priority = 0, std::function<void()> then = [] {}) {
        const auto action = [this, name, then](const Bell&) {
            log += name;
            then();
        };
        bus->Listen(&GetEar(name), std::make_shared<NotificationTriggerAction<Bell>>(action, priority));
    }

    std::string Ring() {
        log.clear();
        bus->Trigger(Bell());
        return log;
    }

    Engine::Handle<NotificationManager> bus = Create<NotificationManager>();
    std::map<char, Ear> ears;
    std::string log;
};

// Equal priorities follow neither the order of registration nor its reverse. CDBA is what results
// when a newcomer goes where a binary search first meets an equal: A, BA, CBA, then D at the
// middle index 1.
TEST_F(Bus, DeliversByPriorityAndEqualsInTheOrderOfTheSearch) {
    for (const char name : {'A', 'B', 'C', 'D'}) Listen(name);
    EXPECT_EQ(Ring(), "CDBA");
    Listen('-', std::numeric_limits<int>::min());
    Listen('3', 3);
    Listen('5', 5);
    Listen('4', 4);
    EXPECT_EQ(Ring(), "543CDBA-");
}

TEST_F(Bus, MatchesExactTypesAndAsksPredicates) {
    Ear& ear = GetEar('A');
    bus->Listen(&ear, &Ear::OnBell);
    bus->Trigger(Alarm(10));
    bus->Trigger(Bell(2));
    // The Alarm of 10 is not counted although it derives from Bell; only the Bell of 2 is.
    EXPECT_EQ(ear.heard, 2);

    bus->Listen<Alarm, Bell>(
        &ear, [&](const Alarm& alarm) { ear.OnBell(alarm); }, [](const Bell& bell) { return bell.strokes > 10; });
    bus->Trigger(Alarm(10));
    bus->Trigger(Alarm(20));
    // The predicate wants more than 10 strokes, so the Alarm of 10 is refused and the one of 20
    // gives 2 + 20.
    EXPECT_EQ(ear.heard, 22);

    bus->StopListener<Bell>(&ear);
    EXPECT_FALSE(bus->IsListening<Bell>(&ear));
    // The Alarm registration is still there, because the typed StopListener ended only the one for
    // Bell.
    EXPECT_THROW(bus->ValidateListenerRemoval(&ear), Base::InvalidOperationError);
    bus->StopListener(&ear);
    EXPECT_NO_THROW(bus->ValidateListenerRemoval(&ear));
}

TEST_F(Bus, ListenersMayComeAndGoDuringADelivery) {
    Listen('A', 3, [this] {
        bus->StopListener(&GetEar('A'));
        bus->StopListener(&GetEar('B'));
        Listen('D', 0);
    });
    Listen('B', 2);
    Listen('C', 1);
    // B is skipped although it was registered when the delivery began, and D, added during it, has
    // to wait for the next.
    EXPECT_EQ(Ring(), "AC");
    EXPECT_EQ(Ring(), "CD");
}

TEST_F(Bus, TheLastListenerMayLeaveAndANestedDeliverySeesItsSuccessor) {
    Listen('A', 0, [this] {
        bus->StopListener(&GetEar('A'));
        Listen('B');
        bus->Trigger(Bell());
    });
    // B is heard once, from the nested Trigger; the outer delivery does not call it again.
    EXPECT_EQ(Ring(), "AB");
}

TEST_F(Bus, ADestroyedListenerIsNeverCalledNorMistakenForANewOne) {
    Listen('A');
    // The Ear goes without StopListener being called. The next one may get the same address, so an
    // address alone could not tell them apart.
    ears.clear();
    EXPECT_EQ(Ring(), "");
    Listen('B');
    EXPECT_EQ(Ring(), "B");
}

TEST_F(Bus, ErrorsLeaveItUsable) {
    Listen('A', 1, [] { throw Base::IoError("deaf"); });
    Listen('B');
    EXPECT_THAT([&] { Listen('B', 9); }, ThrowsWith<Base::ArgumentError>("already exists in this dictionary."));
    EXPECT_THAT([&] { bus->StopListener(nullptr); }, ThrowsWith<Base::ArgumentError>("cannot be null"));
    EXPECT_THROW(Ring(), Base::IoError);
    // A has the higher priority and its error leaves Trigger at once, so B is not reached. The log
    // is read directly because Ring threw before returning it.
    EXPECT_EQ(log, "A");

    bus->StopListener(&GetEar('A'));
    EXPECT_EQ(Ring(), "B");
}

TEST_F(Bus, ANotificationIsShownByItsClass) {
    EXPECT_EQ(NotificationBeforeLoadSceneAssets().ToString(), "[NotificationBeforeLoadSceneAssets]");
}

}  // namespace
}  // namespace Quorbit::NotificationManagement
