/*
 * Enters the animation populators in the type registry through chained Add calls, pairing each
 * class with its literal name.
 */
#include "ui/populators/animation/register_types.h"

#include "base/type_registry.h"
#include "ui/populators/animation/ui_animate_populator.h"
#include "ui/populators/animation/ui_animator_populator.h"

namespace Quorbit::Ui {

void RegisterAnimationPopulatorTypes(Base::TypeRegistry& types) {
    // UiAnimatePopulator and UiAnimatePopulatorCurve are not entered; they are bases that the
    // animate classes here extend.
    types.Add<UiAnimatePopulatorAlpha>("UiAnimatePopulatorAlpha")
        .Add<UiAnimatePopulatorScale>("UiAnimatePopulatorScale")
        .Add<UiAnimatePopulatorShaderFloatProperty>("UiAnimatePopulatorShaderFloatProperty")
        .Add<Ui3dAnimatePopulatorShaderFloatProperty>("Ui3dAnimatePopulatorShaderFloatProperty")
        .Add<UiAnimatePopulatorSingleClip>("UiAnimatePopulatorSingleClip")
        .Add<UiAnimatorPopulator>("UiAnimatorPopulator");
}

}  // namespace Quorbit::Ui
