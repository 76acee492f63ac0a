/*
 * Checks the battle menu in two ways: the odds as a pure calculation, and the dialog with its
 * buttons, counters and launch callback. The fixture builds the nodes from JSON and hands them to
 * the menu itself, so no main menu is needed. Presses are raised on the nodes and the results read
 * back from them, without stepping frames.
 */
#include "screens/main_menu/data/battle_menu.h"

#include <cmath>

#include <gtest/gtest.h>

#include "support/ui/ui_test.h"
#include "ui/model/nodes/input/ui_data_storage_node_button.h"
#include "ui/model/nodes/input/ui_data_storage_node_toggle.h"
#include "ui/model/nodes/text/ui_data_storage_node_number_text.h"
#include "ui/model/nodes/text/ui_data_storage_node_text.h"
#include "ui/model/nodes/ui_data_storage_node_animator.h"

namespace Template {
namespace {

using BattleMenu = UiDataPanelIdleMainMenuBattleMenu;

// Large unequal counts once overflowed single-precision factorials and gave infinity or NaN.
TEST(BattleMenuTest, TheChanceToWinIsTheSumOverTheRoundsAndStaysFiniteForLargeArmies) {
    struct Case {
        int player;
        int enemy;
        float chance;
    };
    // Each round costs one side a troop, at even odds. Two against one is lost only by losing two
    // rounds running, so the chance is 1 - 0.25 = 0.75, and 0.25 with the sides swapped. A side of
    // zero or fewer has already lost.
    const Case cases[] = {
        {3, 3, 0.5f},   {1, 0, 1.0f},        {2, 1, 0.75f},       {1, 2, 0.25f},
        {3, 1, 0.875f}, {20, 17, 0.691140f}, {17, 20, 0.308860f}, {300, 200, 0.999996f},
        {0, 3, 0.0f},   {5, -1, 1.0f},       {100000, 1, 1.0f},   {1, 100000, 0.0f},
    };
    for (const Case& test : cases) {
        const float chance = BattleMenu::CalculateWinPercentage(test.player, test.enemy);
        EXPECT_TRUE(std::isfinite(chance)) << test.player << " against " << test.enemy;
        // The limit of 2e-6 still tells 0.999996 from 1. Even 20 against 17 can take 36 rounds,
        // and 36! is already beyond the range of float.
        EXPECT_NEAR(chance, test.chance, 2e-6f) << test.player << " against " << test.enemy;
    }
    EXPECT_EQ(BattleMenu::Factorial(0), 1.0f);
    EXPECT_EQ(BattleMenu::Factorial(5), 120.0f);
}

class BattleMenuDialogTest : public Testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadPanel(R"({ "launch": { "type": "UiDataStorageNodeButton" },
                       "plus": { "type": "UiDataStorageNodeButton" },
                       "minus": { "type": "UiDataStorageNodeButton" },
                       "playersCount": { "type": "UiDataStorageNodeAnimate" },
                       "players": { "type": "UiDataStorageNodeNumberCountText", "animateCountDataStorage": "#playersCount" },
                       "enemiesCount": { "type": "UiDataStorageNodeAnimate" },
                       "enemies": { "type": "UiDataStorageNodeNumberCountText", "animateCountDataStorage": "#enemiesCount" },
                       "chanceCount": { "type": "UiDataStorageNodeAnimate" },
                       "chance": { "type": "UiDataStorageNodeNumberCountText", "animateCountDataStorage": "#chanceCount" },
                       "plusMinus": { "type": "UiDataStorageNodeAnimator" },
                       "cannotAttack": { "type": "UiDataStorageNodeToggle" } })");
        menu.launchMission = GetNode<Quorbit::Ui::UiDataStorageNodeButton>("launch");
        menu.attackerAddButton = GetNode<Quorbit::Ui::UiDataStorageNodeButton>("plus");
        menu.attackerMinusButton = GetNode<Quorbit::Ui::UiDataStorageNodeButton>("minus");
        menu.battlePlayerCount = GetNode<Quorbit::Ui::UiDataStorageNodeNumberCountText>("players");
        menu.battleEnemyCount = GetNode<Quorbit::Ui::UiDataStorageNodeNumberCountText>("enemies");
        menu.winChanceText = GetNode<Quorbit::Ui::UiDataStorageNodeNumberCountText>("chance");
        menu.plusMinusAnimator = GetNode<Quorbit::Ui::UiDataStorageNodeAnimator>("plusMinus");
        menu.cannotAttackToggle = GetNode<Quorbit::Ui::UiDataStorageNodeToggle>("cannotAttack");
        menu.launchPressed = [this](int players, int enemies) { launched = {players, enemies}; };
        // Setup comes last, once the nodes and the callback that the menu works with are in place.
        menu.Setup();
    }

    bool Enabled(const char* button) const {
        return GetNode<Quorbit::Ui::UiDataStorageNodeButton>(button)->pressEnabled.GetValue();
    }

    BattleMenu menu;
    // -1 marks that nothing has been launched.
    std::pair<int, int> launched{-1, -1};
};

