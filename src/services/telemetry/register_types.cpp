/*
 * Adds the telemetry services to the type registry through chained Add calls. One chain holds the
 * device, network, capture and social types and the analytics manager; the other holds the
 * analytics controllers, whose order counts.
 */
#include "services/telemetry/register_types.h"

#include "base/type_registry.h"
#include "services/telemetry/analytics/game_analytics_controller.h"
#include "services/telemetry/analytics/singular_controller.h"
#include "services/telemetry/analytics/template_analytics_manager.h"
#include "services/telemetry/device/advertising_identifier.h"
#include "services/telemetry/device/install_referrer.h"
#include "services/telemetry/networking/rest_manager.h"
#include "services/telemetry/sharing/screen_capture_manager.h"
#include "services/telemetry/social/facebook_social_platform.h"
#include "services/telemetry/social/social_manager.h"

namespace Quorbit {

void RegisterTelemetryTypes(Base::TypeRegistry& types) {
    // The registered name is a literal of its own, without the namespace: Networking::RestManager
    // goes in as "RestManager". Renaming a class therefore leaves its registered name as it was,
    // and the two have to be kept in step by hand.
    types.Add<AdvertisingIdentifier>("AdvertisingIdentifier")
        .Add<InstallReferrer>("InstallReferrer")
        .Add<Networking::RestManager>("RestManager")
        .Add<ScreenCaptureManager>("ScreenCaptureManager")
        .Add<Social::SocialManager>("SocialManager")
        .Add<Social::FacebookSocialPlatform>("FacebookSocialPlatform")
        .Add<Template::TemplateAnalyticsManager>("TemplateAnalyticsManager");
    // The analytics manager makes one controller of each of these, in this order.
    types.Add<Analytics::GameAnalyticsController>("GameAnalyticsController")
        .Add<Template::SingularController>("SingularController");
}

}  // namespace Quorbit
