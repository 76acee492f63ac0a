#include "services/telemetry/register_types.h"

#include "base/type_registry.h"
#include "services/telemetry/device/advertising_identifier.h"
#include "services/telemetry/device/install_referrer.h"

namespace Quorbit {

void RegisterTelemetryTypes(Base::TypeRegistry& types) {
    types.Add<AdvertisingIdentifier>("AdvertisingIdentifier").Add<InstallReferrer>("InstallReferrer");
}

}  // namespace Quorbit
