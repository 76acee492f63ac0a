#include "engine/canvas/register_types.h"

#include "base/type_registry.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout/aspect_ratio_fitter.h"
#include "engine/canvas/layout/content_size_fitter.h"
#include "engine/canvas/layout/grid_layout_group.h"
#include "engine/canvas/layout/layout_element.h"
#include "engine/canvas/layout/linear_layout_group.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/outline.h"
#include "engine/canvas/raw_image.h"

namespace Engine {

void RegisterCanvasTypes(Base::TypeRegistry& types) {
    types.Add<RectTransform>("RectTransform")
        .Add<Canvas>("Canvas")
        .Add<CanvasScaler>("CanvasScaler")
        .Add<CanvasGroup>("CanvasGroup")
        .Add<Mask>("Mask")
        .Add<Sprite>("Sprite")
        .Add<Image>("Image")
        .Add<RawImage>("RawImage")
        .Add<Shadow>("Shadow")
        .Add<Outline>("Outline")
        .Add<LayoutElement>("LayoutElement")
        .Add<HorizontalLayoutGroup>("HorizontalLayoutGroup")
        .Add<VerticalLayoutGroup>("VerticalLayoutGroup")
        .Add<GridLayoutGroup>("GridLayoutGroup")
        .Add<ContentSizeFitter>("ContentSizeFitter")
        .Add<AspectRatioFitter>("AspectRatioFitter");
}

}  // namespace Engine
