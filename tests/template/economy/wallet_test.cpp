/*
 * Checks a wallet that keeps its balances in a save store under keys built from a currency name
 * and a world number. The tests write through the wallet and look in the store, or write to the
 * store and read through the wallet, so both directions are covered. The wallet remembers the last
 * world it read, which is why the order of the reads matters: a change made directly in the store
 * shows once another world has been read in between.
 */
#include "template/economy/wallet.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/data/save/save_test.h"

namespace Testing {
namespace {

using Template::Wallet;

/// A wallet over a store of its own, whose worlds start with 10 times their number plus 5 of each currency.
class WalletTest : public SaveTest {
protected:
    // The wallet gets its surroundings as callbacks. The store callback captures this and looks
    // the store up when called, so the fixture must stay where it was built.
    WalletTest()
        : store(Launch()),
          wallet({.store = [this]() -> Quorbit::SaveGameManager& { return *store; },
                  .worldKey = [](std::string_view id, int world) { return fmt::format("W_{}_{}", id, world); },
                  .startingCurrency = [](int world) { return 10.0 * world + 5; },
                  .startingHardCurrency = [](int world) { return 10.0 * world + 5; },
                  .worldCount = [] { return 2; }}) {}

    // Declared before the wallet, since members are built in this order and destroyed in reverse:
    // the wallet never outlives its store.
    Engine::Handle<Store> store;
    Wallet wallet;
};

TEST_F(WalletTest, EachWorldKeepsItsSoftCurrencyAndWhatIsHeldBackWhileTheRestIsShared) {
    EXPECT_EQ(wallet.GetCurrency(0), 5);
    EXPECT_EQ(wallet.GetCurrency(1), 15) << "Another world's starting balance, though the first was read";
    // Written behind the wallet's back. World 1 was read last, so asking for world 0 goes to the
    // store and finds 40 rather than the 5 seen before.
    store->SetDouble("W_SoftCurrency_0", 40);
    EXPECT_EQ(wallet.GetCurrency(0), 40) << "A world asked for again is read again";

    wallet.SetCurrency(1, 70);
    wallet.SetDeferredCurrency(1, 3);
    wallet.SetDeferredHardCurrency(1, 4);
    EXPECT_EQ(wallet.GetDeferredHardCurrency(0), 0);
    wallet.SetDeferredHardCurrency(0, 6);
    wallet.SetHardCurrency(9);
    wallet.SetTokens(2);
    wallet.SetDeferredTokens(1);

    // Shared balances are kept under the number 0, while soft currency and both held-back
    // currencies carry their own world's number.
    for (const auto& [key, value] : std::vector<std::pair<std::string, double>>{{"W_SoftCurrency_1", 70},
                                                                                {"W_DeferredSoftCurrency_1", 3},
                                                                                {"W_DeferredHardCurrency_1", 4},
                                                                                {"W_DeferredHardCurrency_0", 6},
                                                                                {"W_HardCurrency_0", 9},
                                                                                {"W_Tokens_0", 2},
                                                                                {"W_DeferredTokens_0", 1}}) {
        // The fallback of -1 is none of the expected values, so a missing key fails here.
        EXPECT_EQ(store->GetDouble(key, -1), value) << key;
    }
    EXPECT_FALSE(store->HasKey("W_DeferredSoftCurrency_0"));
    EXPECT_EQ(wallet.GetDeferredHardCurrency(1), 4);
    EXPECT_EQ(wallet.GetCurrency(0), 40);
}

TEST_F(WalletTest, ASetterReportsWhatItChangedAndStoresNothingForTheSameValue) {
    const auto change = wallet.SetCurrency(0, 30);
    ASSERT_TRUE(change);
    // With no balance read yet, the change reports the new value as the previous one too, not the
    // starting 5.
    EXPECT_EQ(change->previous, 30) << "Nothing was read before";
    EXPECT_EQ(change->current, 30);

    // With the key gone, a needless write of the same 30 would bring it back and be noticed.
    store->DeleteKey("W_SoftCurrency_0");
    EXPECT_FALSE(wallet.SetCurrency(0, 30));
    EXPECT_FALSE(store->HasKey("W_SoftCurrency_0"));

    const auto spent = wallet.SetCurrency(0, -8);
    ASSERT_TRUE(spent);
    EXPECT_EQ(spent->previous, 30);
    EXPECT_EQ(spent->current, 0) << "Soft currency stops at nothing";
    EXPECT_EQ(store->GetDouble("W_SoftCurrency_0", -1), 0);

    // Reading first gives the setter a known previous value, the starting 10 * 0 + 5 = 5.
    wallet.GetHardCurrency();
    const auto owed = wallet.SetHardCurrency(-8);
    ASSERT_TRUE(owed);
    EXPECT_EQ(owed->previous, 5);
    EXPECT_EQ(owed->current, -8) << "Hard currency may go below";
    EXPECT_FALSE(wallet.SetHardCurrency(-8));
}

TEST_F(WalletTest, ASavedSoftBalanceBelowNothingReadsAndIsStoredAsNothingSoThatAPaymentMovesIt) {
    for (const double saved : {-1e20, -250.0, -0.5}) {
        SCOPED_TRACE(saved);
        // Each world is read afresh, since the last read was of the other.
        for (const int world : {0, 1}) store->SetDouble(fmt::format("W_SoftCurrency_{}", world), saved);
        for (const int world : {0, 1}) {
            EXPECT_EQ(wallet.GetCurrency(world), 0) << world;
            EXPECT_EQ(store->GetDouble(fmt::format("W_SoftCurrency_{}", world), -1), 0) << world;
        }
        // Had -250 been kept, adding 12 would give -238, which is stored as 0, and the payment
        // would be lost. Counting from 0 gives 12.
        wallet.SetCurrency(0, wallet.GetCurrency(0) + 12);
        EXPECT_EQ(wallet.GetCurrency(0), 12);
        EXPECT_EQ(wallet.GetCurrency(1), 0);
    }
}

}  // namespace
}  // namespace Testing
