#include "game/register_types.h"

#include "game/world/register_types.h"
#include "screens/register_types.h"
#include "services/monetisation/register_types.h"
#include "services/telemetry/register_types.h"
#include "template/register_types.h"

namespace Game {

void RegisterTypes(Base::TypeRegistry& types) {
    Quorbit::RegisterTelemetryTypes(types);
    Template::RegisterTemplateTypes(types);
    RegisterWorldTypes(types);
    Quorbit::RegisterMonetisationTypes(types);
    RegisterScreenTypes(types);
}

}  // namespace Game
