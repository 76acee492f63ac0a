/*
 * Checks which goals are active, how their progress is counted, what a claim pays and what
 * survives a reload. The fixture puts five goals into the balance sheet before a test calls Boot,
 * and the expected lists follow from the order and presenters of those rows. Claims and counters
 * go straight to the manager, so no screen or character is needed to make progress. Reload then
 * shows what was kept in the save.
 */
#include "screens/achievements/achievement_manager.h"

#include <limits>

#include "support/game/game_test.h"

namespace Game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AchievementManagerTest : public Testing::GameTest {
protected:
    AchievementManagerTest() {
        // The first two share a presenter, so the second waits for the first to be claimed.
        SetRows("Data/balance", R"("MetaDataStorageIdleAchievement": [
            { "id": "train", "characterID": "Char_Management", "condition": "Complete",
              "achievementAction": "Pro_SendToTrain", "achievementValueType": "Lifetime", "value": 1, "scReward": 10 },
            { "id": "recruit", "characterID": "Char_Management", "condition": "Complete",
              "achievementAction": "Unlock_Pro_Generic", "achievementValueType": "Delta", "value": 3, "scReward": 5 },
            { "id": "hut", "characterID": "None", "condition": "Complete", "achievementAction": "Groundskeeper_Visit",
              "achievementValueType": "Lifetime", "value": 10, "scReward": 1, "hcReward": 4 },
            { "id": "activity", "characterID": "Char_Pros", "condition": "Complete",
              "achievementAction": "Unlock_Activity", "achievementValueType": "Lifetime", "value": 0 },
            { "id": "tour", "characterID": "Char_Activities", "condition": "Complete",
              "achievementAction": "HomeTour_Host_Generic", "achievementValueType": "Lifetime", "value": 1 } ])");
    }

    // Looked up at each call instead of being kept, so the helpers ask the current game for its
    // manager after a Reload too.
    static AchievementManager& GetAchievements() { return *GetGame().GetAchievementManager(); }
    static std::vector<std::string> ActiveIds() {
        std::vector<std::string> ids;
        for (const auto& achievement : GetAchievements().GetActiveAchievementList()) ids.push_back(achievement->id);
        return ids;
    }
    // Throws when the goal is not active, so a wrong expectation ends the test here instead of
    // handing on an empty handle.
    static Engine::Handle<AchievementManager::Achievement> Active(const std::string& id) {
        for (const auto& achievement : GetAchievements().GetActiveAchievementList())
            if (achievement->id == id) return achievement;
        throw Base::KeyNotFoundError("'{}' is not active", id);
    }
    // Completion is not checked first: tests claim "train" and "hut" without having made any
    // progress on them.
    static void Claim(const std::string& id) { GetAchievements().HandleAchievementClaimed(Active(id)); }
    static void Repeat(int times, void (AchievementManager::*increment)()) {
        for (int i = 0; i < times; ++i) (GetAchievements().*increment)();
    }
};

TEST_F(AchievementManagerTest, AtMostThreeGoalsAreActiveAndNoTwoShareAPresenter) {
    Boot();
    // "recruit" is passed over because "train" holds its presenter. "tour" has a free presenter,
    // but the three places are already taken.
    EXPECT_THAT(ActiveIds(), ElementsAre("train", "hut", "activity"));

    std::vector<std::string> claimed;
    GetAchievements().achievementClaimed.Connect([&](const std::string& id) { claimed.push_back(id); }).Detach();
    const double soft = GetGame().GetCurrency();
    Claim("train");

    // The claimed goal frees its presenter as well as its place.
    EXPECT_THAT(ActiveIds(), ElementsAre("hut", "activity", "recruit"));
    EXPECT_THAT(claimed, ElementsAre("train"));
    EXPECT_EQ(GetGame().GetCurrency(), soft + 10);
    EXPECT_TRUE(GetAchievements().HasAchievementBeenRewarded("train"));

    Reload();
    // The claim put "recruit" at the end of the list, while a reload builds the list in row order,
    // which brings it to the front. "train" stays out, so its reward was remembered.
    EXPECT_THAT(ActiveIds(), ElementsAre("recruit", "hut", "activity"));
}

