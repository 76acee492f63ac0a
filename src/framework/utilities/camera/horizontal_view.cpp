#include "framework/utilities/camera/horizontal_view.h"

#include <cmath>

#include "base/maths.h"
#include "engine/render/camera.h"

namespace Quorbit {

namespace {

/// The camera on the same object; without one the component switches itself off.
Engine::Handle<Engine::Camera> FindCamera(Engine::Component& component) {
    auto camera = component.GetComponent<Engine::Camera>();
    if (!camera) component.SetEnabled(false);
    return camera;
}

}  // namespace

void HorizontalFov::Describe(Base::TypeBuilder<HorizontalFov>& type) {
    type.Extends<Component>().Field("fieldOfView", &HorizontalFov::fieldOfView);
}

void HorizontalFov::Awake() {
    targetCamera = FindCamera(*this);
}

void HorizontalFov::Refresh() {
    if (!targetCamera) return;
    const auto width = static_cast<float>(targetCamera->GetPixelWidth());
    const auto height = static_cast<float>(targetCamera->GetPixelHeight());
    const float distance = width / std::tan(fieldOfView * 0.5f * Base::DegToRad);
    targetCamera->SetFieldOfView(2.0f * std::atan(height / distance) * Base::RadToDeg);
}

void HorizontalSize::Describe(Base::TypeBuilder<HorizontalSize>& type) {
    type.Extends<Component>().Field("size", &HorizontalSize::size);
}

void HorizontalSize::Awake() {
    targetCamera = FindCamera(*this);
}

void HorizontalSize::Refresh() {
    if (!targetCamera) return;
    const auto width = static_cast<float>(targetCamera->GetPixelWidth());
    const auto height = static_cast<float>(targetCamera->GetPixelHeight());
    targetCamera->SetOrthographicSize(size * (height / width));
}

}  // namespace Quorbit
