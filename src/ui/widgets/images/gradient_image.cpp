/*
 * Feeds the tints, direction and rectangle of an image into a gradient material cloned for it.
 * Geometry updates write the rectangle, and material updates write the rest.
 */
#include "ui/widgets/images/gradient_image.h"

#include "engine/canvas/graphic_shading.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/instantiate.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"

namespace Quorbit::Ui {

void GradientImage::Describe(Base::TypeBuilder<GradientImage>& type) {
    type.Extends<Engine::Image>()
        .Field("primaryTint", &GradientImage::primaryTint)
        .Field("secondaryTint", &GradientImage::secondaryTint)
        .Field("orientation", &GradientImage::orientation);
}

// Runs both updates at once instead of marking the image dirty.
void GradientImage::UpdateProperties() {
    UpdateGeometry();
    UpdateMaterial();
}

Base::Vec4 GradientImage::GetRectangle() const {
    const Base::Rect rect = GetPixelAdjustedRect();
    // A minimum of (-50, -20) at anchored position (100, 30) gives a corner of (50, 10).
    return {rect.GetMin() + GetRectTransform().GetAnchoredPosition(), rect.GetSize()};
}

Engine::Handle<Engine::Material> GradientImage::GetDefaultMaterial() {
    // Cloned on first use and kept, so one image's tints do not reach others that load the same
    // material.
    if (!clonedMaterial)
        clonedMaterial =
            Engine::Instantiate(Engine::GetResources().Load<Engine::Material>("material_ui_defaultgradient"));
    return clonedMaterial;
}

void GradientImage::OnDestroy() {
    Image::OnDestroy();
    // The clone belongs to this image, so it goes with it.
    Engine::Destroy(clonedMaterial);
}

void GradientImage::UpdateGeometry() {
    Image::UpdateGeometry();
    GetDefaultMaterial()->SetVector("_Rectangle", GetRectangle());
}

void GradientImage::UpdateMaterial() {
    Image::UpdateMaterial();
    Engine::Material& gradient = *GetDefaultMaterial();
    // Passes 0 for Vertical and 1 for Horizontal.
    gradient.SetFloat(Engine::GraphicShading::Orientation, static_cast<float>(orientation));
    gradient.SetColor(primaryTint);
    gradient.SetColor(Engine::GraphicShading::SecondaryColor, secondaryTint);
}

}  // namespace Quorbit::Ui
