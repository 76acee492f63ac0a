/*
 * Feeds sale sheets to a booted game and checks which sales it runs at a fixed date, under which
 * code and until when. A sheet has product rows, shared by all tests, and entries that give a
 * product its dates, code and repetition. The sheet must be in place before the boot, and the
 * tests then step a little over a second before reading the active sales. Later changes, such as a
 * switched-off sale or an advanced clock, go through the same steps.
 */
#include "engine/core/machine/clock.h"
#include "support/game/template_test.h"

namespace Template {
namespace {

using testing::ElementsAre;

// The fixture's clock starts on Tuesday 2023-11-14 at 22:13 UTC.
constexpr const char* Products = R"(
    "MetaDataStorageSaleIap": [
        { "id": "sale_a", "iap": "pack_a_sale", "replaceIap": "pack_a" },
        { "id": "sale_b", "iap": "pack_b_sale" },
        { "id": "sale_c", "iap": "pack_c_sale" },
        { "id": "sale_off", "iap": "pack_off_sale", "disabled": true }])";

class SalesTest : public Testing::TemplateTest {
protected:
    // The doubled braces are literal ones for the formatter. The first single pair takes the
    // product rows and the second the entries, which may be several objects parted by commas.
    void SetSaleEntries(const std::string& entries) {
        AddContent("metadata_sale", fmt::format(R"({{ "components": {{ "MetaDataStorageSale": {{ "asset": {{
            "type": "MetaDataStorageSaleAsset", "rows": {{ {}, "MetaDataStorageSaleEntry": [{}] }} }} }} }} }})",
                                                Products, entries));
    }

    static std::vector<std::string> GetActiveSales() {
        std::vector<std::string> active;
        // The order of the ids here is the order the matchers expect, whatever order the sheet
        // has.
        for (const char* id : {"sale_a", "sale_b", "sale_c", "sale_off"}) {
            if (GetGame().SaleActive(id)) active.emplace_back(id);
        }
        return active;
    }
};

// 2023-11-07 is a Tuesday, and a week later falls on the clock's own date. Start and end are the
// same day, so an entry runs for that whole day.
constexpr const char* WeeklyOnTuesdays = R"(
    { "code": "WEEK", "iapId": "sale_a", "repeat": "Weekly", "startDate": "2023-11-07", "endDate": "2023-11-07" },
    { "code": "WEEK", "iapId": "sale_b", "repeat": "Weekly", "startDate": "2023-11-07", "endDate": "2023-11-07" },
    { "code": "WEEK", "iapId": "sale_off", "repeat": "Weekly", "startDate": "2023-11-07", "endDate": "2023-11-08" })";

TEST_F(SalesTest, SalesOfOneCodeRunTogether) {
    SetSaleEntries(WeeklyOnTuesdays);
    Boot();
    StepSeconds(1.1);
    ASSERT_TRUE(GetGame().HasSaleMetaData());
    EXPECT_THAT(GetActiveSales(), ElementsAre("sale_a", "sale_b")) << "A disabled product has no sale";
    EXPECT_EQ(GetGame().ActiveSaleCode(), "WEEK");
    // Only sale_a names a product that it replaces, and that is what makes a sale count as a
    // reduction.
    EXPECT_TRUE(GetGame().HasActiveSaleWithReductions());
    EXPECT_EQ(GetGame().ActiveSaleEndTime(), 1700006400) << "Midnight after the Tuesday";
    EXPECT_EQ(GetGame().FindSale("pack_a"), "sale_a");
    // This lookup goes by the replaced product. No row replaces pack_b, so it finds nothing
    // although sale_b is running; the lookup below goes by the product sold and does find it.
    EXPECT_EQ(GetGame().FindSale("pack_b"), std::nullopt);
    ASSERT_TRUE(GetGame().FindSaleSelling("pack_b_sale"));
    EXPECT_EQ(GetGame().FindSaleSelling("pack_b_sale")->saleId, "sale_b");
    EXPECT_FALSE(GetGame().ActiveSalePrice("sale_c"));
}

