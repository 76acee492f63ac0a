/*
 * Forwards requests to the initialiser's managers, decides which adverts may appear and keeps
 * timers in the save game. The getters go through GetTemplateInitialiser at each call, so they
 * follow whatever the initialiser holds at that time; the template configuration is the exception
 * and is kept once found. The advert rules join what the player has purchased, the remote switches
 * and the player's segment. A timer is a pair of saved start times, one for each clock, which must
 * be written, moved and deleted together.
 */
#include "template/game_managers/base_template_game_manager.h"

#include "framework/data/configuration/template_configuration.h"
#include "framework/data/localisation/locale.h"
#include "framework/utilities/time/steady_time.h"
#include "services/monetisation/purchases/template_iap_manager.h"
#include "template/experiments/base_template_experiment_manager.h"
#include "template/initialisers/base_template_initialiser.h"
#include "template/monetisation/template_advert_manager.h"

namespace Template {
namespace {

// Both suffixes are part of keys in the save game: a timer "chest" is kept as "chest_uptime" and
// "chest_now". Changing a suffix would lose the timers that are running.
constexpr const char* UptimeSuffix = "_uptime";
constexpr const char* NowSuffix = "_now";

}  // namespace

void BaseTemplateGameManager::OnInitialise() {
    Manager::OnInitialise();
    // An empty list differs from no list: from here on channels may be registered, until
    // InitialiseNotificationManager resets it.
    notificationChannelList.emplace();
}

Engine::Handle<BaseTemplateInitialiser> BaseTemplateGameManager::GetTemplateInitialiser() const {
    return GetInitialiser().Cast<BaseTemplateInitialiser>();
}

Engine::Handle<TemplateConfiguration> BaseTemplateGameManager::GetTemplateConfiguration() const {
    // An empty handle is not remembered as an answer, so the lookup is repeated until it finds the
    // configuration.
    if (!cachedTemplateConfiguration) cachedTemplateConfiguration = TemplateConfiguration::GetInstance();
    return cachedTemplateConfiguration;
}

Engine::Handle<RuntimeConfiguration> BaseTemplateGameManager::GetRuntimeConfiguration() const {
    return GetTemplateInitialiser()->GetRuntimeConfiguration();
}

Engine::Handle<TemplateDataManager> BaseTemplateGameManager::GetDataManager() const {
    return GetTemplateInitialiser()->GetDataManager();
}

Engine::Handle<Quorbit::SaveGameManager> BaseTemplateGameManager::GetSaveGameManager() const {
    return GetTemplateInitialiser()->GetSaveGameManager();
}

Engine::Handle<TemplateSaveGameManager> BaseTemplateGameManager::GetTemplateSaveGameManager() const {
    return GetTemplateInitialiser()->GetTemplateSaveGameManager();
}

Engine::Handle<BaseTemplateExperimentManager> BaseTemplateGameManager::GetExperimentManager() const {
    return GetTemplateInitialiser()->GetBaseExperimentManager();
}

Engine::Handle<Game::GameExperimentManager> BaseTemplateGameManager::GetGameExperimentManager() const {
    return GetTemplateInitialiser()->GetGameExperimentManager();
}

Engine::Handle<Quorbit::Social::SocialManager> BaseTemplateGameManager::GetSocialManager() const {
    return GetTemplateInitialiser()->GetSocialManager();
}

Engine::Handle<Quorbit::Ui::UiSoundManager> BaseTemplateGameManager::GetUiSoundManager() const {
    return GetTemplateInitialiser()->GetUiSoundManager();
}

Engine::Handle<TemplatePiggyBankManager> BaseTemplateGameManager::GetPiggyBankManager() const {
    return GetTemplateInitialiser()->GetPiggyBankManager();
}

Engine::Handle<TemplateIapManager> BaseTemplateGameManager::GetIapManager() const {
    return GetTemplateInitialiser()->GetIapManager();
}

Engine::Handle<TemplateAdvertManager> BaseTemplateGameManager::GetAdvertManager() const {
    return GetTemplateInitialiser()->GetAdvertManager();
}

Engine::Handle<TemplateAnalyticsManager> BaseTemplateGameManager::GetAnalyticsManager() const {
    return GetTemplateInitialiser()->GetAnalyticsManager();
}

std::string BaseTemplateGameManager::GetPlayerId() const {
    return GetTemplateInitialiser()->GetPlayerId();
}

double BaseTemplateGameManager::GetLocalDayEpochSeconds() const {
    return GetTemplateInitialiser()->GetLocalDayEpochSeconds();
}

bool BaseTemplateGameManager::IsHalted() const {
    return GetTemplateInitialiser()->IsHalted();
}

bool BaseTemplateGameManager::IsIapInitialised() const {
    return GetIapManager()->IsInitialised();
}

bool BaseTemplateGameManager::SupportsPiggyBank() const {
    // The handle may be empty, so callers should ask this before they use GetPiggyBankManager.
    return static_cast<bool>(GetPiggyBankManager());
}

std::string BaseTemplateGameManager::GetDebugInfoText() const {
    const auto initialiser = GetTemplateInitialiser();
    // The qualified name calls the base initialiser's own GetVersionText, whatever a derived
    // initialiser defines.
    return initialiser->GetSegment() + "/" + initialiser->BaseTemplateInitialiser::GetVersionText();
}

void BaseTemplateGameManager::RestartTemplate() {
    GetTemplateInitialiser()->Restart();
}

// Advert rules

bool BaseTemplateGameManager::AdvertsSupported() const {
    return GetAdvertManager()->IsAvailable();
}

bool BaseTemplateGameManager::IsNoAdsMode() const {
    return GetIapManager()->GetNoAdsPurchased();
}

bool BaseTemplateGameManager::IsNoInterstitialsMode() const {
    return GetIapManager()->GetNoInterstitialsMode();
}

bool BaseTemplateGameManager::IsNoBannersMode() const {
    return GetIapManager()->GetNoBannersMode();
}

bool BaseTemplateGameManager::IsGdprApplicable() const {
    const auto adverts = GetAdvertManager();
    if (!adverts->IsAvailable()) return false;
    // Until the advert manager is activated the device's region decides; afterwards the manager's
    // own answer does. The result can therefore change during a session and should not be kept
    // from before activation.
    return adverts->IsActivated() ? adverts->IsGdprApplicable() : Quorbit::Locale::IsGdprRegion();
}

bool BaseTemplateGameManager::IsCcpaApplicable() const {
    const auto adverts = GetAdvertManager();
    if (!adverts->IsAvailable()) return false;
    return adverts->IsActivated() ? adverts->IsCcpaApplicable() : Quorbit::Locale::IsCcpaRegion();
}

// Working the segment out is costly, and most patterns are empty.
bool BaseTemplateGameManager::SegmentMatches(const WildcardVariable& pattern) const {
    // The test for an empty pattern must stay on the left. Compare would refuse such a pattern
    // too, but only after GetSegment had done its work.
    return !pattern.GetValue().empty() && pattern.Compare(GetTemplateInitialiser()->GetSegment());
}

// The three checks below do not read this switch, so a caller that depends on it has to ask for it
// as well.
bool BaseTemplateGameManager::AdvertsDisabled() const {
    return GetExperimentManager()->advertsDisabled->GetValue();
}

bool BaseTemplateGameManager::BannersEnabled() const {
    const auto remote = GetExperimentManager();
    // All three conditions must hold, and the costly segment comes last. With the pattern "uk*", a
    // player in a segment "uk_new" gets no banners even when the remote switch is on.
    return !IsNoBannersMode() && remote->bannersEnabled->GetValue() && !SegmentMatches(*remote->bannersDisabledSegment);
}

bool BaseTemplateGameManager::InterstitialsEnabled() const {
    const auto remote = GetExperimentManager();
    return !IsNoInterstitialsMode() && remote->interstitialsEnabled->GetValue() &&
           !SegmentMatches(*remote->interstitalsDisabledSegment);
}

bool BaseTemplateGameManager::RewardedVideosEnabled() const {
    const auto remote = GetExperimentManager();
    // No purchase is looked at here, unlike for banners and interstitials, so a player in
    // no-adverts mode can still be offered rewarded videos.
    return remote->rewardedVideosEnabled->GetValue() && !SegmentMatches(*remote->rewardedVideoDisabledSegment);
}

bool BaseTemplateGameManager::InitialiseAdvertManager(Action onComplete, Action onFailed) {
    return GetAdvertManager()->Activate(std::move(onComplete), std::move(onFailed));
}

// Timers

void BaseTemplateGameManager::StartTimer(const std::string& key) {
    // A running timer is not overwritten, as that would lose its start. Call ClearTimer first to
    // begin again.
    if (HasTimer(key)) throw Base::InvalidOperationError("Timer {} already exists", key);
    // Uptime does not move when the player changes the clock, but it begins again at boot. The
    // wall clock time saved beside it covers that case.
    GetSaveGameManager()->SetDouble(key + UptimeSuffix, Quorbit::SteadyTime::GetNow());
    GetSaveGameManager()->SetDouble(key + NowSuffix, GetRealEpochSeconds());
}

void BaseTemplateGameManager::AddSecondsToTimer(const std::string& key, double seconds) {
    const auto save = GetSaveGameManager();
    // Both starts move by the same amount, so the result is the same whichever clock is used. With
    // a start of 100, a duration of 60 and the time at 130, 30 seconds remain; adding 20 moves the
    // start to 120 and leaves 50. Nothing checks here that the timer exists.
    for (const std::string& stored : {key + UptimeSuffix, key + NowSuffix}) {
        save->SetDouble(stored, save->GetDouble(stored) + seconds);
    }
}

bool BaseTemplateGameManager::HasTimer(const std::string& key) const {
    // One key is enough, because StartTimer writes both and ClearTimer deletes both.
    return GetSaveGameManager()->HasKey(key + NowSuffix);
}

void BaseTemplateGameManager::ClearTimer(const std::string& key) {
    GetSaveGameManager()->DeleteKey(key + UptimeSuffix);
    GetSaveGameManager()->DeleteKey(key + NowSuffix);
}

double BaseTemplateGameManager::GetRemainingTime(const std::string& key, double duration) const {
    const auto save = GetSaveGameManager();
    const double steadyElapsed = Quorbit::SteadyTime::GetNow() - save->GetDouble(key + UptimeSuffix);
    // An uptime at or below the saved one gives no usable difference, as after a restart. With
    // 5000 saved and 40 now, the difference is -4960, so the wall clock is used: saved at 1000 and
    // now 1090, it gives 90 seconds elapsed, and a duration of 300 leaves 210.
    const double elapsed = steadyElapsed > 0 ? steadyElapsed : GetRealEpochSeconds() - save->GetDouble(key + NowSuffix);
    // Zero means that the time has run out. Only the lower end is limited, so a start that was
    // moved into the future gives more than the duration.
    return std::max(duration - elapsed, 0.0);
}

}  // namespace Template
