#include "screens/register_types.h"

#include "base/type_registry.h"

// The tutorial
#include "screens/tutorial/register_types.h"

// The store's sale countdown
#include "screens/store/ui_prefab_sale_timer.h"

namespace Game {

void RegisterScreenTypes(Base::TypeRegistry& types) {
    // The tutorial
    Tutorial::RegisterTutorialTypes(types);

    // The store's sale countdown
    types.Add<Template::UiPrefabSaleTimer>("UiPrefabSaleTimer");
}

}  // namespace Game
