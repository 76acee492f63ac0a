#include "screens/register_types.h"

#include "base/type_registry.h"

// The heads-up display
#include "screens/main_menu/register_types.h"

// The template's small panels and the store's data
#include "screens/main_menu/data/idle_panel_data.h"
#include "screens/main_menu/data/template_panel_data.h"

namespace Game {

void RegisterScreenTypes(Base::TypeRegistry& types) {
    // The heads-up display
    Template::RegisterMainMenuTypes(types);

    // The template's small panels and the store's data
    types.Add<Template::UiDataPanelIdleIap>("UiDataPanelIdleIap")
        .Add<Template::UiDataPanelBusy>("UiDataPanelBusy")
        .Add<Template::UiDataPanelOverlay>("UiDataPanelOverlay");
}

}  // namespace Game
