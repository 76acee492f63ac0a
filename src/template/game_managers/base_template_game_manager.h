#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/managers/manager.h"
#include "platform/sdk/local_notifications.h"
#include "services/monetisation/adverts/advert_served.h"
#include "template/fwd.h"
#include "template/game_managers/game_manager_enums.h"

namespace Template {

/// The root of the game managers: shortcuts to the initialiser's managers, the rules for which adverts may appear,
/// local notifications, and timers that outlast the process.
class BaseTemplateGameManager : public Quorbit::Manager {
public:
    using AdvertServedReason = Template::AdvertServedReason;
    using AdvertServedStatus = Template::AdvertServedStatus;
    using AdvertUnavailableReason = Template::AdvertUnavailableReason;
    using GdprMode = Template::GdprMode;
    using DebugMenuMode = Template::DebugMenuMode;
    /// Any callback of a game manager may be empty.
    using Action = std::function<void()>;

    /// What a notification shows. The keys are those of the "notifications" sheet, without their prefix.
    struct NotificationContent {
        std::string titleKey;
        std::string bodyKey;
        std::string smallIcon;
        std::string largeIcon;
    };

    static constexpr int MaximumEnableNotificationsRequestCount = 3;

    // The initialiser's

    Engine::Handle<BaseTemplateInitialiser> GetTemplateInitialiser() const;
    Engine::Handle<RuntimeConfiguration> GetRuntimeConfiguration() const;
    Engine::Handle<TemplateConfiguration> GetTemplateConfiguration() const;
    Engine::Handle<TemplateDataManager> GetDataManager() const;
    Engine::Handle<Quorbit::SaveGameManager> GetSaveGameManager() const;
    Engine::Handle<TemplateSaveGameManager> GetTemplateSaveGameManager() const;
    Engine::Handle<BaseTemplateExperimentManager> GetExperimentManager() const;
    Engine::Handle<Game::GameExperimentManager> GetGameExperimentManager() const;
    Engine::Handle<Quorbit::Social::SocialManager> GetSocialManager() const;
    Engine::Handle<Quorbit::Ui::UiSoundManager> GetUiSoundManager() const;
    Engine::Handle<TemplatePiggyBankManager> GetPiggyBankManager() const;
    Engine::Handle<TemplateIapManager> GetIapManager() const;
    Engine::Handle<TemplateAdvertManager> GetAdvertManager() const;
    Engine::Handle<TemplateAnalyticsManager> GetAnalyticsManager() const;
    virtual Engine::Handle<TemplateUiManager> GetUiManager() const = 0;

    std::string GetPlayerId() const;
    double GetLocalDayEpochSeconds() const;
    bool IsHalted() const;
    bool IsIapInitialised() const;
    bool SupportsPiggyBank() const;
    virtual std::string GetDebugInfoText() const;
    virtual void RestartTemplate();

    // Advert rules

    virtual bool AdvertsSupported() const;
    virtual bool IsNoAdsMode() const;
    virtual bool IsCustomiseAllMode() const { return false; }
    virtual bool IsNoInterstitialsMode() const;
    virtual bool IsNoBannersMode() const;
    virtual bool IsGdprApplicable() const;
    virtual bool IsCcpaApplicable() const;
    bool AdvertsDisabled() const;
    bool BannersEnabled() const;
    bool InterstitialsEnabled() const;
    bool RewardedVideosEnabled() const;
    bool InitialiseAdvertManager(Action onComplete, Action onFailed);

    // Local notifications

    /// Only between OnInitialise and InitialiseNotificationManager; otherwise throws InvalidOperationError.
    void RegisterNotificationChannel(Platform::NotificationChannel channel);
    /// Names the channel in the player's language. `options` gives its style; by default a quiet, public pop-up.
    void RegisterNotificationChannel(std::string_view id, std::string_view nameKey, std::string_view descriptionKey,
                                     Platform::NotificationChannel options = {});
    /// Does not happen without a channel.
    void InitialiseNotificationManager();
    bool IsNotificationManagerInitialised() const { return notificationManagerInitialised; }
    void WhenNotificationManagerInitialised(Action action);

    /// The same on every launch, and never negative. Only the low 16 bits of `id` count.
    static int GetNotificationId(std::string_view channel, std::uint32_t id);
    /// At a local time.
    void ScheduleNotification(bool reschedule, std::string_view channel, std::uint32_t id, Base::DateTime deliveryTime,
                              const NotificationContent& content);
    /// In `delay` seconds.
    void ScheduleNotification(bool reschedule, std::string_view channel, std::uint32_t id, double delay,
                              const NotificationContent& content);
    void ScheduleNotification(bool reschedule, std::string_view channel, std::string_view id, double delay,
                              const NotificationContent& content);
    void CancelNotification(std::string_view channel, std::uint32_t id);

    /// Whether both the player and the device allow them.
    virtual bool GetNotificationsEnabled() const;
    virtual void SetNotificationsEnabled(bool enabled);
    /// Whether the player has switched them off.
    virtual bool NotificationsDisabled() const;
    /// Asks a player whose notifications are off, a limited number of times for each title.
    void RequestEnableNotifications(const std::string& title, const std::string& body, const std::string& button);

    Base::Event<> NotificationManagerHasInitialised;

    // Timers. They follow the time since the device booted, and the wall clock once it has been restarted.

    /// Throws InvalidOperationError when it is running.
    void StartTimer(const std::string& key);
    /// Moves its start on.
    void AddSecondsToTimer(const std::string& key, double seconds);
    bool HasTimer(const std::string& key) const;
    void ClearTimer(const std::string& key);
    double GetRemainingTime(const std::string& key, double duration) const;

protected:
    void OnInitialise() override;

    virtual void ShowEnableNotificationsRequest([[maybe_unused]] const std::string& title,
                                                [[maybe_unused]] const std::string& body,
                                                [[maybe_unused]] const std::string& button) {}
    static Platform::ILocalNotifications& GetGameNotificationsManager();
    bool SegmentMatches(const WildcardVariable& pattern) const;

private:
    std::string LocaliseNotificationText(std::string_view key) const;

    mutable Engine::Handle<TemplateConfiguration> cachedTemplateConfiguration;
    /// Exists while channels may be registered.
    std::optional<std::vector<Platform::NotificationChannel>> notificationChannelList;
    bool notificationManagerInitialised = false;
};

}  // namespace Template
