#pragma once

#include "services/telemetry/analytics/analytics_controller.h"

namespace Quorbit::Analytics {

/// Feeds the analytics service. Of the custom events it takes only progression, resource, design, debug and
/// monetisation events, and drops any whose values are missing or of another kind than it reads.
class GameAnalyticsController : public IAnalyticsController {
public:
    // Each answers whether the key holds a value of the kind.

    /// Any kind but a number. A value that is not text reads as empty.
    static bool GetEventDataString(const EventData& eventData, const std::string& key, std::string& value);
    static bool GetEventDataInteger(const EventData& eventData, const std::string& key, std::int32_t& value);
    static bool GetEventDataFloat(const EventData& eventData, const std::string& key, float& value);
    /// Text that names a member exactly.
    template <Base::NamedEnum Enum>
    static bool GetEventDataEnumeration(const EventData& eventData, const std::string& key, Enum& value) {
        std::string text;
        if (!GetEventDataString(eventData, key, text)) return false;
        const std::optional<Enum> member = Base::ParseEnum<Enum>(text);
        if (member) value = *member;
        return member.has_value();
    }

    void SetupController(AnalyticsManager& ownerManager, int sessionTimeout) override;
    void SetPlayerId(const std::string& id) override;
    void SetExperiment(const std::string& experiment) override;
    void SetSegment(const std::string& segment) override;
    void Activate() override;
    void Deactivate() override;
    void LogAdvertRevenue(const RevenueData& revenueData) override;
    void LogAdvert(AdvertType type, AdvertMode mode, const std::string& provider,
                   const std::string& placement) override;
    void LogCustomEvent(const std::string& eventName, const EventData& eventData) override;

private:
    static void LogProgression(const EventData& eventData);
    static void LogResource(const EventData& eventData);
    static void LogDesign(const EventData& eventData);
    static void LogMonetisation(const EventData& eventData);
    static void LogDebug(const EventData& eventData);

    /// Whether this controller switched event submission on.
    bool activated = false;
};

}  // namespace Quorbit::Analytics
