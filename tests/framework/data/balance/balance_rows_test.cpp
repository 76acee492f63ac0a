/*
 * Builds small balance sheets from JSON rows and checks both how they load and what the loaded
 * rows compute. A helper registers a sheet asset and a storage object pointing at it, then
 * instantiates the storage, and the tests ask that storage for rows by type. Sales are tried
 * against local times in several zones; the other tests cover defaults, load errors, names turned
 * into enumerators, segment rules and labels. Sheet paths are numbered by a counter, so the order
 * of loads inside a test shows in the error messages it expects.
 */
#include "engine/core/instantiate.h"
#include "framework/data/balance/meta_data_storage_changelog.h"
#include "framework/data/balance/meta_data_storage_idle.h"
#include "framework/data/balance/meta_data_storage_sale.h"
#include "framework/data/balance/meta_data_storage_template.h"
#include "support/framework/framework_test.h"

namespace Template {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

class BalanceRowsTest : public Testing::FrameworkTest {
protected:
    /// Loads a sheet file through a storage of that class.
    template <class Storage>
    Engine::Handle<Storage> LoadSheet(const std::string& rows) {
        // The type name serves twice: as the component key and, with "Asset" added, as the type of
        // the sheet itself.
        const std::string kind(Base::TypeOf<Storage>().GetName());
        // Counting up before use makes the first path data/sheet1, and a fresh number per load
        // keeps one test's sheets from replacing each other.
        const std::string path = fmt::format("data/sheet{}", ++sheetCount);
        AddContent(path, fmt::format(R"({{ "type": "{}Asset", "rows": {{ {} }} }})", kind, rows));
        AddContent(path + "_storage",
                   fmt::format(R"({{ "name": "Sheet", "components": {{ "{}": {{ "asset": "@{}" }} }} }})", kind, path));
        return Engine::Instantiate(Engine::GetResources().Load<Storage>(path + "_storage"));
    }

