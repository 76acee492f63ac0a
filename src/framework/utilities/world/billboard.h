#pragma once

#include "engine/core/component.h"

namespace Engine {
class Camera;
}

namespace Game {

/// Keeps its object's forward axis pointing at a camera: the main one, unless another is given.
class Billboard : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<Billboard>& type);

protected:
    void Update() override;

private:
    /// Degrees.
    Base::Vec3 offset = Base::Zero;
    /// (0, 1, 0) turns about the vertical axis only.
    Base::Vec3 axisMask = Base::One;
    Engine::Handle<Engine::Camera> camera;
};

}  // namespace Game
