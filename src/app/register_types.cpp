#include "app/register_types.h"

#include "engine/register_types.h"
#include "framework/register_types.h"
#include "game/world/register_types.h"
#include "platform/register_types.h"
#include "screens/register_types.h"
#include "services/monetisation/register_types.h"
#include "services/telemetry/register_types.h"
#include "template/register_types.h"
#include "ui/register_types.h"

namespace App {

void RegisterTypes(Base::TypeRegistry& types) {
    Engine::RegisterTypes(types);
    Platform::RegisterTypes(types);
    Quorbit::RegisterTypes(types);
    Quorbit::Ui::RegisterTypes(types);
    // The game layer's folders, in this order.
    Quorbit::RegisterTelemetryTypes(types);
    Template::RegisterTemplateTypes(types);
    Game::RegisterWorldTypes(types);
    Quorbit::RegisterMonetisationTypes(types);
    Game::RegisterScreenTypes(types);
}

}  // namespace App
