#include "app/register_types.h"

#include "engine/register_types.h"
#include "framework/register_types.h"
#include "game/register_types.h"
#include "platform/register_types.h"
#include "ui/register_types.h"

namespace App {

void RegisterTypes(Base::TypeRegistry& types) {
    Engine::RegisterTypes(types);
    Platform::RegisterTypes(types);
    Quorbit::RegisterTypes(types);
    Quorbit::Ui::RegisterTypes(types);
    Game::RegisterTypes(types);
}

}  // namespace App