    Engine::Handle<MetaDataStorageSaleEntry> LoadSale(const char* first, const char* last, const char* repeat,
                                                      bool disabled = false) {
        // fmt prints a bool as true or false, so the flag goes in without quotes and stays a JSON
        // literal.
        const std::string row = fmt::format(
            R"("MetaDataStorageSaleEntry": [{{ "startDate": "{}", "endDate": "{}", "repeat": "{}", "disabled": {} }}])",
            first, last, repeat, disabled);
        return LoadSheet<MetaDataStorageSale>(row)->GetSingleDataStorage<MetaDataStorageSaleEntry>();
    }

private:
    // GoogleTest builds a new fixture for each test, so the numbering restarts with every test.
    int sheetCount = 0;
};

TEST_F(BalanceRowsTest, TheIdleSheetLoadsRowsWithTheirDefaultsAndInheritedFields) {
    const auto sheet = LoadSheet<MetaDataStorageIdle>(R"(
        "MetaDataStorageIdleWorld": [{ "world": "Camp", "productValueMultiplier": 4 }],
        "MetaDataStorageIdleInputRate": [{ "cost": 5, "time": 2 }, { "cost": 1e90 }],
        "MetaDataStorageIdleOutputRate": [{}],
        "MetaDataStorageIdleAreasList": [{ "areaId": "Area_Worker_Exit" }],
        "MetaDataStorageIdleSpecialOffer": [{ "unlockArea": "Area_Null" }, {}])");

    const auto world = sheet->GetSingleDataStorage<MetaDataStorageIdleWorld>();
    EXPECT_EQ(world->productValueMultiplier, 4);
    EXPECT_EQ(world->productCostMultiplier, 1);
    EXPECT_EQ(world->currencyPrefix, "$");
    // 1e90 lies far beyond the range of a float, so this fails if the cost is narrowed to one on
    // the way.
    EXPECT_EQ(sheet->GetDataStorage<MetaDataStorageIdleInputRate>().at(1)->cost, 1e90);
    // Two input rows and one output row make three: asking for MetaDataStorageIdleRate gathers
    // both kinds.
    EXPECT_EQ(sheet->GetDataStorage<MetaDataStorageIdleRate>().size(), 3U);
    // The sheet gives the area by name; comparing with 15 also pins the enumerator's number, so
    // renumbering the areas fails here.
    EXPECT_EQ(static_cast<int>(sheet->GetSingleDataStorage<Game::MetaDataStorageIdleAreasList>()->areaId), 15);

    const auto offers = sheet->GetDataStorage<MetaDataStorageIdleSpecialOffer>();
    // Area_Null written in the sheet is a value of its own, while a row that leaves unlockArea out
    // gives nullopt.
    EXPECT_EQ(offers.at(0)->GetUnlockArea(), AreaId::Area_Null);
    EXPECT_EQ(offers.at(1)->GetUnlockArea(), std::nullopt);
}

TEST_F(BalanceRowsTest, ABadRowNamesItsFileAndField) {
    const auto names = [](const char* file, const char* field) {
        return ::testing::ThrowsMessage<Base::ContentError>(AllOf(HasSubstr(file), HasSubstr(field)));
    };
    // Each expectation loads the next sheet, so the numbers 1 to 4 follow the order of these
    // statements. A load added in between shifts all the later ones.
    EXPECT_THAT([&] { LoadSheet<MetaDataStorageIdle>(R"("MetaDataStorageIdleAreasList": [{ "areaId": "Moon" }])"); },
                names("data/sheet1", "areaId"));
    EXPECT_THAT([&] { LoadSheet<MetaDataStorageIdle>(R"("MetaDataStorageIdleProduct": [{}, { "price": 1 }])"); },
                names("data/sheet2", "price"));
    EXPECT_THAT([&] { LoadSale("2025-01-01", "soon", "None"); }, names("data/sheet3", "endDate"));
    // Here the row kind itself does not belong in an idle sheet, so the message names the kind
    // instead of a field.
    EXPECT_THAT([&] { LoadSheet<MetaDataStorageIdle>(R"("MetaDataStorageSaleIap": [{}])"); },
                names("data/sheet4", "MetaDataStorageSaleIap"));
}

TEST_F(BalanceRowsTest, AnItemsEffectIsAnUpgradeAModifierOrFreeText) {
    const auto items = LoadSheet<MetaDataStorageIdle>(R"("MetaDataStorageIdleHardCurrencyItem": [
        { "type1": "InputRate", "type2": "ProductCost", "levelList": [{ "cost": 1 }, { "cost": 2 }] },
        { "type1": "Medals" }])")
                           ->GetDataStorage<MetaDataStorageIdleHardCurrencyItem>();

    std::string identifier;
    EXPECT_EQ(items.at(0)->GetType1Upgrade(), IdleUpgrade::InputRate);
    // One text is tried against both enumerations: InputRate is an upgrade and therefore no
    // modifier, while ProductCost in type2 is a modifier.
    EXPECT_EQ(items.at(0)->GetType1Modifier(), std::nullopt);
    EXPECT_EQ(items.at(0)->GetType2Modifier(), IdleModifier::ProductCost);
    // The result is true only for text that is neither upgrade nor modifier, as with Medals below.
    // The string is filled in either case, so callers must go by the result.
    EXPECT_FALSE(items.at(0)->GetType1Identifier(identifier));
    EXPECT_EQ(identifier, "InputRate");
    EXPECT_EQ(items.at(0)->GetLevelCount(), 2);
    EXPECT_TRUE(items.at(1)->GetType1Identifier(identifier));
    EXPECT_EQ(identifier, "Medals");
}

