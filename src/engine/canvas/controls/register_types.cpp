#include "engine/canvas/controls/register_types.h"

#include "base/type_registry.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/recycling_list.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/controls/toggle_group.h"

namespace Engine {

void RegisterControlTypes(Base::TypeRegistry& types) {
    types.Add<Selectable>("Selectable")
        .Add<Button>("Button")
        .Add<Toggle>("Toggle")
        .Add<ToggleGroup>("ToggleGroup")
        .Add<Slider>("Slider")
        .Add<InputField>("InputField")
        .Add<ScrollView>("ScrollView")
        .Add<RecyclingList>("RecyclingList");
}

}  // namespace Engine
