/*
 * Covers handles that notice the death of their object, and events that call handlers tied either
 * to such an owner or to a connection. The hard cases come from handlers that change or destroy
 * the event, its owners or its connections while a raise is still walking the list. The listeners
 * write to a shared log, so its text shows which handlers ran and in what order.
 */
#include "base/event.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "support/counting_new.h"

namespace Base {
namespace {

struct Greeter {
    virtual ~Greeter() = default;
    virtual void Hear(char sound) = 0;
};

struct Listener : Greeter, Tracked {
    explicit Listener(std::string& sharedLog) : log(sharedLog) {}
    void Hear(char sound) override { log += sound; }
    void Echo(char) { log += '!'; }

    std::string& log;
};

TEST(Handle, DiesWithItsObjectEvenWhenTheSlotIsReused) {
    std::string log;
    auto first = std::make_unique<Listener>(log);
    const Handle<Greeter> byInterface = static_cast<Greeter*>(first.get());
    const Handle<Listener> byClass = first.get();
    EXPECT_EQ(byInterface, byClass);
    EXPECT_EQ(byInterface.As<Listener>(), byClass);

    first.reset();
    Listener second(log);
    // The new object may be given the slot just freed, yet the old handle must not take it for its
    // own.
    EXPECT_NE(Handle(&second), byClass);
    EXPECT_FALSE(byInterface);
    EXPECT_THROW(byInterface->Hear('x'), NullReferenceError);
    EXPECT_NE(byClass, Handle<Listener>()) << "a dead handle keeps its identity as a key";
}

TEST(Event, RemoveTakesTheLastMatchingHandler) {
    std::string log;
    Listener listener(log);
    Event<char> event;
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Echo);
    event.Add(&listener, &Listener::Hear);

    // Removing the first match instead would leave Echo ahead of Hear and log "!a".
    event.Remove(&listener, &Listener::Hear);
    event.Raise('a');
    EXPECT_EQ(log, "a!");

    event.RemoveAll(&listener);
    EXPECT_FALSE(event.HasHandlers());
}

TEST(Event, ARaiseWalksTheListAsItStoodButSkipsDestroyedOwners) {
    std::string log;
    Listener added(log);
    auto doomed = std::make_unique<Listener>(log);
    Event<char> event;
    Connection dropped;
    Connection first = event.Connect([&](char) {
        first.Disconnect();
        // The handler dropped here still runs in this raise, as it was in the list at the start,
        // and is gone by the next.
        dropped = {};
        doomed.reset();
        // Added during the raise, so it is first called by the next one, which logs only "!".
        event.Add(&added, &Listener::Echo);
    });
    event.Add(doomed.get(), [&](char) { log += "dead"; });
    dropped = event.Connect([&](char sound) { log += sound; });

    event.Raise('a');
    EXPECT_EQ(log, "a");
    event.Raise('b');
    EXPECT_EQ(log, "a!");
}

TEST(Event, MayBeDestroyedDuringItsRaiseAndBeforeItsConnections) {
    auto event = std::make_unique<Event<>>();
    std::string log;
    // The second handler and the string it captured must outlive the event until the raise
    // returns, or the copy into the log would read freed memory.
    const Connection first = event->Connect([&] { event.reset(); });
    const Connection second = event->Connect([&log, text = std::string(40, 'x')] { log = text; });

    event->Raise();
    EXPECT_EQ(log.size(), 40);
    EXPECT_FALSE(second.IsConnected());
}

TEST(Event, ARaiseAllocatesNothing) {
    std::string log;
    // Room is made beforehand so that appending to the log cannot allocate and spoil the count.
    log.reserve(16);
    Listener listener(log);
    Event<char> event;
    event.Add(&listener, &Listener::Hear);
    const Connection connection = event.Connect([&log](char) { log += '+'; });

    const int before = Testing::allocationCount;
    event.Raise('a');
    event.Raise('b');
    EXPECT_EQ(Testing::allocationCount, before);
    EXPECT_EQ(log, "a+b+");
}

}  // namespace
}  // namespace Base
