/*
 * Checks how ordered sheet rows become upgrades with numbered levels, and how these are read back
 * by area and item id. Each test passes JSON rows through LoadRows, which stores them as a sheet,
 * instantiates a storage object over it and returns the typed rows for AreaUpgradeTable::Add.
 * Neighbouring rows with the same itemId make one upgrade, whose active rows count as levels from
 * 0 in sheet order.
 */
#include "template/economy/area_upgrade_table.h"

#include "engine/core/instantiate.h"
#include "framework/data/balance/meta_data_storage_idle.h"
#include "support/framework/framework_test.h"

namespace Template {
namespace {

using Row = Game::MetaDataStorageIdleAreaUpgrades;

class AreaUpgradeTableTest : public Testing::FrameworkTest {
protected:
    /// The rows of one sheet, in order. Each is given as { "itemId": ..., ... }.
    std::vector<AreaUpgradeTable::Level> LoadRows(const std::string& rows) {
        // A new path for each call keeps the sheets of one test apart: the first is
        // data/upgrades1, the second data/upgrades2.
        const std::string path = fmt::format("data/upgrades{}", ++sheetCount);
        AddContent(path, fmt::format(R"({{ "type": "MetaDataStorageIdleAsset",
                                           "rows": {{ "MetaDataStorageIdleAreaEntrance": [{}] }} }})",
                                     rows));
        // The storage object is a second piece of content that refers to the sheet by its "@"
        // path; it is this object that gets loaded and instantiated, not the sheet.
        AddContent(
            path + "_storage",
            fmt::format(R"({{ "name": "Sheet", "components": {{ "MetaDataStorageIdle": {{ "asset": "@{}" }} }} }})",
                        path));
        return Engine::Instantiate(Engine::GetResources().Load<MetaDataStorageIdle>(path + "_storage"))
            ->GetDataStorage<Row>();
    }

    // Costs come out in level order, so one comparison shows both which rows were kept and how
    // they are numbered.
    static std::vector<double> CostsOf(const AreaUpgradeTable::Upgrade& upgrade) {
        std::vector<double> costs;
        for (const auto& level : upgrade.levels) costs.push_back(level->cost);
        return costs;
    }

private:
    int sheetCount = 0;
};

TEST_F(AreaUpgradeTableTest, EachUpgradeKeepsItsActiveLevelsWhereverTheSheetEnds) {
    // Once with the sheet's last row active, once with it switched off: the last upgrade ends at level 1 both times.
    for (const char* lastRow : {"", R"(, { "itemId": "gate", "cost": 99 })"}) {
        // The extra row has no isActiveLevel and so counts as inactive: the cost of 99 never
        // becomes a level of "gate".
        SCOPED_TRACE(lastRow);
        AreaUpgradeTable table;
        table.Add(AreaId::Entrance, AreaClass::Area_Fake1,
                  LoadRows(std::string(R"(
            { "itemId": "queue", "genericItemId": "line", "isActiveLevel": true, "cost": 1 },
            { "itemId": "queue", "isActiveLevel": false, "cost": 50 },
            { "itemId": "queue", "isActiveLevel": true, "cost": 2 },
            { "itemId": "queue", "isActiveLevel": true, "cost": 3 },
            { "itemId": "gate", "genericItemId": "door", "isActiveLevel": true, "cost": 10 },
            { "itemId": "gate", "isActiveLevel": true, "cost": 20 })") +
                           lastRow));

        EXPECT_EQ(table.GetIds(AreaId::Entrance), (std::vector<std::string>{"queue", "gate"}));
        const auto& queue = table.At(AreaId::Entrance, "queue");
        // An inactive row leaves no gap in the numbering. Of the four rows the one costing 50 is
        // dropped, and the costs 1, 2 and 3 become levels 0, 1 and 2.
        EXPECT_EQ(queue.GetMaximumLevel(), 2);
        EXPECT_EQ(CostsOf(queue), (std::vector<double>{1, 2, 3}));
        // Only the first row of an item gives a genericItemId here, and the upgrade as a whole
        // takes it.
        EXPECT_EQ(queue.genericId, "line");

        const auto& gate = table.At(AreaId::Entrance, "gate");
        EXPECT_EQ(gate.GetMaximumLevel(), 1);
        EXPECT_EQ(gate.At(1).cost, 20);
        EXPECT_EQ(gate.genericId, "door");
        EXPECT_THROW(gate.At(2), Base::ArgumentOutOfRangeError);
    }
}

