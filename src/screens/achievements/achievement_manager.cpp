/*
 * Keeps a limited set of active achievements, measures their progress and pays their rewards.
 * Initialise loads the rewarded ids and the counters from the save game, subscribes to the game's
 * events and fills the active set. Events and the Increment and Add methods move the counters,
 * which are saved under their own keys. A claim marks the achievement as rewarded, frees its place
 * and lets CheckActiveAchievements choose the next. The active set itself is not saved but rebuilt
 * from the achievement list and the rewarded ids.
 */
#include "screens/achievements/achievement_manager.h"

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "framework/data/save/save_game_manager.h"
#include "framework/runtime/hierarchy/scene_initialiser.h"
#include "game/world/idle_game_manager.h"

namespace Game {
// Ties each counter to its save key and to the action that it measures. Changing a key loses the
// totals stored under the old one. Rows without an action are loaded and saved like the others,
// but FindCounter cannot return them.
const std::array<AchievementManager::Counter, 8> AchievementManager::counters{{
    {&AchievementManager::totalEarnedCurrency, "TotalEarnedCurrency", std::nullopt},
    {&AchievementManager::totalAdsWatched, "TotalAdsWatched", std::nullopt},
    {&AchievementManager::totalProsSentToTrain, "TotalProsSentToTrain", AchievementAction::Pro_SendToTrain},
    {&AchievementManager::totalProsSentToEvent, "TotalProsSentToEvent", AchievementAction::Pro_SendToEvent},
    {&AchievementManager::totalProsLevelledUp, "TotalProsLevelledUp", AchievementAction::Pro_LevelUp_Generic},
    {&AchievementManager::totalProsRecruited, "TotalProsRecruited", AchievementAction::Unlock_Pro_Generic},
    {&AchievementManager::totalTimesVisitedHut, "TotalTimesVisitedHut", AchievementAction::Groundskeeper_Visit},
    {&AchievementManager::totalTournamentsHeld, "TotalTournamentsHeld", AchievementAction::HomeTour_Host_Generic},
}};

Quorbit::SaveGameManager& AchievementManager::GetSaveGame() const {
    return *GetInitialiser().Cast<Quorbit::SceneInitialiser>()->GetSaveGameManager();
}

const AchievementManager::Counter* AchievementManager::FindCounter(AchievementAction action) {
    // The action is wrapped in an optional to match the column's type; an empty entry never equals
    // it.
    const auto found = std::ranges::find(counters, std::optional(action), &Counter::action);
    return found == counters.end() ? nullptr : &*found;
}

// Set-up

void AchievementManager::Initialise(Engine::Handle<Template::IdleTemplateGameManager> manager) {
    idleGameManager = manager;
    // The active set and its characters are cleared together, because the two lists must describe
    // the same achievements.
    activeAchievementList.clear();
    currentCharacters.clear();
    rewardedAchievements = GetSaveGame().GetDictionary<bool>(rewardedAchievementKey);
    // The counters are loaded before the handlers are added: a currency change adds to the total
    // and saves it, so it has to start from the stored value.
    for (const Counter& counter : counters) this->*counter.value = GetSaveGame().GetInt(counter.key);

    manager->CurrencyHasChanged.Add(this, &AchievementManager::HandleCurrencyHasChanged);
    manager->AreaHasUnlocked.Add(this, &AchievementManager::HandleAreaHasUnlocked);
    manager->AreaUpgradeHasChangedLevel.Add(this, &AchievementManager::HandleAreaUpgradeHasChangedLevel);

    CheckActiveAchievements();
    BadgeAchievementButton();
}

// Active goals

bool AchievementManager::IsActive(const Achievement& achievement) const {
    // Compares addresses, not ids, so only the very same row counts as active.
    return std::ranges::any_of(activeAchievementList, [&](const auto& active) { return active.Get() == &achievement; });
}

void AchievementManager::CheckActiveAchievements() {
    // Fixed before the loop, as each activation lengthens the list. With a maximum of 3 and 1
    // active, two passes run.
    const int vacancies = maximumActiveAchievements - static_cast<int>(activeAchievementList.size());
    for (int i = 0; i < vacancies; ++i) {
        // Each pass starts again from the top of the list and takes the first row that is
        // unrewarded, inactive and of a character without an active achievement. List order is
        // therefore the order of priority. A pass that finds no such row changes nothing.
        for (const Engine::Handle<Achievement>& row : idleGameManager->GetAchievementList()) {
            if (HasAchievementBeenRewarded(row->id) || IsActive(*row) ||
                std::ranges::find(currentCharacters, row->characterID) != currentCharacters.end())
                continue;
            ActivateAchievement(row);
            break;
        }
    }
}

void AchievementManager::ActivateAchievement(Engine::Handle<Achievement> achievement) {
    activeAchievementList.push_back(achievement);
    currentCharacters.push_back(achievement->characterID);
    if (achievement->achievementValueType == AchievementValueType::Delta) {
        const std::string key = std::string(DeltaKey) + achievement->id;
        const Counter* counter = FindCounter(achievement->achievementAction);
        // Activation is repeated after every Initialise, so an existing start value must stay. If
        // the counter stood at 40 at first and is 43 on the next run, progress is still 3;
        // overwriting the key would put it back to 0.
        if (counter && !GetSaveGame().HasKey(key)) GetSaveGame().SetInt(key, this->*counter->value);
    }
    BadgeAchievementButton();
    // Raised last, so listeners find the achievement already active and its start value stored.
    achievementActivated.Raise(achievement);
}

void AchievementManager::DeactivateAchievement(const Achievement& achievement) {
    std::erase_if(activeAchievementList, [&](const auto& active) { return active.Get() == &achievement; });
    // CheckActiveAchievements admits one achievement per character, so removing one entry frees
    // the character for the next.
    const auto character = std::ranges::find(currentCharacters, achievement.characterID);
    if (character != currentCharacters.end()) currentCharacters.erase(character);
}

// Completion and claims

bool AchievementManager::CheckAchievementComplete(const Achievement& achievement) const {
    // Upgrade and Unlock ask the game for its present state; only Complete depends on the
    // counters.
    switch (achievement.condition) {
        case Condition::Upgrade:
            return idleGameManager->GetHighestLevelOfUpgradeWithGenericId(achievement.areaID, achievement.itemName) >=
                   achievement.value;
        case Condition::Unlock: return idleGameManager->GetAreaUnlocked(achievement.areaID);
        case Condition::Complete: return GetDeltaCurrentValue(achievement) >= achievement.value;
    }
    // Reached for a condition that has no case above, which counts as not complete.
    return false;
}

int AchievementManager::GetDeltaCurrentValue(const Achievement& achievement) const {
    const Counter* counter = FindCounter(achievement.achievementAction);
    // Counts from the stored start: with a start of 40 and a target of 5, the achievement is
    // complete once the counter reaches 45. An action without a counter is treated as a count of
    // 0.
    return Base::SaturatingSubtract(counter ? this->*counter->value : 0, GetStartDeltaValue(achievement));
}

int AchievementManager::GetStartDeltaValue(const Achievement& achievement) const {
    return GetSaveGame().GetInt(std::string(DeltaKey) + achievement.id);
}

// Forgets the stored start, so that a later activation can record a new one from the counter's
// value at that time.
void AchievementManager::ClearDeltaAchievement(const Achievement& achievement) {
    if (achievement.achievementValueType == AchievementValueType::Delta)
        GetSaveGame().DeleteKey(std::string(DeltaKey) + achievement.id);
}

bool AchievementManager::HasAchievementBeenRewarded(const std::string& achievementID) const {
    // The presence of the id decides; the stored bool is not looked at.
    return rewardedAchievements.Contains(achievementID);
}

void AchievementManager::HandleAchievementClaimed(Engine::Handle<Achievement> achievement) {
    // Pays one currency only: soft currency is given just when there is no hard currency reward.
    if (achievement->hcReward > 0)
        idleGameManager->ChangeHardCurrency(achievement->hcReward, {}, {}, Template::CurrencyAwardEffect::Burst);
    else
        idleGameManager->ChangeSoftCurrency(achievement->scReward, {}, {}, Template::CurrencyAwardEffect::Burst);

    // Must come before CheckActiveAchievements below, which would otherwise choose the same
    // achievement again.
    rewardedAchievements.Set(achievement->id, true);
    SaveRewardedAchievements();
    BadgeAchievementButton();

    // Frees the place and the character first, so that the refill can bring in the same
    // character's next achievement.
    DeactivateAchievement(*achievement);
    CheckActiveAchievements();
    BadgeAchievementButton();
    achievementClaimed.Raise(achievement->id);
}

void AchievementManager::ResetRewardedAchievements() {
    rewardedAchievements.Clear();
    SaveRewardedAchievements();
    // Achievements that are already active stay so; the cleared ids only become candidates for
    // vacant places.
    CheckActiveAchievements();
    BadgeAchievementButton();
}

void AchievementManager::SaveRewardedAchievements() {
    GetSaveGame().SetDictionary<bool>(rewardedAchievementKey, rewardedAchievements);
}

void AchievementManager::BadgeAchievementButton() const {
    for (const auto& achievement : activeAchievementList) static_cast<void>(CheckAchievementComplete(*achievement));
}

// The game's events

void AchievementManager::HandleCurrencyHasChanged(double previousCurrency, double newCurrency) {
    // Idle balances pass the 32-bit range in ordinary play, so the total stops at its limits instead of wrapping.
    AddToTotalEarnedCurrency(Base::SaturatingCast<int>(newCurrency - previousCurrency));
    BadgeAchievementButton();
}

void AchievementManager::HandleAreaHasUnlocked(const std::string&) {
    BadgeAchievementButton();
    CheckActiveAchievements();
}

void AchievementManager::HandleAreaUpgradeHasChangedLevel(const std::string&, Template::AreaId, int) {
    BadgeAchievementButton();
}

// Counters

void AchievementManager::StoreCounter(CounterField counter, int value) {
    this->*counter = value;
    // The search result is used without a test for the end, so every counter passed in needs a row
    // in the table.
    GetSaveGame().SetInt(std::ranges::find(counters, counter, &Counter::value)->key, value);
}

void AchievementManager::SetTotalEarnedCurrency(int value) {
    StoreCounter(&AchievementManager::totalEarnedCurrency, value);
}

void AchievementManager::AddToTotalEarnedCurrency(int value) {
    // Stops at the limits of int, where a plain sum would overflow.
    SetTotalEarnedCurrency(Base::SaturatingAdd(totalEarnedCurrency, value));
}

void AchievementManager::SetTotalAdsWatched(int value) {
    StoreCounter(&AchievementManager::totalAdsWatched, value);
}

void AchievementManager::AddToTotalAdsWatched(int value) {
    SetTotalAdsWatched(Base::SaturatingAdd(totalAdsWatched, value));
}

// This and the increments below move the counters that the table ties to an action, and so the
// progress of achievements with the Complete condition.
void AchievementManager::IncrementHutVisits() {
    Increment(&AchievementManager::totalTimesVisitedHut);
}

void AchievementManager::IncrementTournamentsHeld() {
    Increment(&AchievementManager::totalTournamentsHeld);
}

void AchievementManager::IncrementProsSentToTrain() {
    Increment(&AchievementManager::totalProsSentToTrain);
}

void AchievementManager::IncrementProsSentToEvent() {
    Increment(&AchievementManager::totalProsSentToEvent);
}

void AchievementManager::IncrementProsLevelledUp() {
    Increment(&AchievementManager::totalProsLevelledUp);
}

void AchievementManager::IncrementProsRecruited() {
    Increment(&AchievementManager::totalProsRecruited);
}

}  // namespace Game
