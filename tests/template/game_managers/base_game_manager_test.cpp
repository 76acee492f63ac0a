#include "engine/core/machine/clock.h"
#include "framework/data/save/template_save_game_manager.h"
#include "support/game/template_test.h"

namespace Template {
namespace {

using testing::IsEmpty;

class BaseGameManagerTest : public Testing::TemplateTest {
protected:
    // Lets a test move time by exact steps, and set the uptime apart from the wall clock.
    static Engine::ManualClock& GetClock() { return Engine::Service<Engine::ManualClock>(); }
};

TEST_F(BaseGameManagerTest, NotificationIdsKeepTheLowSixteenBitsAndNeverTurnNegative) {
    // 65539 is 65536 + 3, so its low sixteen bits are 3 as well and the two ids coincide within a
    // channel.
    EXPECT_EQ(BaseTemplateGameManager::GetNotificationId("offline", 3),
              BaseTemplateGameManager::GetNotificationId("offline", 65539));
    EXPECT_NE(BaseTemplateGameManager::GetNotificationId("offline", 3),
              BaseTemplateGameManager::GetNotificationId("offline", 4));
    EXPECT_NE(BaseTemplateGameManager::GetNotificationId("offline", 0),
              BaseTemplateGameManager::GetNotificationId("spin", 0));
    for (const char* channel : {"offline", "tournament", "spin", "reminder", "", "a", "zz"}) {
        // The largest values fill the low bits completely; even then the sign bit must stay clear.
        for (const std::uint32_t id : {0u, 1u, 65535u, 0xFFFFFFFFu})
            EXPECT_GE(BaseTemplateGameManager::GetNotificationId(channel, id), 0) << channel << " " << id;
    }
    // Scheduled in one run and cancelled in another, so the value may not vary.
    EXPECT_EQ(BaseTemplateGameManager::GetNotificationId("offline", 0), 0x19280000);
}

TEST_F(BaseGameManagerTest, TimersRunOnTheUptimeAndOnTheWallClockAfterAReboot) {
    Boot();
    BaseTemplateGameManager& game = GetGame();
    EXPECT_FALSE(game.HasTimer("Chest"));
    // The answer is 0 and not the full 100, so callers who must tell a finished timer from a
    // missing one need HasTimer.
    EXPECT_EQ(game.GetRemainingTime("Chest", 100), 0) << "A timer that never started is over";

    game.StartTimer("Chest");
    EXPECT_TRUE(game.HasTimer("Chest"));
    // Starting again would lose the time already run, so it is refused until the timer is cleared.
    EXPECT_THROW(game.StartTimer("Chest"), Base::InvalidOperationError);
    GetClock().Advance(30);
    EXPECT_NEAR(game.GetRemainingTime("Chest", 100), 70, 0.01);
    game.AddSecondsToTimer("Chest", 10);
    // Added seconds lengthen the wait: 100 + 10 - 30 = 80.
    EXPECT_NEAR(game.GetRemainingTime("Chest", 100), 80, 0.01);

    // The device restarts: its uptime begins again, so the wall clock takes over.
    GetClock().SetUptime(5);
    GetClock().Advance(20);
    EXPECT_NEAR(game.GetRemainingTime("Chest", 100), 60, 0.01);
    GetClock().Advance(100);
    // 150 seconds have now passed of 110, and the remainder stops at 0 instead of turning
    // negative.
    EXPECT_EQ(game.GetRemainingTime("Chest", 100), 0);

    game.ClearTimer("Chest");
    EXPECT_FALSE(game.HasTimer("Chest"));
    EXPECT_NO_THROW(game.StartTimer("Chest"));
}

TEST_F(BaseGameManagerTest, AsksToEnableNotificationsThreeTimesForEachTitle) {
    Boot();
    BaseTemplateGameManager& game = GetGame();
    EXPECT_FALSE(game.NotificationsDisabled()) << "Nothing stored means the player never switched them off";
    // The player's own switch and the actual state are separate answers: here the player has
    // refused nothing, yet notifications are not enabled.
    EXPECT_FALSE(game.GetNotificationsEnabled()) << "The device has no notifications";

    // The fourth request for the same title is not counted, and the other title has a count of its
    // own.
    for (int i = 0; i < 4; ++i) game.RequestEnableNotifications("loc_title", "loc_body", "loc_ok");
    game.RequestEnableNotifications("loc_other", "loc_body", "loc_ok");
    const auto counts = GetSave().GetDictionary<int>("BaseTemplateGameManager_EnableNotificationsRequestCount");
    EXPECT_EQ(counts.GetKeys(), (std::vector<std::string>{"loc_title", "loc_other"}));
    EXPECT_EQ(counts.At("loc_title"), 3);
    EXPECT_EQ(counts.At("loc_other"), 1);

    game.SetNotificationsEnabled(false);
    EXPECT_TRUE(game.NotificationsDisabled());
}

TEST_F(BaseGameManagerTest, ChannelsAreTakenUntilThePackageStarts) {
    // Set before Boot, so that the missing channel is the only thing that holds the package back.
    localNotifications.available = true;
    Boot();
    BaseTemplateGameManager& game = GetGame();
    EXPECT_FALSE(game.IsNotificationManagerInitialised()) << "Without a channel the package does not start";

    int ran = 0;
    game.WhenNotificationManagerInitialised([&] { ++ran; });
    game.RegisterNotificationChannel("offline", "offline_name", "offline_description");
    // The action waits in line; registering a channel does not start the package by itself.
    EXPECT_EQ(ran, 0);
    game.InitialiseNotificationManager();
    EXPECT_TRUE(game.IsNotificationManagerInitialised());
    EXPECT_EQ(ran, 1);
    ASSERT_EQ(localNotifications.channels.size(), 1);
    EXPECT_EQ(localNotifications.channels.front().id, "offline");

    // The list of channels is closed once the package has started.
    EXPECT_THROW(game.RegisterNotificationChannel("late", "late_name", "late_description"),
                 Base::InvalidOperationError);
    game.WhenNotificationManagerInitialised([&] { ++ran; });
    EXPECT_EQ(ran, 2) << "Once the package has started, an action runs at once";

    game.ScheduleNotification(false, "offline", 0, 60.0, {"offline_title", "offline_body", "s", "l"});
    const int id = BaseTemplateGameManager::GetNotificationId("offline", 0);
    // The entry must exist before at() reads it, or the lookup would throw.
    ASSERT_TRUE(localNotifications.scheduled.contains(id));
    EXPECT_EQ(localNotifications.scheduled.at(id).group, "offline");
    // 65536 has the same low sixteen bits as 0, so this cancels the notification scheduled above.
    game.CancelNotification("offline", 65536);
    EXPECT_THAT(localNotifications.scheduled, IsEmpty());
}

TEST_F(BaseGameManagerTest, ReminderNotificationsAreOffInThisGame) {
    // With the package available, the empty lists below come from this game's own settings and not
    // from a device without notifications.
    localNotifications.available = true;
    Boot();
    // Leaving the game is the moment at which reminders would be scheduled.
    GoAway(60);
    EXPECT_THAT(localNotifications.channels, IsEmpty());
    EXPECT_THAT(localNotifications.scheduled, IsEmpty());
    EXPECT_FALSE(GetGame().HasScheduledReminderNotifications());
}

}  // namespace
}  // namespace Template
