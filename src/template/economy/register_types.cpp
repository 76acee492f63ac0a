#include "template/economy/register_types.h"

#include "base/type_registry.h"
#include "template/economy/collect_burst.h"
#include "template/economy/idle_game_manager.h"

namespace Template {

void RegisterEconomyTypes(Base::TypeRegistry& types) {
    types.Add<Game::IdleGameManager>("IdleGameManager").Add<CollectBurst>("CollectBurst");
}

}  // namespace Template
