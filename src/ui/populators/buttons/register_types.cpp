/*
 * Adds the button populators to a type registry in one chain of calls. Each is registered under a
 * string that matches its class name, so renaming a class leaves the registered name as it was
 * until the string changes too.
 */
#include "ui/populators/buttons/register_types.h"

#include "base/type_registry.h"
#include "ui/populators/buttons/ui_button_populator.h"
#include "ui/populators/buttons/ui_switch_populator.h"
#include "ui/populators/buttons/ui_text_entry_button_populators.h"

namespace Quorbit::Ui {

void RegisterButtonPopulators(Base::TypeRegistry& types) {
    types.Add<UiButtonPopulator>("UiButtonPopulator")
        .Add<UiButtonDraggablePopulator>("UiButtonDraggablePopulator")
        .Add<UiSwitchPopulator>("UiSwitchPopulator")
        .Add<UiTextEntryButtonPopulator>("UiTextEntryButtonPopulator")
        .Add<UiEmailEntryButtonPopulator>("UiEmailEntryButtonPopulator")
        .Add<UiUrlButtonPopulator>("UiUrlButtonPopulator");
}

}  // namespace Quorbit::Ui
