#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "base/ordered_map.h"
#include "framework/data/balance/achievement_enums.h"
#include "framework/data/balance/idle_area_rows.h"
#include "framework/runtime/managers/manager.h"

namespace Quorbit {
class SaveGameManager;
}

namespace Template {
class IdleTemplateGameManager;
}

namespace Game {

/// Keeps up to three goals from the sheet's achievement rows active, no two with the same presenter, and pays a goal's
/// reward when it is claimed. Goals that count something compare a lifetime counter with its value at activation.
class AchievementManager : public Quorbit::Manager {
public:
    using CharacterID = AchievementCharacterID;
    using Condition = AchievementCondition;
    using AchievementAction = Game::AchievementAction;
    using AchievementValueType = Game::AchievementValueType;
    using Achievement = Template::MetaDataStorageIdleAchievement;

    static constexpr int maximumActiveAchievements = 3;
    static constexpr std::string_view rewardedAchievementKey = "RewardedAchievementsDictionary";
    static constexpr std::string_view DeltaKey = "achievement_delta_";

    /// Nothing happens before this.
    void Initialise(Engine::Handle<Template::IdleTemplateGameManager> manager);

    /// Pays and retires a goal. The caller has checked that it is complete.
    void HandleAchievementClaimed(Engine::Handle<Achievement> achievement);
    bool CheckAchievementComplete(const Achievement& achievement) const;
    /// The progress of a goal that counts something.
    int GetDeltaCurrentValue(const Achievement& achievement) const;
    bool HasAchievementBeenRewarded(const std::string& achievementID) const;
    void ResetRewardedAchievements();

    // The lifetime counters, each saved as it changes.
    int GetTotalEarnedCurrency() const { return totalEarnedCurrency; }
    void SetTotalEarnedCurrency(int value);
    void AddToTotalEarnedCurrency(int value);
    int GetTotalAdsWatched() const { return totalAdsWatched; }
    void SetTotalAdsWatched(int value);
    void AddToTotalAdsWatched(int value);
    int GetTotalProsSentToTrain() const { return totalProsSentToTrain; }
    int GetTotalProsLevelledUp() const { return totalProsLevelledUp; }
    int GetTotalProsSentToEvent() const { return totalProsSentToEvent; }
    int GetTotalProsRecruited() const { return totalProsRecruited; }
    int GetTotalTimesVisitedHut() const { return totalTimesVisitedHut; }
    int GetTotalTournamentsHeld() const { return totalTournamentsHeld; }
    void IncrementHutVisits();
    void IncrementTournamentsHeld();
    void IncrementProsSentToTrain();
    void IncrementProsSentToEvent();
    void IncrementProsLevelledUp();
    void IncrementProsRecruited();

    void ClearDeltaAchievement(const Achievement& achievement);
    int GetStartDeltaValue(const Achievement& achievement) const;

    /// In the order in which they became active.
    const std::vector<Engine::Handle<Achievement>>& GetActiveAchievementList() const { return activeAchievementList; }

    /// With the claimed goal's id.
    Base::Event<const std::string&> achievementClaimed;
    Base::Event<Engine::Handle<Achievement>> achievementActivated;

private:
    using CounterField = int AchievementManager::*;

    struct Counter {
        CounterField value;
        std::string_view key;
        /// The goals that count it.
        std::optional<AchievementAction> action;
    };
    static const std::array<Counter, 8> counters;

    Quorbit::SaveGameManager& GetSaveGame() const;
    /// None for an action that counts nothing.
    static const Counter* FindCounter(AchievementAction action);
    void StoreCounter(CounterField counter, int value);
    void Increment(CounterField counter) { StoreCounter(counter, Base::SaturatingAdd(this->*counter, 1)); }

    void HandleCurrencyHasChanged(double previousCurrency, double newCurrency);
    void HandleAreaHasUnlocked(const std::string& areaId);
    void HandleAreaUpgradeHasChangedLevel(const std::string& upgradeId, Template::AreaId area, int level);
    void CheckActiveAchievements();
    void ActivateAchievement(Engine::Handle<Achievement> achievement);
    void DeactivateAchievement(const Achievement& achievement);
    bool IsActive(const Achievement& achievement) const;
    void SaveRewardedAchievements();
    void BadgeAchievementButton() const;

    std::vector<Engine::Handle<Achievement>> activeAchievementList;
    std::vector<CharacterID> currentCharacters;
    Engine::Handle<Template::IdleTemplateGameManager> idleGameManager;
    Base::OrderedMap<std::string, bool> rewardedAchievements;

    int totalEarnedCurrency = 0;
    int totalAdsWatched = 0;
    int totalProsSentToTrain = 0;
    int totalProsLevelledUp = 0;
    int totalProsSentToEvent = 0;
    int totalProsRecruited = 0;
    int totalTimesVisitedHut = 0;
    int totalTournamentsHeld = 0;
};

}  // namespace Game
