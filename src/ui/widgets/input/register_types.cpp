/*
 * Adds the input widgets to a type registry, each under its text name.
 */
#include "ui/widgets/input/register_types.h"

#include "base/type_registry.h"
#include "ui/widgets/input/button_sound_trigger.h"
#include "ui/widgets/input/graphic_raycaster.h"
#include "ui/widgets/input/occluder.h"
#include "ui/widgets/input/standalone_input_module_extended.h"

namespace Quorbit::Ui {

void RegisterInputWidgets(Base::TypeRegistry& types) {
    types.Add<ButtonSoundTrigger>("ButtonSoundTrigger");
    // The prefix tells this class apart from the engine's raycaster, which has the same short
    // name.
    types.Add<GraphicRaycaster>("Ui.GraphicRaycaster");
    types.Add<Occluder>("Occluder");
    types.Add<StandaloneInputModuleExtended>("StandaloneInputModuleExtended");
}

}  // namespace Quorbit::Ui