TEST_F(BalanceRowsTest, AChainTriggerNamesATypeExactly) {
    using Video = MetaDataStorageIdleRewardedVideo;
    const auto videos = LoadSheet<MetaDataStorageIdle>(R"("MetaDataStorageIdleRewardedVideo": [
        { "type": "GolfSpeedup", "allowStack": true }, { "chainTrigger": "CarFrequency" }, { "chainTrigger": "carfrequency" }])")
                            ->GetDataStorage<Video>();
    EXPECT_EQ(videos.at(0)->type, Video::Type::GolfSpeedup);
    // The row sets allowStack to true, so the getter does more than hand back the field.
    EXPECT_FALSE(videos.at(0)->GetAllowStack());
    EXPECT_EQ(videos.at(0)->GetChainTrigger(), Video::Type::Undefined);
    EXPECT_EQ(videos.at(1)->GetChainTrigger(), Video::Type::CarFrequency);
    // Matching is case-sensitive. The sheet loads with the misspelt name, and the error comes only
    // when the getter resolves it.
    EXPECT_THROW(videos.at(2)->GetChainTrigger(), Base::ArgumentError);
}

TEST_F(BalanceRowsTest, SalesFollowThePlayersCalendarInEveryZone) {
    const auto oneDay = LoadSale("2024-03-05", "2024-03-05", "None");
    // 1 March 2024 is a Friday, so the row repeats from Friday to Sunday. It also holds before its
    // first date: Friday 2024-01-05 is active and ends on Monday the 8th.
    const auto weekend = LoadSale("2024-03-01", "2024-03-03", "Weekly");
    // Unlike the weekly row, an annual one does not reach back before its first year: in December
    // 2019 it is inactive and its end is already that of 2020.
    const auto christmas = LoadSale("2020-12-24", "2020-12-26", "Annually");
    // This window crosses the year, so on 2025-12-31 and on 2026-01-01 it must give the same end,
    // 2026-01-03.
    const auto newYear = LoadSale("2020-12-30", "2021-01-02", "Annually");
    const auto yearEnd = LoadSale("2020-12-29", "2020-12-31", "Annually");
    // Disabling a sale stops it from being active but leaves its end date as it would be.
    const auto disabled = LoadSale("2024-03-05", "2024-03-05", "None", true);

    // Both times are local. The last day counts in full, so the end is midnight after it: a sale
    // ending on 2024-03-05 ends at 2024-03-06 00:00, and that moment is already outside.
    const struct {
        Engine::Handle<MetaDataStorageSaleEntry> sale;
        const char* now;
        bool active;
        const char* end;
    } cases[] = {
        {oneDay, "2024-03-04 23:59:59", false, "2024-03-06"}, {oneDay, "2024-03-05 00:00", true, "2024-03-06"},
        {oneDay, "2024-03-05 23:59:59", true, "2024-03-06"},  {oneDay, "2024-03-06 00:00", false, "2024-03-06"},
        {oneDay, "2025-03-05 12:00", false, "2024-03-06"},    {disabled, "2024-03-05 12:00", false, "2024-03-06"},
        {weekend, "2024-06-06 23:30", false, "2024-06-10"},   {weekend, "2024-06-08 00:30", true, "2024-06-10"},
        {weekend, "2024-06-09 23:30", true, "2024-06-10"},    {weekend, "2024-01-05 12:00", true, "2024-01-08"},
        {christmas, "2025-12-25 12:00", true, "2025-12-27"},  {christmas, "2025-12-27 00:00", false, "2026-12-27"},
        {christmas, "2019-12-25 12:00", false, "2020-12-27"}, {newYear, "2025-12-29 23:30", false, "2026-01-03"},
        {newYear, "2025-12-31 23:30", true, "2026-01-03"},    {newYear, "2026-01-01 00:30", true, "2026-01-03"},
        {yearEnd, "2025-12-31 23:30", true, "2026-01-01"},    {yearEnd, "2026-01-01 00:30", false, "2027-01-01"},
    };
    for (const int offset : {0, -8 * 3600, 13 * 3600}) {
        // The sale is handed only epoch seconds, so the clock service has to carry the player's
        // zone before any case runs.
        Engine::Service<Engine::ManualClock>().SetUtcOffset(offset);
        const auto at = [&](const char* local) {
            // Parsing reads the text as if it were UTC, and taking off the offset gives the real
            // instant. At +13 hours, local 2024-03-05 00:00 becomes 2024-03-04 11:00 UTC.
            return Base::DateTime::Parse(local).value().ToEpochSeconds() - offset;
        };
        for (const auto& [sale, now, active, end] : cases) {
            SCOPED_TRACE(fmt::format("{} at UTC{:+}s", now, offset));
            EXPECT_EQ(sale->Active(at(now)), active);
            EXPECT_EQ(sale->RelativeEndDate(at(now)), at(end));
        }
    }
}

