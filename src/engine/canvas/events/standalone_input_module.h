#pragma once

#include <map>
#include <vector>

#include "engine/canvas/events/pointer_event_data.h"
#include "engine/core/component.h"

namespace Engine {

class EventSystem;
struct Touch;

/// Turns each frame's touches and wheel turns into pointer events. A touch gives enter, down, up, click and exit; a
/// drag that another object takes, or a cancelled touch, ends the press with exit and up, and no click.
class StandaloneInputModule : public Component {
public:
    /// How far a finger moves, in pixels, before it drags.
    static constexpr float DragThreshold = 10.0f;

    static void Describe(Base::TypeBuilder<StandaloneInputModule>& type);

    /// Called once a frame by the current event system.
    virtual void Process();
    /// The pointer as it was last processed; null for one that is not there. Valid during this frame.
    const PointerEventData* GetLastPointerEventData(int pointerId) const;
    /// Ends every press and drag without a click.
    void CancelPointers();

protected:
    void OnDisable() override { CancelPointers(); }

    EventSystem& GetEventSystem() const;
    /// Brings the touch's pointer up to date and casts its ray. It raises no event, and may be called repeatedly.
    const PointerEventData& GetTouchPointerEventData(const Touch& touch);

private:
    struct Pointer {
        PointerEventData data;
        /// The object under the pointer and its ancestors, innermost first.
        std::vector<Handle<GameObject>> hovered;
    };

    void ProcessTouch(const Touch& touch);
    void ProcessScroll();
    void Press(PointerEventData& data);
    void Drag(Pointer& pointer);
    void Release(Pointer& pointer);
    void CancelPress(Pointer& pointer);
    void Hover(Pointer& pointer, Handle<GameObject> target);

    std::map<int, Pointer> pointers;
};

}  // namespace Engine
