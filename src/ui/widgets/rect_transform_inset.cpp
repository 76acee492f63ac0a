/*
 * Copies a live rectangle's two corner offsets into four plain floats through the struct's own
 * setters.
 */
#include "ui/widgets/rect_transform_inset.h"

#include "engine/canvas/rect_transform.h"

namespace Quorbit::Ui {

RectTransformInset::RectTransformInset(const Engine::RectTransform& rectTransform) {
    SetOffsetMinimum(rectTransform.GetOffsetMin());
    SetOffsetMaximum(rectTransform.GetOffsetMax());
}

}  // namespace Quorbit::Ui
