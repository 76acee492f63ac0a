#include "ui/widgets/input/standalone_input_module_extended.h"

#include "engine/canvas/controls/button.h"
#include "engine/core/errors.h"
#include "engine/core/machine/input.h"

namespace Quorbit::Ui {

void StandaloneInputModuleExtended::Process() {
    for (const Engine::Touch& touch : Engine::Service<Engine::Input>().GetTouches()) {
        if (touch.phase == Engine::TouchPhase::Began)
            uiInteractionTouches.insert_or_assign(touch.fingerId, FindTouched(touch));
        // A failing listener must not cost the controls their release.
        if (touch.IsLifted()) Engine::Guard(this, [&] { OnTouchUp(touch); });
    }
    StandaloneInputModule::Process();
}

TouchedObjectInfo StandaloneInputModuleExtended::FindTouched(const Engine::Touch& touch) {
    const auto object = GetTouchPointerEventData(touch).pointerCurrentRaycast.gameObject;
    const auto button = object ? object->GetComponentInParent<Engine::Button>() : nullptr;
    return {object, button ? &button->GetGameObject() : nullptr};
}

void StandaloneInputModuleExtended::OnTouchUp(const Engine::Touch& touch) {
    const auto record = uiInteractionTouches.extract(touch.fingerId);
    if (!record) return;

    const TouchedObjectInfo& down = record.mapped();
    const TouchedObjectInfo up = FindTouched(touch);
    const bool isSame = (down.HasObject() && down.touchedObject == up.touchedObject) ||
                        (down.IsPressable() && down.relatedPressableObject == up.relatedPressableObject);
    if (isSame && up.touchedObject->GetTag() != InvisibleUiTag) validTapOnUiObjectEvent.Raise(up);
}

}  // namespace Quorbit::Ui