TEST_F(BattleMenuDialogTest, TroopsGoUpToTheirMaximumAndDownToNoneAndTheChanceFollows) {
    // Enemies come first here and players second, while launchPressed reports players first. The
    // dialog opens with both troops already chosen, so plus starts disabled.
    menu.OpenBattleDialog(3, 2, "enemy_camp", 10, 1, 5, 1, true);
    EXPECT_EQ(menu.GetMaxNumberOfPlayerTroops(), 2);
    EXPECT_TRUE(Enabled("launch"));
    EXPECT_TRUE(Enabled("minus"));
    EXPECT_FALSE(Enabled("plus"));
    // Two troops must win three rounds out of at most four: (4 + 1) / 16 = 0.3125, shown as 31.
    EXPECT_EQ(menu.winChanceText->GetTargetValue(), 31);  // 2 against 3: 5/16

    menu.attackerMinusButton->pressedAction.Raise();
    EXPECT_EQ(menu.battlePlayerCount->GetTargetValue(), 1);
    EXPECT_FALSE(Enabled("minus"));
    EXPECT_TRUE(Enabled("plus"));
    EXPECT_TRUE(Enabled("launch"));
    EXPECT_EQ(menu.plusMinusAnimator->stringBoolValue.GetValue().key, "MinusDisabled");

    // Raising the action goes past pressEnabled, so this press takes effect although minus is
    // disabled, and the count goes from 1 to 0.
    menu.attackerMinusButton->pressedAction.Raise();
    EXPECT_EQ(menu.battlePlayerCount->GetTargetValue(), 0);
    EXPECT_FALSE(Enabled("launch"));
    EXPECT_EQ(menu.winChanceText->GetTargetValue(), 0);

    menu.attackerAddButton->pressedAction.Raise();
    menu.attackerAddButton->pressedAction.Raise();
    EXPECT_EQ(menu.battlePlayerCount->GetTargetValue(), 2);
    EXPECT_FALSE(Enabled("plus"));
    EXPECT_TRUE(Enabled("launch"));

    menu.launchMission->pressedAction.Raise();
    EXPECT_EQ(launched, std::make_pair(2, 3));
    // The launch itself turns the button off, without a Step in between.
    EXPECT_FALSE(Enabled("launch"));
}

TEST_F(BattleMenuDialogTest, WithoutTroopsTheDialogCannotAttackAndADefenceCannotShrink) {
    menu.OpenBattleDialog(4, 0, "enemy_camp", 10, 1, 5, 1, true);
    EXPECT_FALSE(Enabled("launch"));
    EXPECT_TRUE(menu.cannotAttackToggle->ticked.GetValue());

    // This reopens the same menu without closing it, so the tick left by the first opening has to
    // be cleared. The last argument, false, makes it a defence.
    menu.OpenBattleDialog(4, 3, "enemy_camp", 10, 1, 5, 1, false);
    EXPECT_TRUE(Enabled("launch"));
    EXPECT_FALSE(Enabled("minus"));
    EXPECT_FALSE(menu.cannotAttackToggle->ticked.GetValue());
}

}  // namespace
}  // namespace Template
