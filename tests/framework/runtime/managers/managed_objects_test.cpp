/*
 * Checks who owns the objects that a manager looks after, and when they end. A crate adds a letter
 * to a string as it shuts down, so the string gives the order and number of shutdowns. Starting
 * managers a second time hands the depot over to a new initialiser, which disposes what was not
 * made persistent; starting without a depot shuts the depot down. The remaining tests cover
 * explicit release, moving to another manager, components and assets.
 */
#include "framework/runtime/managers/managed_behaviour.h"
#include "framework/runtime/managers/managed_object.h"
#include "framework/runtime/managers/managed_scriptable_object.h"
#include "framework/runtime/notifications/notification_manager.h"
#include "support/framework/framework_test.h"

namespace Quorbit {
namespace {

using testing::ElementsAre;
using Testing::ThrowsWith;

struct Depot : Manager {};
// Derives from Depot, so it can take over crates, which require a Depot as their manager.
// NotificationManager does not, and creating a crate through it fails with a cast error.
struct Annex : Depot {};
struct Ping : BaseNotification {};

struct Crate : ManagedObject<Depot> {
    explicit Crate(std::function<void()> action = [] {}) : whenShutDown(std::move(action)) {}

    // The action runs before the base shuts down, so it can call back into the depot while this
    // crate is only part of the way through its own shutdown.
    void OnShutdown() override {
        whenShutDown();
        ManagedObject::OnShutdown();
    }

    std::function<void()> whenShutDown;
};

class ManagedObjects : public Testing::FrameworkTest {
protected:
    ManagedObjects() { depot = StartManagers<Depot, Annex>()->GetManager<Depot>(); }

    // The crate's action refers to the fixture, so the letters collect in one string whichever
    // manager ends it.
    std::shared_ptr<Crate> AddCrate(char name) {
        return depot->CreateManagedObject<Crate>([this, name] { shutDown += name; });
    }

    Engine::Handle<Depot> depot;
    std::string shutDown;
};

TEST_F(ManagedObjects, AHandoverDisposesThemAndOnlyShutdownThePersistentOnes) {
    const auto kept = AddCrate('k');
    const auto first = AddCrate('a');
    const auto second = AddCrate('b');
    depot->PersistManagedObject(*kept);
    // Repeating the call must not list the crate twice. Persisting also moves it behind the
    // others, so it comes last although it was created first.
    depot->PersistManagedObject(*kept);
    EXPECT_THAT(depot->GetManagedObjects<Crate>(), ElementsAre(first.get(), second.get(), kept.get()));

    StartManagers<Depot>();
    EXPECT_EQ(shutDown, "ab");
    EXPECT_EQ(depot->GetManagedCount(), 1);
    EXPECT_EQ(kept->GetInitialiser(), GetInitialiser());

    // No Depot is acquired this time, so the manager itself is shut down and takes its persistent
    // crate with it.
    StartManagers<>();
    EXPECT_EQ(shutDown, "abk");
}

TEST_F(ManagedObjects, OneMayReleaseAnotherWhileAllAreDisposed) {
    std::shared_ptr<Crate> victim;
    // This crate is disposed first and releases the victim, which shuts down ahead of 'a'. The
    // pass over the crates must cope with the list changing and skip the victim when its turn
    // comes; otherwise the result would be "vav".
    depot->CreateManagedObject<Crate>([&] { depot->ReleaseManagedObject(*victim); });
    AddCrate('a');
    victim = AddCrate('v');
    StartManagers<Depot>();
    EXPECT_EQ(shutDown, "va");
    EXPECT_EQ(depot->GetManagedCount(), 0);
}

TEST_F(ManagedObjects, ReleasingEndsItsWorkAtOnceAndFreesItAfterTheFrame) {
    // Only a weak pointer is kept, so the depot holds the sole lasting reference and the test can
    // see when it lets go.
    const std::weak_ptr watched = AddCrate('a');
    Crate& crate = *watched.lock();
    crate.Listen<Ping>(&crate, [](const Ping&) { ADD_FAILURE(); });
    crate.GetAsynchronousExecutors().DeferExecution([] { ADD_FAILURE(); });

    depot->ReleaseManagedObject(crate);
    // Release ends the listener and the deferred work at once, but the crate stays allocated until
    // the frame is over, so code still running in it, or holding a reference as here, is not left
    // dangling.
    ASSERT_FALSE(watched.expired());
    EXPECT_FALSE(crate.GetManager());
    depot->Trigger(Ping());
    Step();
    EXPECT_TRUE(watched.expired());
}

TEST_F(ManagedObjects, EachHasOneManagerAtATime) {
    const auto annex = GetManager<Annex>();
    const auto crate = AddCrate('a');
    EXPECT_THAT([&] { annex->RegisterManagedObject(crate); },
                ThrowsWith<Base::InvalidOperationError>("already been registered"));
    // The failed registration must leave nothing behind in the second manager.
    EXPECT_EQ(annex->GetManagedCount(), 0);
    EXPECT_THROW(GetManager<NotificationManager>()->CreateManagedObject<Crate>(), Base::InvalidCastError);

    depot->ReleaseManagedObject(*crate);
    annex->RegisterManagedObject(crate);
    EXPECT_EQ(crate->GetManager(), annex);

    EXPECT_THAT([&] { depot->ReleaseManagedObject(*crate); }, ThrowsWith<Base::InvalidOperationError>("not owned"));
    EXPECT_EQ(shutDown, "aa");
    EXPECT_THAT([&] { depot->PersistManagedObject(*crate); },
                ThrowsWith<Base::InvalidOperationError>("Managed object cannot be found."));
    EXPECT_EQ(depot->GetManagedCount(), 1);
}

TEST_F(ManagedObjects, ComponentsAreDestroyedAndAssetsLetGo) {
    struct Sign : ManagedBehaviour<Depot> {};
    struct Ledger : ManagedScriptableObject<Depot> {};
    const auto sign = Create<Sign>("Post");
    const auto gone = Create<Sign>();
    const auto ledger = Engine::Asset::Create<Ledger>();
    depot->RegisterManagedBehaviour(gone);
    depot->RegisterManagedBehaviour(sign);
    depot->RegisterManagedScriptableObject(ledger);
    // Destroyed while still registered, so the handover below meets a component that no longer
    // exists and has to get past it.
    Engine::DestroyImmediate(gone);

    // Releasing a component destroys it, so after the step it can no longer be found.
    depot->ReleaseManagedObject(*sign);
    Step();
    EXPECT_FALSE(Find<Sign>("Post"));

    StartManagers<Depot>();
    // An asset is not destroyed with its manager's hold on it: the ledger is still there to be
    // asked, but has no manager and no executors.
    EXPECT_FALSE(ledger->GetManager());
    EXPECT_THROW(ledger->GetAsynchronousExecutors(), Base::NullReferenceError);
}

}  // namespace
}  // namespace Quorbit
