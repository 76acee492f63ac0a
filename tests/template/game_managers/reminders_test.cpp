/*
 * Boots a small game of its own, with reminders switched on and a scene that can be made to fail,
 * and checks which local notifications it schedules and what the splash shows after a failure. The
 * fixture registers a special initialiser and puts it in the boot scene, and that initialiser
 * acquires the special game manager. The tests set up the simulated notification service before
 * booting, then read its schedule back as hours from now. The failure switch is static and shared
 * by all tests, so the fixture clears it each time.
 */
#include "base/type_registry.h"
#include "engine/core/machine/clock.h"
#include "framework/data/save/template_save_game_manager.h"
#include "support/game/template_test.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/initialisers/logo_splash.h"

namespace Template {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A game of the template that sends reminders, and whose scene may fail to set up.
class ReminderGameManager : public Game::StandaloneGameManager {
public:
    // Overriding this is what makes the template schedule reminders for this game.
    bool ShowReminderNotifications() const override { return true; }

    // The flag is static because the manager is created during start-up, so a test has no instance
    // to set it on beforehand.
    static inline bool failSetup = false;

protected:
    void SetupScene(const std::shared_ptr<IScene>& scene) override {
        // The base sets the scene up first, so the failure comes at the end of the set-up and not
        // in place of it.
        StandaloneGameManager::SetupScene(scene);
        if (failSetup) throw Base::InvalidOperationError("The world is missing");
    }
};

class ReminderInitialiser : public BaseTemplateInitialiser {
public:
    Engine::Handle<BaseTemplateGameManager> GetBaseGameManager() const override { return gameManager; }
    Engine::Handle<BaseTemplateExperimentManager> GetBaseExperimentManager() const override {
        return experimentManager;
    }
    Engine::Handle<ReminderGameManager> GetGameManager() const { return gameManager; }

protected:
    void OnInitialise() override {
        // The experiment manager is acquired before the base acquires its own managers, and the
        // game manager after them. Until its line has run, each getter above returns an empty
        // handle.
        experimentManager = AcquireManager<StandaloneExperimentManager>();
        BaseTemplateInitialiser::OnInitialise();
        gameManager = AcquireManager<ReminderGameManager>();
    }

private:
    Engine::Handle<BaseTemplateExperimentManager> experimentManager;
    Engine::Handle<ReminderGameManager> gameManager;
};

class RemindersTest : public Testing::TemplateTest {
protected:
    RemindersTest() {
        // A test that sets the flag would otherwise leave it on for the tests that follow in the
        // same process.
        ReminderGameManager::failSetup = false;
        Base::GetTypes().Add<ReminderInitialiser>("ReminderInitialiser");
        AddScene("Boot", R"([{ "name": "Initialiser", "components": { "ReminderInitialiser": {
            "assetSceneName": "World", "templateMetaData": "@Data/segments" } } }])");
    }

    static Engine::Handle<ReminderInitialiser> GetReminderInitialiser() {
        const auto found = Engine::GetScenes().FindComponents<ReminderInitialiser>();
        // The handle is empty until the boot scene has been loaded, so callers that run during
        // start-up test it before use.
        return found.empty() ? nullptr : found.back();
    }

    void BootReminders() {
        BeginBoot();
        ASSERT_TRUE(StepUntil([] { return GetReminderInitialiser() && GetReminderInitialiser()->IsReady(); }));
    }

    /// Each scheduled reminder's hours from now, reschedule flag and title.
    std::vector<std::tuple<int, bool, std::string>> GetReminders() const {
        // Delivery times are compared on the local clock, the same one used for "now" here.
        const double now = Engine::Service<Engine::Clock>().GetLocalNow().ToEpochSeconds();
        std::vector<std::tuple<int, bool, std::string>> reminders;
        for (const auto& [id, notification] : localNotifications.scheduled) {
            // Rounding absorbs the seconds between scheduling and reading: a reminder set for 24 h
            // and read 5 s later is 23.9986 h away and counts as 24.
            const int hours = static_cast<int>(std::lround((notification.deliveryTime - now) / 3600));
            reminders.emplace_back(hours, notification.reschedule, notification.title);
        }
        // Tuples sort by their first element, so the reminders come out soonest first whatever
        // their ids are.
        std::ranges::sort(reminders);
        return reminders;
    }
};

TEST_F(RemindersTest, SchedulesTheFourRemindersOnceAndTheLastOneOnEveryReturn) {
    localNotifications.available = true;
    BootReminders();
    ASSERT_EQ(localNotifications.channels.size(), 1);
    EXPECT_EQ(localNotifications.channels.front().id, "reminder");
    EXPECT_TRUE(GetReminderInitialiser()->GetGameManager()->IsNotificationManagerInitialised());

    const auto reminders = GetReminders();
    ASSERT_EQ(reminders.size(), 4);
    // The reminders fall at 24, 48, 72 and 96 hours, and each title is recognised by the text key
    // it contains.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::get<0>(reminders[i]), 24 * (i + 1));
        EXPECT_EQ(std::get<1>(reminders[i]), i < 3) << "Only the last one is not rescheduled";
        EXPECT_THAT(std::get<2>(reminders[i]), HasSubstr(fmt::format("reminder_{}h_title", 24 * (i + 1))));
    }
    // The last reminder has five variants, numbered 00 to 04, and any of them may be picked.
    EXPECT_THAT(std::get<2>(reminders[3]), testing::ContainsRegex("reminder_96h_title_0[0-4]"));
    EXPECT_TRUE(GetReminderInitialiser()->GetGameManager()->HasScheduledReminderNotifications());

    // On a return only the last one is scheduled again, from then on.
    localNotifications.scheduled.clear();
    GoAway(3600);
    const auto again = GetReminders();
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(std::get<0>(again.front()), 96);
}

TEST_F(RemindersTest, WithNotificationsOffOnlyTheVaryingReminderIsScheduled) {
    localNotifications.available = true;
    localNotifications.enabled = false;
    BootReminders();
    const auto reminders = GetReminders();
    ASSERT_EQ(reminders.size(), 1);
    EXPECT_EQ(std::get<0>(reminders.front()), 96);
    // The flag stays false although one reminder is scheduled, so the 96-hour one does not count
    // towards it.
    EXPECT_FALSE(GetReminderInitialiser()->GetGameManager()->HasScheduledReminderNotifications());
}

TEST_F(RemindersTest, AFailedSceneSetUpShowsTheBootErrorWithoutHalting) {
    ReminderGameManager::failSetup = true;
    BeginBoot();
    // A fixed time is stepped because this test does not expect start-up to end in the usual way.
    StepSeconds(6);
    const auto initialiser = GetReminderInitialiser();
    ASSERT_TRUE(initialiser);
    // A scene failure shows the same error panel as an unreadable save but, unlike that, does not
    // halt the initialiser.
    EXPECT_FALSE(initialiser->IsHalted());
    ASSERT_TRUE(initialiser->GetLogoSplash()) << "The splash stays with its boot-error panel";
    EXPECT_TRUE(initialiser->GetLogoSplash()->GetGameObject().FindChild("Error")->IsActiveSelf());
    // The matcher takes exactly one element, so the exception must be reported once and nothing
    // else may be logged as an error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The world is missing")));
}

}  // namespace
}  // namespace Template
