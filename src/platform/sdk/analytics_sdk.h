/*
 * Declares the interface through which the game sends play events to an analytics service and
 * reads remote configuration back. The enums type the event arguments, and DESCRIBE_ENUM repeats
 * the enumerators of each, so a change to one list has to be made in the other as well.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/event.h"

namespace Platform {

// Undefined comes first, so a value-initialised status is Undefined and not a real step.
enum class ProgressionStatus { Undefined, Start, Complete, Fail };
DESCRIBE_ENUM(ProgressionStatus, Undefined, Start, Complete, Fail)

enum class ResourceFlow { Undefined, Source, Sink };
DESCRIBE_ENUM(ResourceFlow, Undefined, Source, Sink)

enum class ErrorSeverity { Debug, Info, Warning, Error };
// Unlike the other enums here, this one has no Undefined: a value-initialised severity is Debug.
DESCRIBE_ENUM(ErrorSeverity, Debug, Info, Warning, Error)

enum class GAAdAction { Undefined, Show, FailedShow, Clicked, RewardReceived };
DESCRIBE_ENUM(GAAdAction, Undefined, Show, FailedShow, Clicked, RewardReceived)

enum class GAAdType { Undefined, Banner, Interstitial, RewardedVideo, OfferWall };
DESCRIBE_ENUM(GAAdType, Undefined, Banner, Interstitial, RewardedVideo, OfferWall)

/// The analytics service: it takes typed play events, and delivers the remote configuration.
class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;

    virtual void Initialise() = 0;
    virtual void SetEnabledEventSubmission(bool enabled) = 0;
    virtual void SetCustomId(const std::string& id) = 0;
    virtual void SetCustomDimension01(const std::string& value) = 0;
    virtual void SetCustomDimension02(const std::string& value) = 0;
    virtual void SubscribeMaxImpressions() = 0;
    virtual void SubscribeIronSourceImpressions() = 0;

    /// `names` holds one to three names, the most general first.
    virtual void NewProgressionEvent(ProgressionStatus status, const std::vector<std::string>& names,
                                     std::optional<int> score) = 0;
    // The direction is given by `flow`. As a float, `amount` holds whole numbers exactly only up
    // to 16777216; 16777217 is already rounded.
    virtual void NewResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                  const std::string& itemType, const std::string& itemId) = 0;
    // An absent value differs from 0, which is a value of its own.
    virtual void NewDesignEvent(const std::string& id, std::optional<float> value) = 0;
    virtual void NewErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
    virtual void NewAdEvent(GAAdAction action, GAAdType kind, const std::string& provider,
                            const std::string& placement) = 0;

    virtual bool IsRemoteConfigsReady() const = 0;
    /// The whole configuration, as the text of one JSON object.
    virtual std::string GetRemoteConfigsContentAsString() const = 0;
    /// Empty for an unknown key.
    virtual std::string GetRemoteConfigsValueAsString(const std::string& key) const = 0;

    // Carries no data, so a listener reads the new values through the getters above.
    Base::Event<> OnRemoteConfigsUpdatedEvent;
};

}  // namespace Platform
