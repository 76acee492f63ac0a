/*
 * Checks that the economy's lists are fetched on first use, kept afterwards and filtered. The
 * fixture hands BalanceRows a function that counts each request before it returns the sheet. The
 * test calls the getters in turn and then again, so the expected counts build on each other.
 */
#include "template/economy/balance_rows.h"

#include <fmt/format.h>

#include "engine/core/instantiate.h"
#include "support/framework/framework_test.h"

namespace Template {
namespace {

/// The economy's lists over a sheet that counts how often it is asked for.
class EconomyRowsTest : public Testing::FrameworkTest {
protected:
    EconomyRowsTest() {
        AddContent("data/sheet", R"({ "type": "MetaDataStorageIdleAsset", "rows": {
            "MetaDataStorageIdleGlobals": [{ "useWorldId": true }],
            "MetaDataStorageIdleWorld": [{ "world": "Camp" }, { "world": "Camp" }],
            "MetaDataStorageIdleIap": [{ "id": "a" }, { "id": "b", "disabled": true }, { "id": "c" }],
            "MetaDataStorageIdleSpecialOffer": [{ "id": "x" }, { "id": "y", "unlockArea": "Area_Recruit_02" }] } })");
        AddContent("data/sheet_storage",
                   R"({ "name": "Sheet", "components": { "MetaDataStorageIdle": { "asset": "@data/sheet" } } })");
        sheet = Engine::Instantiate(Engine::GetResources().Load<MetaDataStorageIdle>("data/sheet_storage"));
    }

    Engine::Handle<MetaDataStorageIdle> sheet;
    int asked = 0;
    // The function looks at `sheet` only when it is called, so `rows` can be initialised before
    // the constructor's body has filled the handle.
    BalanceRows rows{[this] {
        ++asked;
        return Engine::Handle<Quorbit::DataManagement::DataStorage>(sheet);
    }};
};

TEST_F(EconomyRowsTest, EachListIsFetchedOnceAndLeavesOutWhatTheGameNeverSells) {
    EXPECT_EQ(asked, 0) << "Nothing is read before it is asked for";
    const auto& worlds = rows.GetWorlds();
    EXPECT_EQ(worlds.size(), 2U);
    // The same address shows that the second call returns the kept list and not an equal copy.
    EXPECT_EQ(&rows.GetWorlds(), &worlds);
    EXPECT_TRUE(rows.GetGlobals().useWorldId);
    rows.GetGlobals();
    // One request for the worlds and one for the globals; the repeated calls add none.
    EXPECT_EQ(asked, 2);

    std::vector<std::string> ids;
    for (const auto& iap : rows.GetIaps()) ids.push_back(iap->id);
    for (const auto& offer : rows.GetAreaOffers()) ids.push_back(offer->id);
    // "b" is disabled and "x" unlocks no area, so both are left out.
    EXPECT_THAT(ids, testing::ElementsAre("a", "c", "y"));
    rows.GetIaps();
    rows.GetAreaOffers();
    EXPECT_TRUE(rows.GetZones().empty());
    rows.GetZones();
    // The products, the offers and the zones add one request each to the earlier two, though the
    // sheet has no rows for zones.
    EXPECT_EQ(asked, 5) << "An empty list is kept too";
}

}  // namespace
}  // namespace Template
