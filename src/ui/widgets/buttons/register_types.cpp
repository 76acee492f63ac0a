/*
 * Adds the three button widgets to the type registry, each under the name of its class, by
 * chaining the calls on one registry.
 */
#include "ui/widgets/buttons/register_types.h"

#include "base/type_registry.h"
#include "ui/widgets/buttons/anti_button.h"
#include "ui/widgets/buttons/game_object_disabler.h"
#include "ui/widgets/buttons/quorbit_button.h"

namespace Quorbit::Ui {

void RegisterButtonWidgets(Base::TypeRegistry& types) {
    types.Add<QuorbitButton>("QuorbitButton")
        .Add<AntiButton>("AntiButton")
        .Add<GameObjectDisabler>("GameObjectDisabler");
}

}  // namespace Quorbit::Ui
