/*
 * Turns the object towards its camera on each update, taking the main camera when the handle is
 * empty and leaving the rotation alone when there is none.
 */
#include "framework/utilities/world/billboard.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace Game {

void Billboard::Describe(Base::TypeBuilder<Billboard>& type) {
    type.Extends<Component>()
        .Field("offset", &Billboard::offset)
        .Field("axisMask", &Billboard::axisMask)
        .Field("camera", &Billboard::camera);
}

void Billboard::Update() {
    if (!camera) camera = Engine::Camera::GetMain();
    if (!camera) return;
    Engine::Transform& transform = GetTransform();
    const Base::Vec3 facing =
        Base::ToEuler(Base::LookRotation(camera->GetTransform().GetPosition() - transform.GetPosition()));
    // The mask multiplies the final angles, so a masked axis is set to 0 and doesn't keep its
    // earlier angle.
    transform.SetEulerAngles(Base::ToEuler(Base::FromEuler(facing + offset)) * axisMask);
}

}  // namespace Game
