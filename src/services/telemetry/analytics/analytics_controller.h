/*
 * Defines the kinds of advert and play-time event, the record of advert revenue, and the interface
 * through which AnalyticsManager drives its adapters. The manager sets up each adapter, gives it
 * the player id and activates it, and then passes on the experiment, the segment and the logged
 * records.
 */
#pragma once

#include <string>

#include "services/telemetry/analytics/event_data.h"

namespace Quorbit::Analytics {

class AnalyticsManager;

enum class AdvertType { Banner, Interstitial, VideoReward, OfferWall };
DESCRIBE_ENUM(AdvertType, Banner, Interstitial, VideoReward, OfferWall)

enum class AdvertMode { Shown, Failure, Clicked, Reward };
DESCRIBE_ENUM(AdvertMode, Shown, Failure, Clicked, Reward)

/// Play-time milestones, in seconds.
enum class TotalPlayTime { FiveMinutes = 300 };
// Being described lets a member be held in an EnumerationValue, and so travel as an event
// parameter.
DESCRIBE_ENUM(TotalPlayTime, FiveMinutes)

/// What one advert impression earned, as the advert platform reports it.
struct RevenueData {
    RevenueData(AdvertType kind, std::string platform, std::string currencyCode, double amount)
        : advertType(kind), advertPlatform(std::move(platform)), currency(std::move(currencyCode)), revenue(amount) {}

    AdvertType advertType;
    std::string advertPlatform;
    std::string currency;
    double revenue;

    // The constructor leaves the fields from here on empty; they are set afterwards, if at all.
    std::string networkName;
    std::string type;
    std::string impressionId;
    std::string placementId;
    std::string placementName;
    std::string adUnitId;
    std::string adUnitName;
    std::string adGroupType;
    std::string adGroupId;
    std::string adGroupName;
    std::string adGroupPriority;
    std::string precision;
};

/// The adapter of one outside service. It is handed every event, and picks out those that its service understands.
class IAnalyticsController {
public:
    // The manager owns its adapters through pointers to this interface, so destroying them needs a
    // virtual destructor.
    virtual ~IAnalyticsController() = default;

    virtual void SetupController(AnalyticsManager& ownerManager, int sessionTimeout) = 0;
    virtual void SetPlayerId(const std::string& id) = 0;
    virtual void SetExperiment(const std::string& experiment) = 0;
    virtual void SetSegment(const std::string& segment) = 0;
    virtual void Activate() = 0;
    // The manager keeps the adapter after this and may activate it again without another setup.
    virtual void Deactivate() = 0;
    virtual void LogAdvertRevenue(const RevenueData& revenueData) = 0;
    virtual void LogAdvert(AdvertType type, AdvertMode mode, const std::string& provider,
                           const std::string& placement) = 0;
    virtual void LogCustomEvent(const std::string& eventName, const EventData& eventData) = 0;
};

}  // namespace Quorbit::Analytics