TEST_F(AreaUpgradeTableTest, AWorldsLevelIsCappedAndAHardCurrencyLevelIsShared) {
    AreaUpgradeTable table;
    table.Add(AreaId::Entrance, AreaClass::Area_Fake1, LoadRows(R"(
        { "itemId": "queue", "isActiveLevel": true }, { "itemId": "queue", "isActiveLevel": true },
        { "itemId": "queue", "isActiveLevel": true, "isHardCurrencyCost": true },
        { "itemId": "queue", "isActiveLevel": true }, { "itemId": "queue", "isActiveLevel": true })"));
    // Five active rows make levels 0 to 4, and the third row puts the hard-currency level at 2.
    const auto& queue = table.At(AreaId::Entrance, "queue");
    constexpr int Shared = 0;
    constexpr int World = 1;

    struct Case {
        std::optional<int> inWorld;
        std::optional<int> inShared;
        int level;
    };
    // The world's own level decides first. A stored 9 is capped to 4 and a -3 raised to 0, while 3
    // stands whatever the shared world holds. Only a 2 sends the lookup on to the shared world,
    // where 9 is capped to 4 and a missing value gives the default level 0.
    for (const Case& c : std::initializer_list<Case>{
             {std::nullopt, std::nullopt, 0},
             {1, 4, 1},
             // At the hard-currency level the shared world's level counts, itself capped.
             {2, 4, 4},
             {2, 9, 4},
             {2, std::nullopt, 0},
             {3, 0, 3},
             {9, 0, 4},
             {-3, 2, 0},
         }) {
        // Plays the part of the saved levels: it is asked for one world at a time and gives back
        // the caller's fallback where the case has no value.
        const auto stored = [&](int world, int fallback) {
            return (world == Shared ? c.inShared : c.inWorld).value_or(fallback);
        };
        EXPECT_EQ(queue.GetLevel(World, Shared, stored), c.level)
            << c.inWorld.value_or(-99) << " " << c.inShared.value_or(-99);
    }
}

TEST_F(AreaUpgradeTableTest, AnUpgradeStartsAtItsFirstFlaggedLevel) {
    AreaUpgradeTable table;
    table.Add(AreaId::Entrance, AreaClass::Area_Fake1, LoadRows(R"(
        { "itemId": "queue", "isActiveLevel": true }, { "itemId": "queue", "isActiveLevel": true, "isDefaultState": true },
        { "itemId": "queue", "isActiveLevel": true, "isDefaultState": true },
        { "itemId": "gate", "isActiveLevel": true }, { "itemId": "gate", "isActiveLevel": true })"));
    // The first flag wins: "queue" has it on levels 1 and 2 and starts at 1, while "gate" has none
    // and starts at 0.
    EXPECT_EQ(table.At(AreaId::Entrance, "queue").GetDefaultLevel(), 1);
    EXPECT_EQ(table.At(AreaId::Entrance, "gate").GetDefaultLevel(), 0);
    const auto nothingStored = [](int, int fallback) { return fallback; };
    // With nothing stored, the level is the fallback that GetLevel passes in, which here has to be
    // the default level.
    EXPECT_EQ(table.At(AreaId::Entrance, "queue").GetLevel(1, 0, nothingStored), 1);
}

TEST_F(AreaUpgradeTableTest, AnAreaWithoutUpgradesHasNone) {
    AreaUpgradeTable table;
    table.Add(AreaId::Entrance, AreaClass::Area_Fake1, LoadRows(R"({ "itemId": "queue", "isActiveLevel": true })"));

    EXPECT_TRUE(table.GetIds(AreaId::Area_Master).empty());
    // Find answers a missing area or item with null, while At throws, so a caller picks the one
    // that suits an id that may be absent.
    EXPECT_EQ(table.Find(AreaId::Area_Master, "queue"), nullptr);
    EXPECT_EQ(table.Find(AreaId::Entrance, "gate"), nullptr);
    EXPECT_THROW(table.At(AreaId::Entrance, "gate"), Base::KeyNotFoundError);
}

TEST_F(AreaUpgradeTableTest, ARepeatedAreaOrScatteredLevelsAreRefused) {
    AreaUpgradeTable table;
    const auto rows = LoadRows(R"({ "itemId": "queue", "isActiveLevel": true })");
    table.Add(AreaId::Entrance, AreaClass::Area_Fake1, rows);
    EXPECT_THROW(table.Add(AreaId::Entrance, AreaClass::Area_Fake1, rows), Base::ArgumentError);

    // The second "queue" row comes after "gate" has begun, so its levels are not in one run.
    const auto scattered = LoadRows(R"(
        { "itemId": "queue", "isActiveLevel": true }, { "itemId": "gate", "isActiveLevel": true },
        { "itemId": "queue", "isActiveLevel": true })");
    EXPECT_THROW(table.Add(AreaId::Area_Master, AreaClass::Area_Fake1, scattered), Base::ArgumentError);
    // A refused Add leaves nothing behind, not even the upgrades that stood in good order before
    // the stray row.
    EXPECT_TRUE(table.GetIds(AreaId::Area_Master).empty());
}

}  // namespace
}  // namespace Template
