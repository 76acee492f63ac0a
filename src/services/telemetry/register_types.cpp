#include "services/telemetry/register_types.h"

#include "base/type_registry.h"
#include "services/telemetry/analytics/game_analytics_controller.h"
#include "services/telemetry/analytics/singular_controller.h"
#include "services/telemetry/analytics/template_analytics_manager.h"

namespace Quorbit {

void RegisterTelemetryTypes(Base::TypeRegistry& types) {
    types.Add<Template::TemplateAnalyticsManager>("TemplateAnalyticsManager");
    // The analytics manager makes one controller of each of these, in this order.
    types.Add<Analytics::GameAnalyticsController>("GameAnalyticsController")
        .Add<Template::SingularController>("SingularController");
}

}  // namespace Quorbit
