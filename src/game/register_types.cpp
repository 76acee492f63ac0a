/*
 * Hands one registry to the telemetry types first and then to the screen types.
 */
#include "game/register_types.h"

#include "screens/register_types.h"
#include "services/telemetry/register_types.h"

namespace Game {

void RegisterTypes(Base::TypeRegistry& types) {
    Quorbit::RegisterTelemetryTypes(types);
    RegisterScreenTypes(types);
}

}  // namespace Game
