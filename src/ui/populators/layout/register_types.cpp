/*
 * Enters the layout populators in a type registry, chaining one Add for each class. The names are
 * separate strings, so renaming a class does not change the name it is registered under.
 */
#include "ui/populators/layout/register_types.h"

#include "base/type_registry.h"
#include "ui/populators/layout/layout_populators.h"

namespace Quorbit::Ui {

void RegisterLayoutPopulatorTypes(Base::TypeRegistry& types) {
    types.Add<UiLayoutElementPopulator>("UiLayoutElementPopulator")
        .Add<UiLayoutGroupPopulator>("UiLayoutGroupPopulator")
        .Add<UiRadialLayoutGroupPopulator>("UiRadialLayoutGroupPopulator")
        .Add<UiResizableLayoutElementPopulator>("UiResizableLayoutElementPopulator")
        .Add<UiAspectRatioFitterPopulator>("UiAspectRatioFitterPopulator");
}

}  // namespace Quorbit::Ui
