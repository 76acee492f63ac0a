#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/event.h"
#include "framework/data/balance/idle_store_rows.h"
#include "services/monetisation/adverts/advert_served.h"
#include "template/economy/deferred_change.h"
#include "template/economy/rows.h"

namespace Game {
class AdsControllerOffer;
}

namespace Template {

class IdleTemplateGameManager;

/// The idle manager's rewarded videos: the placements and their availability, the offline bonus, the campaign, the
/// daily spins, opportunities and power-ups, with the campaign's end and the spins left kept in the save. The manager
/// derives from it.
class IdleRewards {
public:
    static constexpr const char* OfflineEarningsPlacement = "offline_earnings";
    static constexpr const char* CampaignPlacement = "ad_campaign";
    static constexpr const char* SpinPlacement = "spin_more_spins";
    static constexpr const char* SpinMultiplierPlacement = "spin_multiplier";
    /// Each campaign video adds this many seconds.
    static constexpr int CampaignDuration = 3600;
    static constexpr int MaximumCampaignCount = 4;

    bool GetOfflineEarningsAdvertAvailable() const;
    bool GetCampaignAdvertAvailable() const;
    bool GetSpinAdvertAvailable() const;
    bool GetSpinMultiplierAdvertAvailable() const;
    void RegisterOfflineEarningsAdvertButton();
    void RegisterCampaignAdvertButton();
    void RegisterSpinAdvertButton();

    /// Hears whether the video was watched, and the reward to release: with it, a bonus linked to the reward.
    void OfflineRewardAdvert(std::shared_ptr<DeferredCurrencyChange> reward,
                             std::function<void(bool, std::shared_ptr<DeferredCurrencyChange>)> onComplete);
    double GetOfflineAdvertMultiplier() const;

    /// Each video adds an hour, up to four hours from now.
    void CampaignAdvert(std::function<void(bool)> onComplete);
    int GetCampaignTimeRemaining() const;
    /// The hours begun that remain.
    int GetCampaignCount() const;
    bool IsCampaignBonusAvailable() const { return false; }
    double GetMaximumCampaignEndTime() const;
    int GetMaximumCampaignOfflineTime() const;
    int GetTotalMaximumOfflineTime() const;
    double GetCampaignEndTime() const;
    void SetCampaignEndTime(double value);
    int GetCampaignOfflineTime() const;
    void SetCampaignOfflineTime(int value);
    bool ShowCampaign();

    /// Refills on the first read of each new day.
    int GetDailySpinCount();
    void SetDailySpinCount(int value);
    int GetSpinDay() const;
    void SetSpinDay(int value);
    /// Read afresh each time.
    Rows<MetaDataStorageIdleSpin> GetSpinList() const;
    void SpinAdvert(std::function<void()> onComplete, std::function<void()> onFailed, bool multiplier);

    bool ShowOpportunityAdvert(std::function<void()> completeAction, std::function<void()> cancelledAction,
                               std::function<void(const std::string& error)> failedAction,
                               const std::string& placement);
    double GetOpportunityShownTime() const { return opportunityShownTime; }
    /// Throws for a type that the sheet has no row for.
    const MetaDataStorageIdleRewardedVideo& GetRewardedVideoData(MetaDataStorageIdleRewardedVideo::Type adType) const;
    virtual bool GetIsRewardedVideoOfferApplicable(MetaDataStorageIdleRewardedVideo::Type) const { return true; }
    // For a game's own power-ups.
    virtual void SetRewardBuff(MetaDataStorageIdleRewardedVideo::Type, double) {}
    virtual void ActivateRVPowerup(const std::shared_ptr<Game::AdsControllerOffer>&, double) {}
    virtual void DectivateRVPowerup(const std::shared_ptr<Game::AdsControllerOffer>&) {}
    virtual std::string GetRVPrefix(MetaDataStorageIdleRewardedVideo::Type) const { return {}; }
    /// Grants a power-up for that many seconds without a video. Nothing happens without a power-up controller.
    void ForcePowerUp(MetaDataStorageIdleRewardedVideo::Type type, float value);

    /// Whether the placement can show a video now.
    Base::Event<bool> OfflineEarningsAvailabilityHasChanged;
    Base::Event<bool> CampaignAvailabilityHasChanged;
    Base::Event<bool> SpinAvailabilityHasChanged;
    Base::Event<bool> SpinMultiplierAvailabilityHasChanged;

protected:
    IdleRewards() = default;
    ~IdleRewards() = default;

    /// Reads the sheet's rewarded-video rows, one for each type.
    void SetupRewardedVideoData();
    /// Tells each placement's listeners whether it can show a video, once it is no longer capped.
    void OnVideoRewardAvailabilityChange(bool available);

private:
    IdleTemplateGameManager& Owner();
    const IdleTemplateGameManager& Owner() const;

    std::map<MetaDataStorageIdleRewardedVideo::Type, Engine::Handle<MetaDataStorageIdleRewardedVideo>> rewardedVideoMap;
    double opportunityShownTime = 0;
};

}  // namespace Template
