#pragma once

#include "engine/core/component.h"

namespace Engine {
class Camera;
}

namespace Quorbit {

/// Keeps a perspective camera's horizontal field of view, whatever the screen's shape.
class HorizontalFov : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<HorizontalFov>& type);

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    Engine::Handle<Engine::Camera> targetCamera;
    /// In degrees.
    float fieldOfView = 45.0f;
};

/// Keeps an orthographic camera's horizontal half-extent, whatever the screen's shape.
class HorizontalSize : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<HorizontalSize>& type);

    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    Engine::Handle<Engine::Camera> targetCamera;
    /// In world units.
    float size = 5.0f;
};

}  // namespace Quorbit
