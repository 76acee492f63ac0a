/*
 * Adds the five control populators to a type registry in one chain of calls, each under a string
 * equal to its class name.
 */
#include "ui/populators/controls/register_types.h"

#include "base/type_registry.h"
#include "ui/populators/controls/control_populators.h"

namespace Quorbit::Ui {

void RegisterControlPopulators(Base::TypeRegistry& types) {
    types.Add<UiTogglePopulator>("UiTogglePopulator")
        .Add<UiToggleGroupPopulator>("UiToggleGroupPopulator")
        .Add<UiSliderPopulator>("UiSliderPopulator")
        .Add<UiAntiButtonPopulator>("UiAntiButtonPopulator")
        .Add<UiInputPopulator>("UiInputPopulator");
}

}  // namespace Quorbit::Ui
