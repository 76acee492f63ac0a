/*
 * Picks at most one question for the player at a time and records in the save when it was shown. A
 * rise in currency reaches OnCurrencyChangedReview, which calls ShowDialog; that tries the survey,
 * the special event, Discord and the review in that order and stops at the first one that is due.
 * Dialogs open through the idle presenter, and ShowDialog and its helpers mark a prompt as seen
 * only when the presenter reports success. No state is held in fields here: the getters read the
 * save each time, so a debug switch that writes it also changes later decisions.
 */
#include "template/economy/idle_prompts.h"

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

// These strings name values in players' saves. Renaming one loses the stored value, so a Discord
// invitation already seen, for example, could be offered again.
constexpr std::string_view ReviewLastSeenDayKey = "IdleGameManager_ReviewLastSeenDay";
constexpr std::string_view SurveyLastSeenDayKey = "IdleGameManager_SurveyLastSeenDay";
constexpr std::string_view SpecialEventLastSeenDayKey = "IdleGameManager_SpecialEventLastSeenDay";
constexpr std::string_view SurveySeenCountKey = "IdleGameManager_SurveySeenCount";
constexpr std::string_view SeenJoinDiscordKey = "IdleGameManager_SeenJoinDiscord";
constexpr std::string_view HasBeenOfflineKey = "IdleGameManager_HasBeenOffline";
constexpr std::string_view SurveyRewardValidKey = "IdleGameManager_SurveyRewardValidKey";

/// A balance must reach this before the player is asked anything.
constexpr double ReviewThreshold = 10000;
// Compared with the days played by a strict less-than, so 2 is too early and 3 is the first day
// that qualifies.
constexpr int SurveyFirstDay = 3;
constexpr int SurveyMaximumSeenCount = 2;

}  // namespace

// The cast is unchecked. It holds because the protected constructor leaves creation to a derived
// class, and that class must be IdleTemplateGameManager.
IdleTemplateGameManager& IdlePrompts::Owner() {
    return static_cast<IdleTemplateGameManager&>(*this);
}

const IdleTemplateGameManager& IdlePrompts::Owner() const {
    return static_cast<const IdleTemplateGameManager&>(*this);
}

// Saved state

int IdlePrompts::GetReviewLastSeenDay() const {
    // With nothing saved, the first launch day stands in for the last seen day. If that is day
    // 100, the review counts as seen on day 100 and is first due on day 101. The survey and the
    // special event use the same default.
    return Owner().GetSaveGameManager()->GetInt(ReviewLastSeenDayKey, Owner().GetFirstLaunchDay());
}

void IdlePrompts::SetReviewLastSeenDay(int value) {
    Owner().GetSaveGameManager()->SetInt(ReviewLastSeenDayKey, value);
}

int IdlePrompts::GetSurveyLastSeenDay() const {
    return Owner().GetSaveGameManager()->GetInt(SurveyLastSeenDayKey, Owner().GetFirstLaunchDay());
}

void IdlePrompts::SetSurveyLastSeenDay(int value) {
    Owner().GetSaveGameManager()->SetInt(SurveyLastSeenDayKey, value);
}

int IdlePrompts::GetSpecialEventLastSeenDay() const {
    return Owner().GetSaveGameManager()->GetInt(SpecialEventLastSeenDayKey, Owner().GetFirstLaunchDay());
}

void IdlePrompts::SetSpecialEventLastSeenDay(int value) {
    Owner().GetSaveGameManager()->SetInt(SpecialEventLastSeenDayKey, value);
}

int IdlePrompts::GetSurveySeenCount() const {
    return Owner().GetSaveGameManager()->GetInt(SurveySeenCountKey);
}

void IdlePrompts::SetSurveySeenCount(int value) {
    Owner().GetSaveGameManager()->SetInt(SurveySeenCountKey, value);
}

bool IdlePrompts::GetSeenJoinDiscord() const {
    return Owner().GetSaveGameManager()->GetBoolean(SeenJoinDiscordKey);
}

void IdlePrompts::SetSeenJoinDiscord(bool value) {
    Owner().GetSaveGameManager()->SetBoolean(SeenJoinDiscordKey, value);
}

bool IdlePrompts::GetHasBeenOffline() const {
    return Owner().GetSaveGameManager()->GetBoolean(HasBeenOfflineKey);
}

void IdlePrompts::SetHasBeenOffline(bool value) {
    Owner().GetSaveGameManager()->SetBoolean(HasBeenOfflineKey, value);
}

bool IdlePrompts::GetSurveyRewardGiven() const {
    return Owner().GetSaveGameManager()->GetBoolean(SurveyRewardValidKey);
}

void IdlePrompts::SetSurveyRewardGiven(bool value) {
    Owner().GetSaveGameManager()->SetBoolean(SurveyRewardValidKey, value);
}

// Also true on the first launch day before any review was shown, because of the getter's default.
bool IdlePrompts::IsReviewSeenToday() const {
    return GetReviewLastSeenDay() == Owner().GetToday();
}

bool IdlePrompts::IsSurveySeenToday() const {
    return GetSurveyLastSeenDay() == Owner().GetToday();
}

bool IdlePrompts::IsSpecialEventSeenToday() const {
    return GetSpecialEventLastSeenDay() == Owner().GetToday();
}

// Deciding what to ask

