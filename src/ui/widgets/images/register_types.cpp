/*
 * Adds the image widgets to a type registry, each under a text name, in one chain of calls.
 */
#include "ui/widgets/images/register_types.h"

#include "base/type_registry.h"
#include "ui/widgets/images/auto_adjust_image.h"
#include "ui/widgets/images/gradient_image.h"
#include "ui/widgets/images/greyscale_image.h"
#include "ui/widgets/images/non_drawing_graphic.h"
#include "ui/widgets/images/quorbit_image.h"
#include "ui/widgets/images/quorbit_image_sheet.h"
#include "ui/widgets/images/skew_image.h"
#include "ui/widgets/images/sprite_reference.h"

namespace Quorbit::Ui {

// The names are plain strings apart from the C++ class names, so renaming a class leaves its
// registered name alone. A new image widget needs its own entry here.
void RegisterImageWidgets(Base::TypeRegistry& types) {
    types.Add<QuorbitImage>("QuorbitImage")
        .Add<QuorbitImageSheet>("QuorbitImageSheet")
        .Add<SkewImage>("SkewImage")
        .Add<AutoAdjustImage>("AutoAdjustImage")
        .Add<GradientImage>("GradientImage")
        .Add<GreyscaleImage>("GreyscaleImage")
        .Add<NonDrawingGraphic>("NonDrawingGraphic")
        .Add<SpriteReference>("SpriteReference");
}

}  // namespace Quorbit::Ui
