/*
 * Adds the prefab populators, together with the instance script and event handler used on spawned
 * templates, to the registry under their class names.
 */
#include "ui/populators/prefabs/register_types.h"

#include "base/type_registry.h"
#include "ui/populators/prefabs/ui_prefab_populators.h"

namespace Quorbit::Ui {

void RegisterPrefabPopulatorTypes(Base::TypeRegistry& types) {
    types.Add<UiPrefabPopulator>("UiPrefabPopulator")
        .Add<UiParticlePrefabPopulator>("UiParticlePrefabPopulator")
        .Add<UiPrefabInstance>("UiPrefabInstance")
        .Add<UiPrefabEventHandler>("UiPrefabEventHandler");
}

}  // namespace Quorbit::Ui
