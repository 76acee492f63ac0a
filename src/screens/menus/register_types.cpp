/*
 * Adds the menu classes, their controller, rows and data types to the type registry, each under a
 * text name.
 */
#include "screens/menus/register_types.h"

#include "base/type_registry.h"
#include "screens/menus/achievements_menu.h"
#include "screens/menus/activity_item_cell.h"
#include "screens/menus/building_menu.h"
#include "screens/menus/buildings_ui_data.h"
#include "screens/menus/game_menu.h"
#include "screens/menus/game_menu_controller.h"
#include "screens/menus/iap_upgrades_menu.h"
#include "screens/menus/management_menu.h"
#include "screens/menus/small_menus.h"
#include "screens/menus/themes.h"
#include "screens/menus/top_panel_colour_changer.h"
#include "screens/menus/upgrade_cell.h"
#include "screens/menus/video_reward_popup.h"

namespace Game::UI {

// MenuEntry and SpriteReference have a Describe of their own but aren't added here; they are plain
// structs held in the lists of GameMenuController and IAPUpgradesMenu.
void RegisterMenuTypes(Base::TypeRegistry& types) {
    // BaseFullscreenMenu stands ahead of the menus that extend it, such as ManagementMenu.
    // BuildingMenu is the one entry whose name has a prefix; the others use the bare class name.
    types.Add<GameMenuController>("GameMenuController")
        .Add<GameMenu>("GameMenu")
        .Add<BaseFullscreenMenu>("BaseFullscreenMenu")
        .Add<UpgradeCell>("UpgradeCell")
        .Add<IapUpgradeCell>("IapUpgradeCell")
        .Add<ManagementCell>("ManagementCell")
        .Add<BuildingMenu>("UI.BuildingMenu")
        .Add<ManagementMenu>("ManagementMenu")
        .Add<IAPUpgradesMenu>("IAPUpgradesMenu")
        .Add<VideoRewardPopup>("VideoRewardPopup")
        .Add<AchievementsMenu>("AchievementsMenu")
        .Add<AchievementsCell>("AchievementsCell");
    // Continues on the same registry. RadialTimer and PrestigeHud live in the global namespace and
    // are found from here without a qualifier.
    types.Add<ActivityItemCell>("ActivityItemCell")
        .Add<BaseActivityMenu>("BaseActivityMenu")
        .Add<StatCell>("StatCell")
        .Add<RoomCell>("RoomCell")
        .Add<ActivityItemData>("ActivityItemData")
        .Add<BuildingsUiData>("BuildingsUiData")
        .Add<ThemeCollection>("ThemeCollection")
        .Add<IAPThemeData>("IAPThemeData")
        .Add<TopPanelColourChanger>("TopPanelColourChanger")
        .Add<NotificationRequestPopUp>("NotificationRequestPopUp")
        .Add<UiAreaPopupDependency>("UiAreaPopupDependency")
        .Add<Area>("Area")
        .Add<RadialTimer>("RadialTimer")
        .Add<PrestigeHud>("PrestigeHud");
}

}  // namespace Game::UI