TEST_F(BalanceRowsTest, ASegmentNeedsEveryRequirementMet) {
    const auto segments = LoadSheet<MetaDataStorageTemplate>(R"("MetaDataStorageTemplateSegment": [
        { "tier": "a" },
        { "tier": "a", "day1": true, "hasPurchases": true, "oneDayAdverts": 1, "threeDayAdverts": 2,
          "sevenDayAdverts": 3, "timeSinceAdvert": 600 }])")
                              ->GetDataStorage<MetaDataStorageTemplateSegment>();
    // Only the tier is set, so day nine, no purchases, no adverts and a very long wait all pass: a
    // field left out demands nothing.
    EXPECT_TRUE(segments.at(0)->CheckRequirements("a", 9, false, {}, 1e9));

    const auto keen = segments.at(1);
    // Keys are days back and values are adverts seen. Days 0, 0 to 2 and 0 to 6 add up to 1, 2 and
    // 3, exactly the three minimums.
    const MetaDataStorageTemplateSegment::AdvertCounts enough = {{0, 1}, {2, 1}, {6, 1}};
    EXPECT_TRUE(keen->CheckRequirements("a", 1, true, enough, 600));
    EXPECT_FALSE(keen->CheckRequirements("b", 1, true, enough, 600));
    EXPECT_FALSE(keen->CheckRequirements("a", 2, true, enough, 600));
    EXPECT_FALSE(keen->CheckRequirements("a", 1, false, enough, 600));
    // The limit includes its own value: 600 passed above, 601 does not.
    EXPECT_FALSE(keen->CheckRequirements("a", 1, true, enough, 601));
    // Nine adverts a day ago do not help the one-day count, which takes day 0 alone. The next two
    // put the surplus just outside the three-day and seven-day windows, on days 3 and 7.
    EXPECT_FALSE(keen->CheckRequirements("a", 1, true, {{1, 9}}, 600));
    EXPECT_FALSE(keen->CheckRequirements("a", 1, true, {{0, 1}, {3, 9}}, 600));
    EXPECT_FALSE(keen->CheckRequirements("a", 1, true, {{0, 2}, {7, 9}}, 600));
}

TEST_F(BalanceRowsTest, LongChangesAreCutInTheirLabel) {
    const auto rows = LoadSheet<MetaDataStorageChangelog>(R"("MetaDataStorageNodeChangelog": [
        { "version": "1.2", "changes": "12345678901234567890123" },
        { "version": "1.10", "changes": "123456789012345678901234" }])")
                          ->GetDataStorage<MetaDataStorageNodeChangelog>();
    // Changes of 23 characters stay whole; 24 are cut to 20 plus three dots, which makes 23 again.
    // The version is text, so 1.10 keeps its zero.
    EXPECT_EQ(rows.at(0)->GetDisplayName(0, {}), "1.2 [12345678901234567890123]");
    EXPECT_EQ(rows.at(1)->GetDisplayName(1, {}), "1.10 [12345678901234567890...]");
}

}  // namespace
}  // namespace Template
