#pragma once

#include <vector>

#include "engine/canvas/events/pointer_event_data.h"
#include "engine/core/component.h"

namespace Engine {

class StandaloneInputModule;

/// Runs the input module on its object at the start of each frame, and knows which control is selected. Of several
/// that are enabled, only the current one works.
class EventSystem : public Component {
public:
    /// The one that has been enabled longest; none when there is none.
    static Handle<EventSystem> GetCurrent();

    /// Fills `results` with what every enabled raycaster finds at the pointer's position, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    /// The topmost hit; it has no object when there is none.
    RaycastResult RaycastFirst(const PointerEventData& eventData);
    /// Whether that finger is over the UI in this frame, which may be the one in which it was lifted.
    bool IsPointerOverGameObject(int pointerId = PointerEventData::MousePointerId) const;

    Handle<GameObject> GetSelectedGameObject() const { return selected; }
    void SetSelectedGameObject(Handle<GameObject> object);

    /// None while it is missing or disabled.
    Handle<StandaloneInputModule> GetInputModule() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<GameObject> selected;
    std::vector<RaycastResult> hits;
};

}  // namespace Engine