// All three codes cover 14 November: the weekly one as a Tuesday, XMAS from the 10th to the 20th
// of every year, and LAUNCH on the 14th and 15th. Only the winner's products are active.
TEST_F(SalesTest, AOneOffSaleOutranksAnAnnualOneAndThatAWeeklyOne) {
    SetSaleEntries(std::string(WeeklyOnTuesdays) + R"(,
        { "code": "XMAS", "iapId": "sale_b", "repeat": "Annually", "startDate": "2020-11-10", "endDate": "2020-11-20" },
        { "code": "LAUNCH", "iapId": "sale_c", "repeat": "None", "startDate": "2023-11-14", "endDate": "2023-11-15" })");
    Boot();
    StepSeconds(1.1);
    EXPECT_THAT(GetActiveSales(), ElementsAre("sale_c"));
    EXPECT_EQ(GetGame().ActiveSaleCode(), "LAUNCH");
    EXPECT_EQ(GetGame().ActiveSaleCode("sale_c"), "LAUNCH");
    EXPECT_EQ(GetGame().ActiveSaleCode("sale_a"), std::nullopt);
    EXPECT_FALSE(GetGame().HasActiveSaleWithReductions());
    // The end date is included, so a sale ending on the 15th runs until midnight at the start of
    // the 16th, one day after 1700006400.
    EXPECT_EQ(GetGame().ActiveSaleEndTime(), 1700006400 + 86400);

    int changes = 0;
    const auto counting = GetGame().SaleHasChanged.Connect([&] { ++changes; });
    GetGame().SetSaleDisabled(true);
    EXPECT_FALSE(GetGame().HasActiveSale());
    // Switching sales off takes effect within the call and raises one change. The two seconds
    // stepped next show that the regular update does not bring the sale back.
    EXPECT_EQ(changes, 1);
    StepSeconds(2);
    EXPECT_FALSE(GetGame().HasActiveSale());
    GetGame().SetSaleDisabled(false);
    StepSeconds(1.1);
    EXPECT_THAT(GetActiveSales(), ElementsAre("sale_c"));
    EXPECT_EQ(changes, 2);

    // Two days on, the one-off sale is over and the annual one is left.
    Engine::Service<Engine::ManualClock>().Advance(2 * 86400);
    StepSeconds(1.1);
    EXPECT_THAT(GetActiveSales(), ElementsAre("sale_b"));
    EXPECT_EQ(GetGame().ActiveSaleCode(), "XMAS");
}

TEST_F(SalesTest, BundlesJoinSalesOfOneCodeWhoseDatesTouch) {
    // The two halves of one sale end at the end of the second; the weekly sale stays apart.
    SetSaleEntries(R"(
        { "code": "AUTUMN", "iapId": "sale_a", "repeat": "None", "startDate": "2023-11-10", "endDate": "2023-11-14" },
        { "code": "AUTUMN", "iapId": "sale_b", "repeat": "None", "startDate": "2023-11-14", "endDate": "2023-11-18" },
        { "code": "AUTUMN", "iapId": "sale_c", "repeat": "None", "startDate": "2023-11-25", "endDate": "2023-11-26" })");
    Boot();
    StepSeconds(1.1);
    EXPECT_THAT(GetActiveSales(), ElementsAre("sale_a", "sale_b"));
    // The first half ends on the 14th, the day the second begins, so both run and share the later
    // end: the 18th included, which is midnight on the 19th. The third entry has the same code but
    // starts days after that, so it stays out.
    EXPECT_EQ(GetGame().ActiveSaleEndTime(), 1700006400 + 4 * 86400);
}

// The sheet has product rows but lacks the list of entries altogether, and that makes the whole
// sheet unusable. Queries then answer with nothing and a purchase is refused instead of failing.
TEST_F(SalesTest, AnInvalidSheetLeavesSalesOff) {
    AddContent("metadata_sale", fmt::format(R"({{ "components": {{ "MetaDataStorageSale": {{ "asset": {{
        "type": "MetaDataStorageSaleAsset", "rows": {{ {} }} }} }} }} }})",
                                            Products));
    Boot();
    StepSeconds(1.1);
    EXPECT_FALSE(GetGame().HasSaleMetaData());
    EXPECT_FALSE(GetGame().HasActiveSale());
    EXPECT_EQ(GetGame().ActiveSaleEndTime(), std::nullopt);
    EXPECT_FALSE(GetGame().PurchaseSaleNonConsumable("sale_a", {}, {}, {}));
}

}  // namespace
}  // namespace Template
