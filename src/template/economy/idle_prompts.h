#pragma once

#include <memory>

#include "base/event.h"
#include "template/economy/deferred_change.h"

namespace Template {

class IdleTemplateGameManager;

/// The idle manager's questions to the player: the survey, the special event, Discord and a store review, each at
/// most once a day, with the days they were last shown kept in the save. The manager derives from it.
class IdlePrompts {
public:
    /// Asks for at most one of the survey, the special event, Discord and a review.
    void ShowDialog();
    /// True when the survey was due, whether or not its dialog could open.
    bool ShowSurveyDialog();
    bool ShowSpecialEventDialog();

    int GetReviewLastSeenDay() const;
    void SetReviewLastSeenDay(int value);
    int GetSurveyLastSeenDay() const;
    void SetSurveyLastSeenDay(int value);
    int GetSpecialEventLastSeenDay() const;
    void SetSpecialEventLastSeenDay(int value);
    bool IsReviewSeenToday() const;
    bool IsSurveySeenToday() const;
    bool IsSpecialEventSeenToday() const;
    int GetSurveySeenCount() const;
    void SetSurveySeenCount(int value);
    bool GetSeenJoinDiscord() const;
    void SetSeenJoinDiscord(bool value);
    bool GetHasBeenOffline() const;
    void SetHasBeenOffline(bool value);
    bool GetSurveyRewardGiven() const;
    void SetSurveyRewardGiven(bool value);
    /// Raised with the survey's reward once the survey has been completed.
    Base::Event<std::shared_ptr<DeferredHardCurrencyChange>> SurveyRewardHasCompleted;

    // The value given to these is not used.
    void SetDebugForceDiscordDialog(bool);
    void SetDebugForceReviewDialog(bool);
    void SetDebugForceCampaignDialog(bool);
    void SetDebugForceOfflineRewardsDialog(bool);
    void SetDebugShowSurveyDialog(bool);
    void SetDebugShowSpecialEventDialog(bool);

protected:
    IdlePrompts() = default;
    ~IdlePrompts() = default;

    /// Hands the store's rating prompt its texts.
    void InitialiseRateApp();
    /// Asks when a balance passes a thousand or gains a digit, once it is large enough.
    void OnCurrencyChangedReview(double previous, double current);

private:
    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;
};

}  // namespace Template
