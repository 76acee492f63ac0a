/*
 * Adds tap reporting to the engine's touch handling. Process records what each finger goes down
 * on, and OnTouchUp compares that with what is under the finger when it lifts, raising the event
 * on a match. The base class does its own processing afterwards.
 */
#include "ui/widgets/input/standalone_input_module_extended.h"

#include "engine/canvas/controls/button.h"
#include "engine/core/errors.h"
#include "engine/core/machine/input.h"

namespace Quorbit::Ui {

void StandaloneInputModuleExtended::Process() {
    for (const Engine::Touch& touch : Engine::Service<Engine::Input>().GetTouches()) {
        if (touch.phase == Engine::TouchPhase::Began) {
            // A finger whose lift was never seen must not answer for the next one with its id.
            std::erase_if(uiInteractionTouches, [&](const auto& record) { return record.touchId == touch.fingerId; });
            uiInteractionTouches.push_back({FindTouched(touch), touch.fingerId});
        }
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
    const auto record = std::ranges::find(uiInteractionTouches, touch.fingerId, &TouchUiInteractionInfo::touchId);
    // A lift with no recorded start is not a tap.
    if (record == uiInteractionTouches.end()) return;
    const TouchedObjectInfo down = record->OnTouchDownUiObject;
    // Copied and erased before the event is raised, so a listener that throws leaves no old record
    // behind.
    uiInteractionTouches.erase(record);

    const TouchedObjectInfo up = FindTouched(touch);
    // Pressing a button's label and lifting on its icon still matches through the button. The null
    // checks keep two empty places from matching, and a match by either route means that the
    // object used below exists.
    const bool isSame = (down.HasObject() && down.touchedObject == up.touchedObject) ||
                        (down.IsPressable() && down.relatedPressableObject == up.relatedPressableObject);
    if (isSame && up.touchedObject->GetTag() != InvisibleUiTag) validTapOnUiObjectEvent.Raise(up);
}

}  // namespace Quorbit::Ui
