#pragma once

#include "engine/core/component.h"

namespace Game {

/// Spins its object about its own axes, in degrees a second.
class RotateGameObject : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<RotateGameObject>& type);

protected:
    void Update() override;

private:
    float xSpeed = 0;
    float ySpeed = 0;
    float zSpeed = 0;
};

}  // namespace Game
