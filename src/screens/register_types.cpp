#include "screens/register_types.h"

#include "base/type_registry.h"

// The heads-up display
#include "screens/main_menu/register_types.h"

// The UI kit and the store
#include "screens/kit/register_types.h"
#include "screens/store/register_types.h"

// The tutorial
#include "screens/tutorial/register_types.h"

// The store's sale countdown
#include "screens/store/ui_prefab_sale_timer.h"

// The rewarded-advert bubble
#include "screens/main_menu/random_reward_advert.h"
// The game's own menus
#include "screens/menus/register_types.h"

namespace Game {

void RegisterScreenTypes(Base::TypeRegistry& types) {
    // The heads-up display
    Template::RegisterMainMenuTypes(types);

    // The UI kit and the store
    RegisterKitTypes(types);
    RegisterStoreTypes(types);

    // The tutorial
    Tutorial::RegisterTutorialTypes(types);

    // The store's sale countdown
    types.Add<Template::UiPrefabSaleTimer>("UiPrefabSaleTimer");

    // The rewarded-advert bubble
    types.Add<Template::UiDataStorageNodeIdleRandomRewardAdvert>("UiDataStorageNodeIdleRandomRewardAdvert")
        .Add<Template::UiIdleRandomRewardAdvertPopulator>("UiIdleRandomRewardAdvertPopulator")
        .Add<Template::UiSelectorPopulatorRandomAdvert>("UiSelectorPopulatorRandomAdvert");
    // The game's own menus
    UI::RegisterMenuTypes(types);
}

}  // namespace Game
