/*
 * Adds the adjust widgets, and the scene types that go with them, to a type registry.
 */
#include "ui/widgets/adjust/register_types.h"

#include "base/type_registry.h"
#include "ui/widgets/adjust/ui_adjust_animation.h"
#include "ui/widgets/adjust/ui_adjustments.h"

namespace Quorbit::Ui {

void RegisterAdjustWidgets(Base::TypeRegistry& types) {
    using namespace UiAdjust;
    // Each name is a string of its own, so renaming a class does not change the name it is
    // registered under.
    types.Add<UiAdjustAnchoredPosition>("UiAdjustAnchoredPosition")
        .Add<UiAdjustLocalPosition>("UiAdjustLocalPosition")
        .Add<UiAdjustRectHeight>("UiAdjustRectHeight")
        .Add<UiAdjustCanvasScalerWidthHeightMatch>("UiAdjustCanvasScalerWidthHeightMatch")
        .Add<UiAdjustUiAnchor>("UiAdjustUiAnchor")
        .Add<UiAdjustAnimation>("UiAdjustAnimation")
        .Add<UiAdjustSceneController>("UiAdjustSceneController")
        .Add<AddSceneToBuild>("AddSceneToBuild");
}

}  // namespace Quorbit::Ui
