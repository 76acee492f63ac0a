/*
 * Adds the three scroll populators to the registry it is given, each under a name spelled like its
 * class, in one chained call.
 */
#include "ui/populators/scroll/register_types.h"

#include "base/type_registry.h"
#include "ui/populators/scroll/scroll_view_populators.h"

namespace Quorbit::Ui {

void RegisterScrollPopulatorTypes(Base::TypeRegistry& types) {
    types.Add<UiScrollViewPopulator>("UiScrollViewPopulator")
        .Add<UiScrollViewPageSnapPopulator>("UiScrollViewPageSnapPopulator")
        .Add<UiScrollViewPagePriorityPopulator>("UiScrollViewPagePriorityPopulator");
}

}  // namespace Quorbit::Ui
