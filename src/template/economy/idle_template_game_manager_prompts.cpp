/*
 * Decides whether a rise in currency leads to a question for the player, and remembers in the save
 * game what has been asked. Balance changes enter at OnCurrencyChangedReview, which passes the
 * notable ones on to ShowDialog. There the survey, the special event, Discord and the review are
 * considered in that order, and the first that qualifies takes the turn. The day or flag is stored
 * only when the presenter reports that the dialog was shown, so one it declined can come up again
 * on a later gain.
 */
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "engine/core/machine/application.h"
#include "framework/data/configuration/runtime_configuration.h"
#include "framework/data/localisation/localisation_helper.h"
#include "framework/data/localisation/template_data_manager.h"
#include "framework/data/save/save_game_manager.h"
#include "platform/sdk/rate_prompt.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "template/economy/idle_template_game_manager.h"

namespace Template {
namespace {

constexpr std::string_view ReviewLastSeenDayKey = "IdleGameManager_ReviewLastSeenDay";
constexpr std::string_view SurveyLastSeenDayKey = "IdleGameManager_SurveyLastSeenDay";
constexpr std::string_view SpecialEventLastSeenDayKey = "IdleGameManager_SpecialEventLastSeenDay";
constexpr std::string_view SurveySeenCountKey = "IdleGameManager_SurveySeenCount";
constexpr std::string_view SeenJoinDiscordKey = "IdleGameManager_SeenJoinDiscord";
constexpr std::string_view HasBeenOfflineKey = "IdleGameManager_HasBeenOffline";
constexpr std::string_view SurveyRewardValidKey = "IdleGameManager_SurveyRewardValidKey";

/// A balance must reach this before the player is asked anything.
constexpr double ReviewThreshold = 10000;
constexpr int SurveyFirstDay = 3;
constexpr int SurveyMaximumSeenCount = 2;

}  // namespace

// Saved state

int IdleTemplateGameManager::GetReviewLastSeenDay() const {
    // With nothing saved this gives the first launch day, so a new player is not asked for a
    // review on that day. The survey and special-event getters use the same default.
    return GetSaveGameManager()->GetInt(ReviewLastSeenDayKey, GetFirstLaunchDay());
}

void IdleTemplateGameManager::SetReviewLastSeenDay(int value) {
    GetSaveGameManager()->SetInt(ReviewLastSeenDayKey, value);
}

int IdleTemplateGameManager::GetSurveyLastSeenDay() const {
    return GetSaveGameManager()->GetInt(SurveyLastSeenDayKey, GetFirstLaunchDay());
}

void IdleTemplateGameManager::SetSurveyLastSeenDay(int value) {
    GetSaveGameManager()->SetInt(SurveyLastSeenDayKey, value);
}

int IdleTemplateGameManager::GetSpecialEventLastSeenDay() const {
    return GetSaveGameManager()->GetInt(SpecialEventLastSeenDayKey, GetFirstLaunchDay());
}

void IdleTemplateGameManager::SetSpecialEventLastSeenDay(int value) {
    GetSaveGameManager()->SetInt(SpecialEventLastSeenDayKey, value);
}

int IdleTemplateGameManager::GetSurveySeenCount() const {
    return GetSaveGameManager()->GetInt(SurveySeenCountKey);
}

void IdleTemplateGameManager::SetSurveySeenCount(int value) {
    GetSaveGameManager()->SetInt(SurveySeenCountKey, value);
}

bool IdleTemplateGameManager::GetSeenJoinDiscord() const {
    return GetSaveGameManager()->GetBoolean(SeenJoinDiscordKey);
}

void IdleTemplateGameManager::SetSeenJoinDiscord(bool value) {
    GetSaveGameManager()->SetBoolean(SeenJoinDiscordKey, value);
}

bool IdleTemplateGameManager::GetHasBeenOffline() const {
    return GetSaveGameManager()->GetBoolean(HasBeenOfflineKey);
}

void IdleTemplateGameManager::SetHasBeenOffline(bool value) {
    GetSaveGameManager()->SetBoolean(HasBeenOfflineKey, value);
}

bool IdleTemplateGameManager::GetSurveyRewardGiven() const {
    return GetSaveGameManager()->GetBoolean(SurveyRewardValidKey);
}

void IdleTemplateGameManager::SetSurveyRewardGiven(bool value) {
    GetSaveGameManager()->SetBoolean(SurveyRewardValidKey, value);
}

// Deciding what to ask

void IdleTemplateGameManager::OnCurrencyChangedReview(double previous, double current) {
    if (current <= previous || current < ReviewThreshold) return;
    // Both balances are rounded before they are compared: 10400 to 10600 goes from 10 to 11
    // thousand and asks, while 10600 to 11400 stays at 11 and does not.
    const bool passedThousand = Base::Round(current / 1000) * 1000 - Base::Round(previous / 1000) * 1000 >= 1000;
    // This catches what the rounding misses: 9999 to 10000 rounds to 10 thousand on both sides,
    // but grows from four digits to five.
    const bool gainedDigit = Base::FormatNumber(previous, "0").size() < Base::FormatNumber(current, "0").size();
    if (passedThousand || gainedDigit) ShowDialog();
}

void IdleTemplateGameManager::ShowDialog() {
    // Both return true once their conditions hold, even if the presenter showed nothing, so no
    // other question is tried in this call.
    if (ShowSurveyDialog() || ShowSpecialEventDialog()) return;

    const int today = GetToday();
    // Discord waits until AwardOfflineEarnings has recorded a real absence. Once due, it ends the
    // turn whether or not it was shown, so the review must wait for another call.
    if (!GetSeenJoinDiscord() && GetHasBeenOffline() && !GetRuntimeConfiguration()->discordUrl.empty()) {
        if (presenter->ShowJoinDiscord()) SetSeenJoinDiscord(true);
        return;
    }
    if (GetReviewLastSeenDay() != today && presenter->ShowReview()) SetReviewLastSeenDay(today);
}

bool IdleTemplateGameManager::ShowSurveyDialog() {
    const int today = GetToday();
    const int daysPlayed = today - GetFirstLaunchDay();
    // Three days must have gone by: a first launch on day 100 makes day 103 the earliest. A reward
    // already given also stops the survey.
    if (!SupportsSurvey() || GetSurveyLastSeenDay() == today || GetSurveyRewardGiven() || daysPlayed < SurveyFirstDay ||
        GetSurveySeenCount() > SurveyMaximumSeenCount)
        return false;

    if (presenter->ShowSurveyDialog()) {
        GetAnalyticsManager()->LogDesignEvent(daysPlayed, {"Survey", "Offer"});
        SetSurveyLastSeenDay(today);
        SetSurveySeenCount(GetSurveySeenCount() + 1);
    }
    return true;
}

bool IdleTemplateGameManager::ShowSpecialEventDialog() {
    const int today = GetToday();
    // The sale's code is optional, so an empty result here means that no sale is running and the
    // turn passes on to Discord or the review.
    if (!SupportsSpecialEventDialog() || GetSpecialEventLastSeenDay() == today || !SaleSpecialEventActive())
        return false;
    if (presenter->ShowSpecialEventDialog()) SetSpecialEventLastSeenDay(today);
    return true;
}

// The store's rating prompt

void IdleTemplateGameManager::InitialiseRateApp() {
    auto& prompt = Engine::Service<Platform::IRatePrompt>();
    const auto localise = [this](std::string_view key) {
        return Base::Trim(Quorbit::LocalisationHelper::LocaliseKey(*GetDataManager(), key));
    };
    Platform::RatePromptSettings settings;
    settings.storeUrl = prompt.GetStoreUrl(Engine::Service<Engine::Application>().GetIdentifier());
    settings.title = localise("idle_rate_title");
    settings.message = localise("idle_rate_message");
    settings.rateButton = localise("idle_rate_ok");
    settings.postponeButton = localise("idle_rate_postpone");
    // Trimming turns a blank translation into an empty string, and the setting is then left alone
    // rather than given a button with no caption.
    if (std::string reject = localise("idle_rate_reject"); !reject.empty()) settings.rejectButton = std::move(reject);
    settings.requiresInternet = true;
    prompt.Configure(settings);
}

// Debug switches

void IdleTemplateGameManager::SetDebugForceDiscordDialog(bool) {
    // The argument is ignored, and the flags changed here stay in the save. ShowDialog still
    // considers the survey and the special event first and needs a configured Discord address, so
    // another dialog may come up instead.
    SetSeenJoinDiscord(false);
    SetHasBeenOffline(true);
    ShowDialog();
}

void IdleTemplateGameManager::SetDebugForceReviewDialog(bool) {
    // Marking Discord as seen stops it from taking the turn, and day 0 differs from today, so the
    // review counts as due.
    SetSeenJoinDiscord(true);
    SetReviewLastSeenDay(0);
    ShowDialog();
}

void IdleTemplateGameManager::SetDebugForceCampaignDialog(bool) {
    presenter->ShowCampaign();
}

void IdleTemplateGameManager::SetDebugForceOfflineRewardsDialog(bool) {
    presenter->DebugForceOfflineRewardsDialog();
}

void IdleTemplateGameManager::SetDebugShowSurveyDialog(bool) {
    // This goes straight to the presenter, so no conditions are checked and neither the day nor
    // the count is stored.
    presenter->ShowSurveyDialog();
}

void IdleTemplateGameManager::SetDebugShowSpecialEventDialog(bool) {
    presenter->ShowSpecialEventDialog();
}

}  // namespace Template