TEST_F(AchievementManagerTest, ACountingGoalCountsFromWhenItBecameActiveAcrossRestarts) {
    Boot();
    // These four come while "recruit" is still waiting, so they become its starting value and do
    // not count towards its 3.
    Repeat(4, &AchievementManager::IncrementProsRecruited);
    Claim("train");
    auto& achievements = GetAchievements();
    EXPECT_EQ(achievements.GetStartDeltaValue(*Active("recruit")), 4);

    Repeat(2, &AchievementManager::IncrementProsRecruited);
    // Six recruited less the starting 4 gives 2, one short of the goal's 3.
    EXPECT_EQ(achievements.GetDeltaCurrentValue(*Active("recruit")), 2);
    EXPECT_FALSE(achievements.CheckAchievementComplete(*Active("recruit")));

    Reload();
    EXPECT_EQ(GetAchievements().GetTotalProsRecruited(), 6);
    // The start must be restored, not taken anew: the next recruit makes 7 - 4 = 3 and completes
    // the goal, whereas a start reset to 6 would leave it at 1.
    EXPECT_EQ(GetAchievements().GetStartDeltaValue(*Active("recruit")), 4);
    GetAchievements().IncrementProsRecruited();
    EXPECT_TRUE(GetAchievements().CheckAchievementComplete(*Active("recruit")));

    // A lifetime goal counts everything, from whenever.
    Repeat(9, &AchievementManager::IncrementHutVisits);
    // Nine visits fall short of 10 and the tenth completes the goal, so reaching the value exactly
    // is enough.
    EXPECT_FALSE(GetAchievements().CheckAchievementComplete(*Active("hut")));
    GetAchievements().IncrementHutVisits();
    EXPECT_TRUE(GetAchievements().CheckAchievementComplete(*Active("hut")));
}

TEST_F(AchievementManagerTest, AHardCurrencyRewardIsPaidInsteadOfTheSoftOne) {
    Boot();
    auto& game = GetGame();
    const double soft = game.GetCurrency();
    const double hard = game.GetHardCurrency();
    Claim("hut");
    // The row offers both rewards, 1 soft and 4 hard, and only the 4 are paid.
    EXPECT_EQ(game.GetHardCurrency(), hard + 4);
    EXPECT_EQ(game.GetCurrency(), soft);
}

TEST_F(AchievementManagerTest, OnceEveryGoalIsRewardedNoneIsActiveUntilAReset) {
    Boot();
    // The list is read again for each claim because every claim changes it. The front runs through
    // "train", "hut", "activity", "recruit" and "tour", which uses up all five rows.
    for (int claims = 0; claims < 5; ++claims) Claim(ActiveIds().front());
    EXPECT_THAT(ActiveIds(), IsEmpty());

    GetAchievements().ResetRewardedAchievements();
    // The reset refills the list at once, without a reload, and gives the same three as a first
    // boot.
    EXPECT_THAT(ActiveIds(), ElementsAre("train", "hut", "activity"));
}

TEST_F(AchievementManagerTest, TheEarnedTotalFollowsTheBalanceAndStopsAtItsLimit) {
    Boot();
    auto& game = GetGame();
    auto& achievements = GetAchievements();
    game.SetCurrency(1000);
    // Read after SetCurrency, so whatever that call does to the total is already in the baseline.
    const int total = achievements.GetTotalEarnedCurrency();
    game.ChangeSoftCurrency(-500, "Test", "spend", Template::CurrencyAwardEffect::None);
    // Spending lowers the total too, despite its name.
    EXPECT_EQ(achievements.GetTotalEarnedCurrency(), total - 500);

    // Idle balances pass the 32-bit range: the total stops there instead of turning negative.
    constexpr int Largest = std::numeric_limits<int>::max();
    // A gain of 3e9 is by itself more than the largest int, 2147483647. The second one checks that
    // a total already at the limit stays there.
    game.ChangeSoftCurrency(3e9, "Test", "earn", Template::CurrencyAwardEffect::None);
    EXPECT_EQ(achievements.GetTotalEarnedCurrency(), Largest);
    game.ChangeSoftCurrency(3e9, "Test", "earn", Template::CurrencyAwardEffect::None);
    EXPECT_EQ(achievements.GetTotalEarnedCurrency(), Largest);
    EXPECT_EQ(GetSave().GetInt("TotalEarnedCurrency"), Largest);
}

}  // namespace
}  // namespace Game
