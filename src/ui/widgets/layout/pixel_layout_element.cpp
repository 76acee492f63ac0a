/*
 * Supplies the factors that turn screen pixels, or points, into canvas units. The point version
 * builds on the pixel one by multiplying in the screen's density relative to a point.
 */
#include "ui/widgets/layout/pixel_layout_element.h"

#include "engine/canvas/canvas.h"
#include "framework/utilities/device/device_helper.h"

namespace Quorbit::Ui {

void PixelLayoutElement::Describe(Base::TypeBuilder<PixelLayoutElement>& type) {
    type.Extends<Engine::LayoutElement>().Field("canvas", &PixelLayoutElement::canvas);
}

float PixelLayoutElement::GetSizeFactor() const {
    // At a canvas scale of 2 the factor is 0.5. The canvas must be set, as it is used unchecked.
    return 1.0f / canvas->GetScaleFactor();
}

void PointLayoutElement::OnEnable() {
    PixelLayoutElement::OnEnable();
    // Read once per enabling, whereas the screen's density is read at each call.
    devicePointDpi = Helper::DeviceHelper::GetPointDpi();
}

float PointLayoutElement::GetSizeFactor() const {
    // Without a usable point density, a point counts as one pixel. Densities of 480 and 160 give
    // 3, and a canvas scale of 2 makes that 1.5.
    const float pointScale =
        devicePointDpi > Base::SmallestFloat ? Helper::DeviceHelper::GetScreenDpi() / devicePointDpi : 1.0f;
    return PixelLayoutElement::GetSizeFactor() * pointScale;
}

void IPhoneXNotchLayoutElement::Describe(Base::TypeBuilder<IPhoneXNotchLayoutElement>& type) {
    type.Extends<PointLayoutElement>()
        .Field("placement", &IPhoneXNotchLayoutElement::placement)
        .Field("orientation", &IPhoneXNotchLayoutElement::orientation);
}

}  // namespace Quorbit::Ui
