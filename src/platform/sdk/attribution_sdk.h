#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct AttributionSettings {
    std::string apiKey;
    std::string apiSecret;
    int sessionTimeoutSeconds = 0;
};

/// What one advert impression earned.
struct AdRevenueRecord {
    std::string adPlatform;
    std::string currency;
    double revenue = 0.0;
    std::string adGroupId;
    std::string adGroupName;
    std::string adGroupType;
    std::string placementName;
    std::string adType;
    std::string adUnitId;
    std::string adUnitName;
    std::string impressionId;
    std::string networkName;
    std::string placementId;
    std::string precision;

    bool operator==(const AdRevenueRecord&) const = default;
};

/// A campaign link that the service has turned into one of the game's own.
struct ResolvedLink {
    std::string deepLink;
    std::string passThrough;
    bool isDeferred = false;
};

/// The attribution service, which ties installs and revenue to campaigns.
class IAttributionSdk {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttributionSdk() = default;

    /// Only stores the settings: nothing starts before InitializeSingularSDK.
    virtual void Configure(const AttributionSettings& settings) = 0;
    virtual void InitializeSingularSDK() = 0;
    virtual void SetCustomUserId(const std::string& id) = 0;
    virtual void TrackingOptIn() = 0;
    virtual void StopAllTracking() = 0;
    virtual void ResumeAllTracking() = 0;
    virtual void Event(const std::string& name, const Attributes& attributes) = 0;
    virtual void AdRevenue(const AdRevenueRecord& record) = 0;

    /// Each replaces the earlier handler, and is kept for the rest of the run.
    virtual void SetDeferredDeepLinkHandler(std::function<void(const std::string&)> handler) = 0;
    virtual void SetResolvedLinkHandler(std::function<void(const ResolvedLink&)> handler) = 0;
};

}  // namespace Platform
