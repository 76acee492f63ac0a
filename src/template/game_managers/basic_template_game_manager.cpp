/*
 * Takes a game from loading to play and drives its adverts, sales and reminders while it is
 * active. OnAssetLoadingComplete starts the advert manager and the WaitForInitialise routine,
 * which waits for adverts, sets up the scene, starts notifications and finally removes the splash.
 * Update does its work only between OnActivate and OnDeactivate, as managerActive tells it.
 * Subscriptions made in OnInitialise last until OnShutdown, which also has to give the sound
 * volume back.
 */
#include "template/game_managers/basic_template_game_manager.h"

#include "base/random.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/machine/input.h"
#include "engine/core/time.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "services/telemetry/social/social_manager.h"
#include "template/game_managers/debug_adverts.h"
#include "template/game_managers/sale_calendar.h"
#include "template/initialisers/base_template_initialiser.h"
#include "template/monetisation/template_advert_manager.h"
#include "template/ui/busy_panel.h"
#include "template/ui/overlay_panel.h"

namespace Template {
namespace {

// Saved with the game: it records that the first reminders were scheduled, so changing it would
// schedule them again.
constexpr std::string_view ScheduledRemindersKey = "BasicTemplateGameManager_ScheduledReminderNotifications";
constexpr int HiddenMenuFingers = 3;
constexpr float HiddenMenuHoldTime = 2;

}  // namespace

BasicTemplateGameManager::BasicTemplateGameManager() : sales(std::make_unique<SaleCalendar>()) {}

// std::unique_ptr needs the complete SaleCalendar to destroy it, and its header is included here.
BasicTemplateGameManager::~BasicTemplateGameManager() = default;

void BasicTemplateGameManager::Describe(Base::TypeBuilder<BasicTemplateGameManager>& type) {
    using Self = BasicTemplateGameManager;
    type.Extends<Quorbit::Manager>()
        .Field("showDebugAdverts", &Self::showDebugAdverts)
        .Method("SetDebugNoAds", &Self::SetDebugNoAds)
        .Method("SetDebugShowTestMessage",
                [](Self& self) { self.ShowMessage("Test Message", "This is a debug test message", "OK"); })
        .Method("SetDebugHideTestMessage",
                [](Self& self) {
                    // The panel can be absent, for example after OnShutdown has released it.
                    if (self.overlayPanel) self.overlayPanel->SetMessageVisible(false);
                })
        .Method("SetDebugShowChangelog", [](Self& self) { self.ShowChangelog(); });
}

Engine::Handle<TemplateUiManager> BasicTemplateGameManager::GetUiManager() const {
    return GetTemplateInitialiser()->GetUiManager();
}

Engine::Handle<Quorbit::AssetManagement::AssetManager> BasicTemplateGameManager::GetAssetManager() const {
    return GetTemplateInitialiser()->GetAssetManager();
}

Engine::Handle<Quorbit::DebugManager> BasicTemplateGameManager::GetDebugManager() const {
    return GetTemplateInitialiser()->GetDebugManager();
}

void BasicTemplateGameManager::LogAnalytics(const std::string& eventName, Quorbit::Analytics::EventData eventData) {
    GetAnalyticsManager()->LogGameEvent(eventName, std::move(eventData));
}

void BasicTemplateGameManager::RestartTemplate() {
    // Shown before the restart begins; the panel may not exist if its assets are not loaded.
    if (busyPanel) busyPanel->SetVisible(true);
    BaseTemplateGameManager::RestartTemplate();
}

// Lifecycle

void BasicTemplateGameManager::Awake() {
    BaseTemplateGameManager::Awake();
    // The listener's volume at this moment is taken for the player's own, so no mute may still be
    // in force from an earlier manager.
    soundVolume = Engine::AudioListener::GetVolume();
}

void BasicTemplateGameManager::OnInitialise() {
    BaseTemplateGameManager::OnInitialise();
    // Read once here, so switching the field on later creates no debug adverts.
    if (showDebugAdverts) debugAdverts = std::make_unique<DebugAdverts>();
    VideoRewardAvailabilityHasChanged.Add(this, &BasicTemplateGameManager::OnVideoRewardAvailabilityChange);
    GetIapManager()->OnNoAdsPurchased.Add(this, &BasicTemplateGameManager::OnNoAdsPurchased);
    if (GetTemplateInitialiser()->GetFirstSession()) SkipChangelog();
    GetAdvertManager()->AdvertVisiblityHasChanged.Add(this, &BasicTemplateGameManager::OnAdvertVisible);
}

void BasicTemplateGameManager::OnActivate(bool firstActivation) {
    BaseTemplateGameManager::OnActivate(firstActivation);
    // This subscription belongs to the active period: OnDeactivate removes it, so activating again
    // does not add it twice.
    GetAdvertManager()->AdvertHasBecomeAvailable.Add(this, &BasicTemplateGameManager::OnAdvertManagerAdvertAvailable);
    managerActive = true;
}

void BasicTemplateGameManager::OnDeactivate() {
    managerActive = false;
    GetAdvertManager()->AdvertHasBecomeAvailable.Remove(this,
                                                        &BasicTemplateGameManager::OnAdvertManagerAdvertAvailable);
    // A delayed request that is still waiting must not go out once the manager is inactive.
    requestAdvertDelayedCoroutine.Stop();
    BaseTemplateGameManager::OnDeactivate();
}

void BasicTemplateGameManager::OnShutdown() {
    // Stopped first, so that no routine resumes while the things it uses are being released.
    StopAllRoutines();
    // At shutdown the other managers may already be gone, so the handles are tested before use.
    if (const auto adverts = GetAdvertManager()) adverts->AdvertVisiblityHasChanged.RemoveAll(this);
    if (const auto purchases = GetIapManager()) purchases->OnNoAdsPurchased.RemoveAll(this);
    VideoRewardAvailabilityHasChanged.Remove(this, &BasicTemplateGameManager::OnVideoRewardAvailabilityChange);
    // The next manager takes the listener's volume for the player's.
    while (IsSoundMuted()) Unmute();
    busyPanel.reset();
    overlayPanel.reset();
    BaseTemplateGameManager::OnShutdown();
}

void BasicTemplateGameManager::OnLoadSceneAssets(const AssetLoadHandle& parentHandle) {
    BaseTemplateGameManager::OnLoadSceneAssets(parentHandle);
    LoadBusy(parentHandle);
    LoadSaleMetaData(parentHandle);
}

void BasicTemplateGameManager::OnAssetLoadingComplete(const std::shared_ptr<IScene>& scene) {
    BaseTemplateGameManager::OnAssetLoadingComplete(scene);
    // Activation can finish after this manager is gone, so the callback holds a handle and tests
    // it. The failure callback is empty because WaitForAdvertManager polls HasFailed instead.
    InitialiseAdvertManager(
        [self = Engine::Handle<BasicTemplateGameManager>(this)] {
            if (self) self->RequestAdverts();
        },
        {});
    StartRoutine(WaitForInitialise(scene));
}

void BasicTemplateGameManager::OnPause(bool paused) {
    BaseTemplateGameManager::OnPause(paused);
    // Runs on return to the game, not on leaving it, and not before the notification manager has
    // started.
    if (!paused && IsNotificationManagerInitialised()) ScheduleReminderNotifications();
}

Engine::Routine BasicTemplateGameManager::WaitForInitialise(std::shared_ptr<IScene> scene) {
    if (GetAdvertManager()->IsAvailable()) co_await WaitForAdvertManager();
    // At least one frame passes before the scene is set up, even without adverts.
    co_await Engine::NextFrame();

    try {
        while (!CanStartGame()) co_await Engine::NextFrame();
        // Taken after CanStartGame agrees, so the waiting before it is not counted as game time.
        gameStartTime = Engine::Time::GetUnscaledTime();
        SetupScene(scene);

        while (!GetIsGameReady()) co_await Engine::NextFrame();
        // Channels must be registered by now, as this call closes the list.
        InitialiseNotificationManager();
        ScheduleReminderNotifications();
    } catch (...) {
        // Reports a failure in setting up the scene or the notifications, then passes it on. The
        // advert wait above and OnLoadComplete below lie outside this try block.
        GetInitialiser()->InitialisationException(std::current_exception(), false);
        throw;
    }

    while (IsHalted()) co_await Engine::NextFrame();
    OnLoadComplete();
    // Comes last, so the splash covers the screen while the template is halted and until
    // OnLoadComplete has returned.
    GetTemplateInitialiser()->UnloadLogoSplash();
}

Engine::Routine BasicTemplateGameManager::WaitForAdvertManager() {
    const auto adverts = GetAdvertManager();
    // Both waits share one deadline. If the limit is 10 seconds and activation takes 7, the open
    // requests get the remaining 3, so adverts cannot hold up the start for much longer than the
    // limit.
    const double end = Engine::Time::GetUnscaledTime() + GetMaximumAdvertWaitTime();
    const auto inTime = [end] { return Engine::Time::GetUnscaledTime() < end; };

    while (!adverts->IsActivated() && !adverts->HasFailed() && inTime()) co_await Engine::NextFrame();
    // Reached after success, failure or timeout alike, so consent is updated in each case.
    adverts->UpdateConsent(true, true);
    GetSocialManager()->UpdateGdpr(true);
    while (adverts->GetRequestCount() > 0 && inTime()) co_await Engine::NextFrame();
}

// The frame

void BasicTemplateGameManager::Update() {
    if (!managerActive) return;
    WatchHiddenMenuGesture();
    UpdateAdverts();
    UpdateSaleEachSecond();
}

void BasicTemplateGameManager::WatchHiddenMenuGesture() {
    if (hiddenMenuEnabled) return;
    const bool held = Engine::Service<Engine::Input>().GetTouchCount() == HiddenMenuFingers;
    // Needs exactly three touches without a break: a fourth finger or a lifted one sets the time
    // back to 0. At 60 frames a second the menu opens after about 120 frames. Unscaled time keeps
    // this working while the game is paused or slowed.
    hiddenMenuEnableTimer = held ? hiddenMenuEnableTimer + Engine::Time::GetUnscaledDeltaTime() : 0;
    if (hiddenMenuEnableTimer < HiddenMenuHoldTime) return;

    // Set before the event, so listeners already see the menu enabled. The early return above then
    // keeps the event from being raised again, and its listeners can be dropped.
    hiddenMenuEnabled = true;
    OnHiddenMenuEnabled.Raise();
    OnHiddenMenuEnabled.Clear();
}

// Reminders

void BasicTemplateGameManager::SetupNotifications() {
    // Has to run after OnInitialise and before the notification manager starts, or the
    // registration throws.
    if (!ShowReminderNotifications()) return;
    RegisterNotificationChannel(ReminderNotificationChannel, "reminder_name", "reminder_description");
}

bool BasicTemplateGameManager::HasScheduledReminderNotifications() const {
    return GetSaveGameManager()->GetBoolean(ScheduledRemindersKey);
}

void BasicTemplateGameManager::ScheduleReminderNotifications() {
    constexpr std::uint32_t LastReminder = 3;
    constexpr int LastReminderVariants = 5;
    constexpr int HoursApart = 24;
    constexpr double SecondsPerHour = 3600;
    if (!ShowReminderNotifications()) return;

    const auto schedule = [this](std::uint32_t id, bool reschedule, const std::string& suffix) {
        // Ids 0, 1 and 2 fall due after 24, 48 and 72 hours, and the last one, 3, after 96. The
        // hours also choose the text: "reminder_24h_title", or "reminder_96h_title_02" for a
        // variant of the last.
        const int hours = static_cast<int>(id + 1) * HoursApart;
        ScheduleNotification(
            reschedule, ReminderNotificationChannel, id, hours * SecondsPerHour,
            {fmt::format("reminder_{:02}h_title{}", hours, suffix),
             fmt::format("reminder_{:02}h_body{}", hours, suffix), "reminder_small", "reminder_large"});
    };
    // The flag is saved only when the device allows notices, so a player who allows them later
    // still gets the first reminders at the next call.
    if (GetGameNotificationsManager().IsEnabled() && !HasScheduledReminderNotifications()) {
        for (std::uint32_t id = 0; id < LastReminder; ++id) schedule(id, true, "");
        GetSaveGameManager()->SetBoolean(ScheduledRemindersKey, true);
    }
    // Unlike the others, this one is scheduled at every call, with the same id and 96 hours
    // counted from now, and its text is drawn at random from the variants.
    schedule(LastReminder, false,
             fmt::format("_{:02}", Engine::Service<Base::Random>().Range(0, LastReminderVariants)));
}

}  // namespace Template
