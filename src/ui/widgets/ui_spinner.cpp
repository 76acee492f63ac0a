/*
 * Turns the object a little each frame, in proportion to the time that has passed, so the pace
 * does not depend on the frame rate.
 */
#include "ui/widgets/ui_spinner.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace Quorbit::Ui {

void UiSpinner::Describe(Base::TypeBuilder<UiSpinner>& type) {
    type.Extends<Engine::Component>().Field("speed", &UiSpinner::speed);
}

void UiSpinner::Update() {
    Engine::Transform& transform = GetTransform();
    // At a speed of 90, a frame of 0.5 seconds turns it by 45 degrees.
    const float degrees = speed * Engine::Time::GetDeltaTime();
    transform.SetLocalRotation(transform.GetLocalRotation() *
                               glm::angleAxis(glm::radians(degrees), Base::Vec3(0.0f, 0.0f, 1.0f)));
}

}  // namespace Quorbit::Ui
