/*
 * Adds a small turn to the local rotation on each update, scaled by the frame time so that the
 * speed doesn't depend on the frame rate.
 */
#include "framework/utilities/world/rotate_game_object.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Game {

void RotateGameObject::Describe(Base::TypeBuilder<RotateGameObject>& type) {
    type.Extends<Component>()
        .Field("xSpeed", &RotateGameObject::xSpeed)
        .Field("ySpeed", &RotateGameObject::ySpeed)
        .Field("zSpeed", &RotateGameObject::zSpeed);
}

void RotateGameObject::Update() {
    const Base::Quat turn = Base::FromEuler(Base::Vec3(xSpeed, ySpeed, zSpeed) * Engine::Time::GetDeltaTime());
    // Normalising stops rounding errors from building up over many frames.
    GetTransform().SetLocalRotation(glm::normalize(GetTransform().GetLocalRotation() * turn));
}

}  // namespace Game
