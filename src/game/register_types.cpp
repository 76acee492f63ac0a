#include "game/register_types.h"

#include "game/world/register_types.h"
#include "services/telemetry/register_types.h"

namespace Game {

void RegisterTypes(Base::TypeRegistry& types) {
    Quorbit::RegisterTelemetryTypes(types);
    RegisterWorldTypes(types);
}

}  // namespace Game
