/*
 * Checks how a piggy bank with a cap of 100 and a starting amount of 40 loads, saves and announces
 * its amount. StartBank puts a saved amount in place, gives the bank its data and then connects
 * two listeners that write to one shared list, so each test can compare values, save and
 * announcements in order.
 */
#include "engine/core/resources.h"
#include "framework/data/balance/idle_store_rows.h"
#include "framework/data/save/save_game_manager.h"
#include "support/framework/framework_test.h"
#include "template/monetisation/template_piggy_bank_manager.h"

namespace Template {
namespace {

using ::testing::ElementsAre;

class PiggyBankTest : public Testing::FrameworkTest {
protected:
    PiggyBankTest() { Base::GetTypes().Add<TemplatePiggyBankManager>("TemplatePiggyBankManager"); }

    // Pass nullopt for a bank without a saved amount, which then starts from the 40 in its data.
    // The save is written before the bank gets its data.
    TemplatePiggyBankManager& StartBank(std::optional<double> saved) {
        AddContent(
            "Data/piggy_bank",
            R"({ "type": "MetaDataStorageIdlePiggyBank", "initialPiggyBankCurrency": 40, "piggyBankCap": 100 })");
        StartManagers<Quorbit::SaveGameManager, TemplatePiggyBankManager>();
        if (saved) GetManager<Quorbit::SaveGameManager>()->SetDouble("PiggyBankManager__Amount", *saved);
        auto& bank = *GetManager<TemplatePiggyBankManager>();
        bank.SetPiggyBankData(
            Engine::Service<Engine::Resources>().Load<MetaDataStorageIdlePiggyBank>("Data/piggy_bank"));
        bank.PiggyBankHasChanged
            .Connect([this](double from, double to) { heard.push_back(fmt::format("changed {} -> {}", from, to)); })
            .Detach();
        // What a listener reads of the bank when it hears that it is full.
        bank.PiggyBankFull
            .Connect([this, &bank](double over) {
                heard.push_back(fmt::format("full {} with {}{}", over, bank.GetPiggyBank(),
                                            bank.IsPiggyBankFull() ? " (full)" : ""));
            })
            .Detach();
        return bank;
    }
    // The default of -1 tells a missing entry from a saved zero.
    double SavedAmount() { return GetManager<Quorbit::SaveGameManager>()->GetDouble("PiggyBankManager__Amount", -1); }

    std::vector<std::string> heard;
};

TEST_F(PiggyBankTest, ASetBeforeAnyReadStartsFromTheSavedAmount) {
    auto& bank = StartBank(70);
    // Nothing has read the bank yet, so the 70 in "changed 70 -> 80" can only come from the save.
    bank.SetPiggyBank(80);
    EXPECT_EQ(bank.GetPiggyBank(), 80);
    EXPECT_EQ(SavedAmount(), 80);
    EXPECT_THAT(heard, ElementsAre("changed 70 -> 80"));
}

TEST_F(PiggyBankTest, AboveTheCapTheCapIsKeptSavedAndAnnounced) {
    auto& bank = StartBank(std::nullopt);
    EXPECT_EQ(bank.GetPiggyBank(), 40);
    EXPECT_EQ(bank.GetStartingAmount(), 40);
    bank.SetPiggyBank(90);
    bank.SetPiggyBank(150);
    EXPECT_EQ(bank.GetPiggyBank(), 100);
    EXPECT_EQ(SavedAmount(), 100);
    EXPECT_TRUE(bank.IsPiggyBankFull());
    // Setting the amount it already holds adds no fourth announcement.
    bank.SetPiggyBank(100);
    EXPECT_THAT(heard, ElementsAre("changed 40 -> 90", "full 0 with 100 (full)", "changed 90 -> 100"));
}

TEST_F(PiggyBankTest, ASavedFullBankIsFullBeforeAnythingReadsIt) {
    // No getter runs before this question, so the answer has to load the saved 100 itself.
    EXPECT_TRUE(StartBank(100).IsPiggyBankFull());
}

}  // namespace
}  // namespace Template
