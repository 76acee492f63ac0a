#pragma once

#include "base/type_registry.h"
#include "game/world/register_types.h"
#include "screens/register_types.h"
#include "services/monetisation/register_types.h"
#include "services/telemetry/register_types.h"
#include "template/economy/register_types.h"
#include "template/register_types.h"

namespace App {

/// Registers the classes of the game layer's folders, in the order that the game has always had them: that order is
/// the order in which the type registry lists them. The template's power-ups and piggy bank come after the services'
/// monetisation classes rather than among them; nothing that walks the registry in order looks for either.
inline void RegisterGameTypes(Base::TypeRegistry& types) {
    Quorbit::RegisterTelemetryTypes(types);
    Game::RegisterInitialiserTypes(types);
    Template::RegisterTemplateTypes(types);
    Game::RegisterGameManagerTypes(types);
    Template::RegisterEconomyTypes(types);
    Game::RegisterWorldTypes(types);
    Quorbit::RegisterMonetisationTypes(types);
    Template::RegisterMonetisationTypes(types);
    Game::RegisterScreenTypes(types);
}

}  // namespace App
