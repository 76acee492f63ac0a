/*
 * Checks that owning the manager switches the offline limit between the two maximums in the
 * balance rows, 3000 seconds when owned and 600 when not.
 */
#include <gmock/gmock.h>

#include "services/monetisation/purchases/template_iap_manager.h"
#include "support/game/game_test.h"

namespace Testing {
namespace {

/// Ten minutes offline, or fifty with the manager.
class IdlePurchasesTest : public GameTest {
protected:
    IdlePurchasesTest() {
        SetRows("Data/balance", R"("MetaDataStorageIdleGlobals": [{ "minimumOfflineTime": 60,
            "maximumOfflineTime": 600, "maximumManagedOfflineTime": 3000 }])");
    }
};

TEST_F(IdlePurchasesTest, OwningTheManagerRaisesTheOfflineLimitThoughThisStoreNeverSellsIt) {
    Boot();
    auto& game = GetGame();
    const auto iap = GetManager<Template::TemplateIapManager>();
    // Owned comes first, so the second pass also shows the limit falling back to 600 within the
    // same run once the purchase is withdrawn.
    for (const auto& [owned, limit] : {std::pair{true, 3000}, {false, 600}}) {
        SCOPED_TRACE(owned);
        iap->SetManagerPurchased(owned);
        EXPECT_EQ(game.HasManager(), owned);
        EXPECT_EQ(game.GetMaximumOfflineTime(), limit);
        EXPECT_EQ(game.GetMaximumManagedOfflineTime(), 3000);
        EXPECT_FALSE(game.IsManagerAvailable());
    }
}

}  // namespace
}  // namespace Testing
