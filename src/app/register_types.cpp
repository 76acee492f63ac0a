/*
 * Fills the type registry layer by layer, the engine's classes first and the game's own last, so
 * the calls' order is the order of registration.
 */
#include "app/register_types.h"

#include "app/game_types.h"
#include "engine/register_types.h"
#include "framework/register_types.h"
#include "platform/register_types.h"
#include "ui/register_types.h"

namespace App {

void RegisterTypes(Base::TypeRegistry& types) {
    Engine::RegisterTypes(types);
    Platform::RegisterTypes(types);
    Quorbit::RegisterTypes(types);
    Quorbit::Ui::RegisterTypes(types);
    RegisterGameTypes(types);
}

}  // namespace App
