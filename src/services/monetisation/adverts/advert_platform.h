/*
 * Sets the interface through which AdvertManager drives an advert SDK, with one object serving all
 * the advert formats and AdType picking the format in each call. Requests and displays answer
 * through the callbacks passed with them, while news that belongs to no single call, such as
 * availability, revenue or banner height, comes through the events at the end.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/event.h"
#include "services/monetisation/adverts/ad_type.h"

namespace Quorbit::Analytics {
struct RevenueData;
}

namespace Quorbit::Utilities::Adverts {

// Declared rather than included, because advert_manager.h includes this header.
class AdvertManager;

enum class BannerPosition { Bottom, Top, BottomLeft, BottomRight, TopLeft, TopRight, Center };
enum class AdTestDeviceType { AdMob, Facebook };

/// An advert network's SDK. Its callbacks and events may come on any thread.
class IAdvertPlatform {
public:
    using Action = std::function<void()>;
    using FailedAction = std::function<void(const std::string& message)>;
    using RewardAction = std::function<void(const std::string& name, double amount)>;

    struct Ids {
        std::string applicationId;
        std::string securityToken;
        std::string bannerId;
        std::string interstitialId;
        std::string rewardedId;
    };

    /// `visible` hears true and then false. Exactly one of the three endings follows, after any reward.
    struct DisplayActions {
        std::function<void(bool)> visible;
        // PlatformDisplayAction chooses between this and `cancelled`: where a reward is required,
        // an advert that completes without `rewardGiven` having been called ends as cancelled.
        Action watched;
        Action cancelled;
        FailedAction error;
        RewardAction rewardGiven;
    };

    virtual ~IAdvertPlatform() = default;

    // Gives two answers: the returned bool comes with the call itself, while `onInitialised`
    // carries its own result and may arrive on another thread.
    virtual bool Initialise(AdvertManager& manager, const Ids& ids, std::function<void(bool)> onInitialised) = 0;
    virtual bool IsInitialised() const = 0;
    virtual void Update() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    virtual void ShowDebugger() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetSegment(bool paying, double value, const std::string& customSegment) = 0;
    virtual void AddTestDevice(AdTestDeviceType type, const std::string& deviceId) = 0;

    /// None when the SDK does not know.
    virtual std::optional<bool> IsGdprApplicable() const = 0;
    virtual bool GetGdprAgeConfirmed() const = 0;
    virtual void SetGdprAgeConfirmed(bool confirmed) = 0;
    virtual bool GetGdprConsentGiven() const = 0;
    virtual void SetGdprConsentGiven(bool given) = 0;
    virtual bool GetCcpaDoNotSell() const = 0;
    // The flag runs opposite to the GDPR one: true here refuses, whereas true in
    // SetGdprConsentGiven permits.
    virtual void SetCcpaDoNotSell(bool doNotSell) = 0;
    /// Shows the SDK's own consent screens.
    virtual void RequestGdprConsent(Action onComplete) = 0;

    virtual bool IsAdOfTypeSupported(AdType type) const = 0;
    virtual bool IsAdOfTypeRequested(AdType type) const = 0;
    virtual bool HasAdOfType(AdType type) const = 0;
    /// `onUncapped` may be empty.
    virtual bool IsAdOfTypeCapped(AdType type, const std::string& placement, Action onUncapped) = 0;
    virtual bool DisplayingAdOfType(AdType type) const = 0;
    virtual bool HidingAdOfType(AdType type) const = 0;
    /// Calls exactly one of the two.
    virtual void RequestAd(AdType type, Action complete, FailedAction failed) = 0;
    // The actions come by value, so that an adapter can keep them, for instance in a
    // PlatformDisplayAction, until the advert ends.
    virtual void DisplayAd(AdType type, DisplayActions actions, const std::string& placement) = 0;
    // The flag works both ways: false brings a hidden advert back.
    virtual void HideAd(AdType type, bool hidden) = 0;
    virtual void CloseAd(AdType type) = 0;

    virtual BannerPosition GetBannerPosition() const = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& placement) = 0;
    virtual float GetBannerHeight() const = 0;

    /// With the placement.
    Base::Event<AdType, const std::string&> ClickedEvent;
    Base::Event<AdType, bool> AvailabilityEvent;
    // The data comes by reference, so a listener that passes it on to another thread needs its own
    // copy.
    Base::Event<const Analytics::RevenueData&> RevenueEvent;
    Base::Event<float> BannerHeightEvent;
};

}  // namespace Quorbit::Utilities::Adverts
