#pragma once

#include "engine/core/fwd.h"

namespace Quorbit {

void RegisterTelemetryTypes(Base::TypeRegistry& types);

}  // namespace Quorbit
