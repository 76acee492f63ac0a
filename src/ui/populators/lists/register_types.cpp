/*
 * Enters the list, list order and cell populators in a type registry, each under a name that
 * equals its class name.
 */
#include "ui/populators/lists/register_types.h"

#include "base/type_registry.h"
#include "ui/populators/lists/ui_cell_populator.h"
#include "ui/populators/lists/ui_list_populators.h"

namespace Quorbit::Ui {

void RegisterListPopulators(Base::TypeRegistry& types) {
    types.Add<UiListPopulator>("UiListPopulator")
        .Add<UiListOrderPopulator>("UiListOrderPopulator")
        .Add<UiCellPopulator>("UiCellPopulator");
}

}  // namespace Quorbit::Ui
