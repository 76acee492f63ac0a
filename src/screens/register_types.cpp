#include "screens/register_types.h"

#include "base/type_registry.h"

// The heads-up display
#include "screens/main_menu/register_types.h"

// The UI kit and the store
#include "screens/kit/register_types.h"
#include "screens/store/register_types.h"

// The game's own menus
#include "screens/menus/register_types.h"

namespace Game {

void RegisterScreenTypes(Base::TypeRegistry& types) {
    // The heads-up display
    Template::RegisterMainMenuTypes(types);

    // The UI kit and the store
    RegisterKitTypes(types);
    RegisterStoreTypes(types);

    // The game's own menus
    UI::RegisterMenuTypes(types);
}

}  // namespace Game
