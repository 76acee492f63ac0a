#pragma once

#include "engine/core/fwd.h"

namespace Quorbit {

/// Analytics and its controllers, and the device and social services.
void RegisterTelemetryTypes(Base::TypeRegistry& types);

}  // namespace Quorbit
