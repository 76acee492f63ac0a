/*
 * Registers the scaler components by name, in one chain on the registry it is given.
 */
#include "ui/widgets/scalers/register_types.h"

#include "base/type_registry.h"
#include "ui/widgets/scalers/camera_viewport_fitter.h"
#include "ui/widgets/scalers/deprecated_resolution_converter.h"
#include "ui/widgets/scalers/full_screen_transform.h"
#include "ui/widgets/scalers/quorbit_aspect_ratio_fitter.h"
#include "ui/widgets/scalers/quorbit_canvas_scaler.h"

namespace Quorbit::Ui {

void RegisterScalerWidgets(Base::TypeRegistry& types) {
    // DeprecatedResolutionConverter has no behaviour but must stay in the list, since scenes that
    // still name it need the name to load.
    types.Add<QuorbitCanvasScaler>("QuorbitCanvasScaler")
        .Add<QuorbitAspectRatioFitter>("QuorbitAspectRatioFitter")
        .Add<CameraViewportFitter>("CameraViewportFitter")
        .Add<FullScreenTransform>("FullScreenTransform")
        .Add<DeprecatedResolutionConverter>("DeprecatedResolutionConverter");
}

}  // namespace Quorbit::Ui
