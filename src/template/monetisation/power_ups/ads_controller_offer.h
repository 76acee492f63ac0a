#pragma once

#include <string>

#include "framework/data/balance/idle_store_rows.h"

namespace Game {

class AdsController;

/// Decides when the offer of one power-up may appear. Times are on the controller's clock.
class AdsControllerOffer {
public:
    using Type = Template::MetaDataStorageIdleRewardedVideo::Type;

    /// Reads the type's row, and waits its lock-out from now. Throws when the balance sheet has no row for the type.
    AdsControllerOffer(Type type, Engine::Handle<AdsController> controller, std::string placementTag);

    /// Draws the next offer time within the next 8 s.
    void GenerateOfferTime();
    void SetOfferTime(double time);
    void ExtendOffer(float extraSeconds);
    /// Starts the lock-out again from now.
    void Reset();

    const Template::MetaDataStorageIdleRewardedVideo& GetRvData() const;
    float GetEffectDuration() const { return static_cast<float>(GetRvData().duration1); }
    float GetMaximumEffectDuration() const { return static_cast<float>(GetRvData().duration2); }
    float GetMultiplier() const { return GetRvData().multiplier; }
    float GetLockout() const { return static_cast<float>(GetRvData().lockout); }
    float GetOfferDuration() const { return static_cast<float>(GetRvData().offerDuration); }

    /// The type's timer button is busy: its world object, or else its effect.
    bool IsActive() const;
    bool CanStack() const;
    bool CanShow() const;
    bool CanOffer() const;
    bool IsOnOffer() const;
    bool AdAvailable() const;

    Type GetType() const { return type; }
    const std::string& GetPlacementTag() const { return placementTag; }
    double GetNextOfferTime() const { return nextOfferTime; }
    double GetLastActiveTime() const { return lastActiveTime; }
    void SetLastActiveTime(double value) { lastActiveTime = value; }

private:
    double GetTotalTime() const;

    Engine::Handle<AdsController> adsController;
    double nextOfferTime = 0;
    std::string placementTag;
    Type type;
    double lastActiveTime = 0;
};

}  // namespace Game
