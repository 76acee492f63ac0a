/*
 * Refreshes the pixels-per-unit multiplier from the sprite and rectangle sizes before the base
 * class measures or builds the image, so that both use the same value.
 */
#include "ui/widgets/images/auto_adjust_image.h"

#include <algorithm>

namespace Quorbit::Ui {

void AutoAdjustImage::Describe(Base::TypeBuilder<AutoAdjustImage>& type) {
    type.Extends<Engine::Image>().Field("autoPixelsPerUnit", &AutoAdjustImage::autoPixelsPerUnit);
}

void AutoAdjustImage::UpdatePixelsPerUnit() {
    const Engine::Handle<Engine::Sprite> shown = GetActiveSprite();
    if (!autoPixelsPerUnit || !shown) return;
    const Base::Vec2 ratio = shown->GetSize() / GetPixelAdjustedRect().GetSize();
    // The tighter direction decides: a 100 by 40 sprite in a 50 by 40 rectangle gives ratios 2 and
    // 1, so 2. The floor of 1 leaves larger images alone.
    SetPixelsPerUnitMultiplier(std::max({1.0f, ratio.x, ratio.y}));
}

float AutoAdjustImage::GetPreferredWidth() {
    UpdatePixelsPerUnit();
    return Image::GetPreferredWidth();
}

float AutoAdjustImage::GetPreferredHeight() {
    UpdatePixelsPerUnit();
    return Image::GetPreferredHeight();
}

void AutoAdjustImage::UpdateGeometry() {
    UpdatePixelsPerUnit();
    Image::UpdateGeometry();
}

}  // namespace Quorbit::Ui
