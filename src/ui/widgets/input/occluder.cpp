/*
 * Works out the screen rectangle that an image fully covers. GetOccludedArea gives a result only
 * if the image is showing, the canvas groups leave it unfaded and its material passes the opacity
 * check.
 */
#include "ui/widgets/input/occluder.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/material.h"
#include "ui/widgets/rect_transform_extensions.h"

namespace Quorbit::Ui {

void Occluder::Describe(Base::TypeBuilder<Occluder>& type) {
    type.Extends<Component>()
        .Field("image", &Occluder::image)
        .Field("imageAlphaShaderProperty", &Occluder::imageAlphaShaderProperty);
}

float Occluder::GetAlpha() const {
    float alpha = 1.0f;
    // Starts at this component's own object, not at the image's. Groups of 1 and 0.5 give 0.5.
    for (Engine::Handle object = &GetGameObject(); object; object = object->GetParent()) {
        if (const auto group = object->GetComponent<Engine::CanvasGroup>()) alpha *= group->GetAlpha();
    }
    return alpha;
}

// Expects a set image, which GetOccludedArea checks first. Without a property name, the material
// is not looked at.
bool Occluder::IsMaterialOpaque() const {
    if (imageAlphaShaderProperty.empty()) return true;
    const auto material = image->GetMaterial();
    return material && material->GetFloat(imageAlphaShaderProperty) == 1.0f;
}

std::optional<Base::Rect> Occluder::GetOccludedArea() const {
    const bool isShowing = image && image->IsActiveAndEnabled() && image->GetCanvas();
    if (!isShowing || GetAlpha() != 1.0f || !IsMaterialOpaque()) return std::nullopt;
    return RectTransformExtensions::GetScreenRectangle(image->GetRectTransform(), image->GetCanvas());
}

}  // namespace Quorbit::Ui
