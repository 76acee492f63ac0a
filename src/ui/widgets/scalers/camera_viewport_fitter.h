#pragma once

#include "engine/core/component.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Quorbit::Ui {

/// Keeps a camera's viewport over a UI rectangle. Disables itself when it starts without one of its references.
class CameraViewportFitter : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<CameraViewportFitter>& type);

    void Refresh();

protected:
    void Start() override;
    void Update() override { Refresh(); }

private:
    Engine::Handle<Engine::RectTransform> rectTransform;
    Engine::Handle<Engine::Canvas> canvas;
    Engine::Handle<Engine::Camera> targetCamera;
};

}  // namespace Quorbit::Ui
