#pragma once

#include <vector>

#include "engine/canvas/events/pointer_event_data.h"
#include "engine/core/component.h"
#include "engine/core/live_list.h"

namespace Engine {

/// Lets pointers hit the graphics of the canvas on its object, for as long as it is enabled. A nested canvas needs a
/// raycaster of its own.
class GraphicRaycaster : public Component {
public:
    static void Describe(Base::TypeBuilder<GraphicRaycaster>& type);
    static LiveList<GraphicRaycaster>& GetEnabled();

    /// Appends the graphics at the pointer's position, topmost first.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList);

protected:
    void OnEnable() override { GetEnabled().Add(*this); }
    void OnDisable() override { GetEnabled().Remove(*this); }
};

}  // namespace Engine
