/*
 * Collects notification channels, starts the platform's notification service with them, and
 * schedules or cancels notices through it. Channels gather in notificationChannelList until
 * InitialiseNotificationManager hands them over and closes the list. The ScheduleNotification
 * overloads feed one another: a text id becomes a number, a delay becomes a local time, and the
 * last one localises the texts and calls the service. The player's choice and the number of
 * requests already shown are kept in the save game.
 */
#include <limits>

#include "base/date_time.h"
#include "base/text.h"
#include "engine/core/machine/clock.h"
#include "framework/data/localisation/localisation_helper.h"
#include "framework/data/localisation/template_data_manager.h"
#include "framework/data/save/save_game_manager.h"
#include "template/game_managers/base_template_game_manager.h"

namespace Template {
namespace {

// These are keys in the save game, so changing one would lose the choice or the counts that
// players already have.
constexpr std::string_view NotificationsEnabledKey = "BaseTemplateGameManager_NotificationsEnabled";
constexpr std::string_view RequestCountKey = "BaseTemplateGameManager_EnableNotificationsRequestCount";

}  // namespace

Platform::ILocalNotifications& BaseTemplateGameManager::GetGameNotificationsManager() {
    return Engine::Service<Platform::ILocalNotifications>();
}

std::string BaseTemplateGameManager::LocaliseNotificationText(std::string_view key) const {
    return Quorbit::LocalisationHelper::LocaliseKey(*GetDataManager(), "notifications", key);
}

void BaseTemplateGameManager::RegisterNotificationChannel(Platform::NotificationChannel channel) {
    // The list is missing both before OnInitialise and after the service has started, so one test
    // covers both ends.
    if (!notificationChannelList) {
        throw Base::InvalidOperationError(
            "RegisterNotificationChannel must be called after this manager is initialised and before the notification "
            "manager is initialised");
    }
    notificationChannelList->push_back(std::move(channel));
}

void BaseTemplateGameManager::RegisterNotificationChannel(std::string_view id, std::string_view nameKey,
                                                          std::string_view descriptionKey,
                                                          Platform::NotificationChannel options) {
    // The id, name and description replace whatever the caller put in these fields of options.
    options.id = id;
    options.name = LocaliseNotificationText(nameKey);
    options.description = LocaliseNotificationText(descriptionKey);
    RegisterNotificationChannel(std::move(options));
}

void BaseTemplateGameManager::InitialiseNotificationManager() {
    if (notificationChannelList && !notificationChannelList->empty()) {
        GetGameNotificationsManager().Initialise(*notificationChannelList);
        // Closed before the listeners run, so a listener that tries to register a channel gets the
        // exception.
        notificationChannelList.reset();
        // The saved choice is applied before the listeners run, so what they do already meets the
        // right state.
        if (NotificationsDisabled()) GetGameNotificationsManager().SetEnabled(false);
        notificationManagerInitialised = true;
        NotificationManagerHasInitialised.Raise();
    }
    // Cleared even when nothing was started, so a listener is called once at most.
    NotificationManagerHasInitialised.Clear();
}

void BaseTemplateGameManager::WhenNotificationManagerInitialised(Action action) {
    if (!action) return;
    if (GetGameNotificationsManager().IsInitialised()) return action();
    // An action waits only while the list exists. If the list is gone and the service is not
    // initialised, the action is dropped.
    if (notificationChannelList) NotificationManagerHasInitialised.Add(this, std::move(action));
}

int BaseTemplateGameManager::GetNotificationId(std::string_view channel, std::uint32_t id) {
    constexpr int IdBits = 16;
    // The channel's hash fills the upper half and the id the lower. With the hash 0x1234ABCD and
    // id 5 this is 0xABCD0005, and clearing the sign bit below gives 0x2BCD0005. Since the number
    // can be worked out again, CancelNotification needs no record of what was scheduled.
    const std::uint32_t combined = Base::HashText(channel) << IdBits | static_cast<std::uint16_t>(id);
    return static_cast<int>(combined & std::numeric_limits<std::int32_t>::max());
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, std::string_view channel, std::uint32_t id,
                                                   Base::DateTime deliveryTime, const NotificationContent& content) {
    // The texts are localised now, so a notice keeps the language in use when it was scheduled.
    GetGameNotificationsManager().Schedule({.id = GetNotificationId(channel, id),
                                            .deliveryTime = deliveryTime.ToEpochSeconds(),
                                            .title = LocaliseNotificationText(content.titleKey),
                                            .body = LocaliseNotificationText(content.bodyKey),
                                            .group = std::string(channel),
                                            .smallIcon = content.smallIcon,
                                            .largeIcon = content.largeIcon,
                                            .reschedule = reschedule});
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, std::string_view channel, std::uint32_t id,
                                                   double delay, const NotificationContent& content) {
    // The sum is made as a time span, which need not be a valid date, so that TryFromTicks can
    // judge it.
    const Base::TimeSpan due =
        Base::TimeSpan(Engine::Service<Engine::Clock>().GetLocalNow().GetTicks()) + Base::TimeSpan::FromSeconds(delay);
    // A notice that would fall after the calendar's last day can never be delivered, so none is scheduled.
    const auto deliveryTime = Base::DateTime::TryFromTicks(due.GetTicks());
    if (deliveryTime) ScheduleNotification(reschedule, channel, id, *deliveryTime, content);
}

void BaseTemplateGameManager::ScheduleNotification(bool reschedule, std::string_view channel, std::string_view id,
                                                   double delay, const NotificationContent& content) {
    // To cancel such a notice, pass the same Base::HashText(id) to CancelNotification.
    ScheduleNotification(reschedule, channel, Base::HashText(id), delay, content);
}

void BaseTemplateGameManager::CancelNotification(std::string_view channel, std::uint32_t id) {
    GetGameNotificationsManager().Cancel(GetNotificationId(channel, id));
}

bool BaseTemplateGameManager::GetNotificationsEnabled() const {
    // A player who has never chosen counts as willing; the device can still say no.
    return GetSaveGameManager()->GetBoolean(NotificationsEnabledKey, true) && GetGameNotificationsManager().IsEnabled();
}

void BaseTemplateGameManager::SetNotificationsEnabled(bool enabled) {
    GetGameNotificationsManager().SetEnabled(enabled);
    GetSaveGameManager()->SetBoolean(NotificationsEnabledKey, enabled);
}

bool BaseTemplateGameManager::NotificationsDisabled() const {
    // Reads the player's choice alone. When only the device blocks notices, this and
    // GetNotificationsEnabled are both false.
    return !GetSaveGameManager()->GetBoolean(NotificationsEnabledKey, true);
}

void BaseTemplateGameManager::RequestEnableNotifications(const std::string& title, const std::string& body,
                                                         const std::string& button) {
    if (GetNotificationsEnabled()) return;
    auto counts = GetSaveGameManager()->GetDictionary<int>(RequestCountKey);
    int& count = counts.GetOrAdd(title);
    // Counts of 0, 1 and 2 let the request through; at 3 the title is not shown again.
    if (count >= MaximumEnableNotificationsRequestCount) return;
    ShowEnableNotificationsRequest(title, body, button);
    // Changes the entry inside counts, which has to be written back below to last beyond this
    // call.
    ++count;
    GetSaveGameManager()->SetDictionary<int>(RequestCountKey, std::move(counts));
}

}  // namespace Template
