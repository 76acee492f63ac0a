/*
 * Enters the kit's components, data nodes, populators and panel data in the type registry it is
 * given, each under a string name. It is one chained expression that keeps no state of its own, so
 * the caller decides which registry is filled and when.
 */
#include "screens/kit/register_types.h"

#include "base/type_registry.h"
#include "screens/kit/badge.h"
#include "screens/kit/navigation_object.h"
#include "screens/kit/report_entry.h"
#include "screens/kit/tab_view.h"
#include "screens/kit/ui_data_storage_node_bounce.h"
#include "screens/kit/ui_data_storage_node_tab_view.h"
#include "screens/kit/web_view.h"
#include "template/ui/template_panel_data.h"

namespace Game {

void RegisterKitTypes(Base::TypeRegistry& types) {
    // The names are written out by hand and do not follow the C++ types: renaming a class leaves
    // its string as it was, and changing a string changes the name the type is registered under.
    // They also leave out the namespace, so Template::WebView is plain "WebView", and types from
    // Game and Template share one set of names here. A new type in this kit needs its own Add with
    // a name not yet in the list.
    types.Add<TabView>("TabView")
        .Add<UiDataStorageNodeTabView>("UiDataStorageNodeTabView")
        .Add<UiTabViewPopulator>("UiTabViewPopulator")
        .Add<UiDataStorageNodeBounceAnimationValue>("UiDataStorageNodeBounceAnimationValue")
        .Add<UiDataStorageNodeBounce>("UiDataStorageNodeBounce")
        .Add<UiBouncePopulator>("UiBouncePopulator")
        .Add<Badge>("Badge")
        .Add<UiDataStorageNodeBadge>("UiDataStorageNodeBadge")
        .Add<UiBadgePopulator>("UiBadgePopulator")
        .Add<ReportEntry>("ReportEntry")
        .Add<DebugConsoleStreamer>("DebugConsoleStreamer")
        .Add<DebugProfileReport>("DebugProfileReport")
        .Add<Template::WebView>("WebView")
        .Add<Template::Navigation::NavigationObject>("NavigationObject")
        .Add<Template::UiDataStorageNodeSelectorBannerSetting>("UiDataStorageNodeSelectorBannerSetting")
        .Add<Template::UiDataStorageNodeSelectorDebugMenuMode>("UiDataStorageNodeSelectorDebugMenuMode")
        .Add<Template::UiDataStorageNodeSelectorGdprMode>("UiDataStorageNodeSelectorGdprMode")
        .Add<Template::UiDataStorageNodeNamedSpriteValue>("UiDataStorageNodeNamedSpriteValue")
        .Add<Template::UiDataPanelBonus>("UiDataPanelBonus")
        .Add<Template::UiDataPanelBusy>("UiDataPanelBusy")
        .Add<Template::UiDataPanelDebugMenu>("UiDataPanelDebugMenu")
        .Add<Template::UiDataPanelGdpr>("UiDataPanelGdpr")
        .Add<Template::UiDataPanelGdprBanner>("UiDataPanelGdprBanner")
        .Add<Template::UiDataPanelInGame>("UiDataPanelInGame")
        .Add<Template::UiDataPanelOverlay>("UiDataPanelOverlay")
        .Add<Template::UiDataPanelStreak>("UiDataPanelStreak")
        .Add<Template::UiDataPanelTips>("UiDataPanelTips");
}

}  // namespace Game
