/*
 * Adds the progress, mesh and video populators to the given type registry, each under its own
 * class name as text.
 */
#include "ui/populators/media/register_types.h"

#include "base/type_registry.h"
#include "ui/populators/media/media_populators.h"

namespace Quorbit::Ui {

void RegisterMediaPopulatorTypes(Base::TypeRegistry& types) {
    types.Add<UiProgressPopulator>("UiProgressPopulator")
        .Add<Ui3dMeshPopulator>("Ui3dMeshPopulator")
        .Add<UiVideoPlayerPopulator>("UiVideoPlayerPopulator");
}

}  // namespace Quorbit::Ui