void IdlePrompts::OnCurrencyChangedReview(double previous, double current) {
    if (current <= previous || current < ReviewThreshold) return;
    // Both balances are rounded to thousands first, so the step falls halfway between them: 10400
    // to 10600 goes from 10 to 11 and asks, while 10900 to 11100 stays at 11 and does not.
    const bool passedThousand = Base::Round(current / 1000) * 1000 - Base::Round(previous / 1000) * 1000 >= 1000;
    // Catches a new digit that the rounding misses: 9990 and 10010 both round to 10 thousands, but
    // the text grows from four characters to five.
    const bool gainedDigit = Base::FormatNumber(previous, "0").size() < Base::FormatNumber(current, "0").size();
    if (passedThousand || gainedDigit) ShowDialog();
}

void IdlePrompts::ShowDialog() {
    // A prompt that is due ends the turn even if its dialog could not open, so the later ones wait
    // for another call.
    if (ShowSurveyDialog() || ShowSpecialEventDialog()) return;

    const int today = Owner().GetToday();
    if (!GetSeenJoinDiscord() && GetHasBeenOffline() && !Owner().GetRuntimeConfiguration()->discordUrl.empty()) {
        // The flag is set only after a successful opening, so a failed one is tried again. The
        // review is skipped in both cases.
        if (Owner().GetIdlePresenter().ShowJoinDiscord()) SetSeenJoinDiscord(true);
        return;
    }
    if (GetReviewLastSeenDay() != today && Owner().GetIdlePresenter().ShowReview()) SetReviewLastSeenDay(today);
}

bool IdlePrompts::ShowSurveyDialog() {
    const int today = Owner().GetToday();
    const int daysPlayed = Owner().GetDaysPlayed();
    if (!Owner().SupportsSurvey() || GetSurveyLastSeenDay() == today || GetSurveyRewardGiven() ||
        daysPlayed < SurveyFirstDay || GetSurveySeenCount() > SurveyMaximumSeenCount)
        return false;

    // Day and count change only when the dialog opened. Otherwise the survey stays due and the
    // next ShowDialog tries it again.
    if (Owner().GetIdlePresenter().ShowSurveyDialog()) {
        Owner().GetAnalyticsManager()->LogDesignEvent(daysPlayed, {"Survey", "Offer"});
        SetSurveyLastSeenDay(today);
        SetSurveySeenCount(GetSurveySeenCount() + 1);
    }
    return true;
}

bool IdlePrompts::ShowSpecialEventDialog() {
    const int today = Owner().GetToday();
    if (!Owner().SupportsSpecialEventDialog() || GetSpecialEventLastSeenDay() == today ||
        !Owner().SaleSpecialEventActive())
        return false;
    // The day is saved only on success, yet true is returned either way, which holds back Discord
    // and the review.
    if (Owner().GetIdlePresenter().ShowSpecialEventDialog()) SetSpecialEventLastSeenDay(today);
    return true;
}

// The store's rating prompt

void IdlePrompts::InitialiseRateApp() {
    auto& prompt = Engine::Service<Platform::IRatePrompt>();
    const auto localise = [this](std::string_view key) {
        return Base::Trim(Quorbit::LocalisationHelper::LocaliseKey(*Owner().GetDataManager(), key));
    };
    Platform::RatePromptSettings settings;
    settings.storeUrl = prompt.GetStoreUrl(Engine::Service<Engine::Application>().GetIdentifier());
    settings.title = localise("idle_rate_title");
    settings.message = localise("idle_rate_message");
    settings.rateButton = localise("idle_rate_ok");
    settings.postponeButton = localise("idle_rate_postpone");
    // The reject button is optional: an empty text, or one that is only spaces and so trimmed to
    // empty, leaves the setting at its default.
    if (std::string reject = localise("idle_rate_reject"); !reject.empty()) settings.rejectButton = std::move(reject);
    settings.requiresInternet = true;
    prompt.Configure(settings);
}

// Debug switches

void IdlePrompts::SetDebugForceDiscordDialog(bool) {
    // Meets the two saved conditions of the Discord branch. ShowDialog still puts a due survey or
    // special event first and still needs a Discord address in the configuration.
    SetSeenJoinDiscord(false);
    SetHasBeenOffline(true);
    ShowDialog();
}

void IdlePrompts::SetDebugForceReviewDialog(bool) {
    // Marking Discord as seen stops its branch from returning before the review is reached. This
    // stays in the save afterwards.
    SetSeenJoinDiscord(true);
    SetReviewLastSeenDay(0);
    ShowDialog();
}

void IdlePrompts::SetDebugForceCampaignDialog(bool) {
    Owner().GetIdlePresenter().ShowCampaign();
}

void IdlePrompts::SetDebugForceOfflineRewardsDialog(bool) {
    Owner().GetIdlePresenter().DebugForceOfflineRewardsDialog();
}

void IdlePrompts::SetDebugShowSurveyDialog(bool) {
    // Goes straight to the presenter, past the checks in ShowSurveyDialog, so no day, count or
    // analytics event is recorded.
    Owner().GetIdlePresenter().ShowSurveyDialog();
}

void IdlePrompts::SetDebugShowSpecialEventDialog(bool) {
    Owner().GetIdlePresenter().ShowSpecialEventDialog();
}

}  // namespace Template
