#include "engine/canvas/mask.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"

namespace Engine {

bool Mask::IsRaycastLocationValid(Base::Vec2 screenPoint, const Camera* eventCamera) {
    return GetRectTransform().ContainsScreenPoint(screenPoint, eventCamera);
}

void Mask::OnEnable() {
    Canvas::MarkOrderDirty(GetGameObject());
}

void Mask::OnDisable() {
    Canvas::MarkOrderDirty(GetGameObject());
}

}  // namespace Engine
