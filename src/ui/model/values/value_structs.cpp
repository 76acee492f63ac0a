/*
 * Describes RectTransformChild for loading, and looks its named child up afresh at each call,
 * without caching.
 */
#include "ui/model/values/value_structs.h"

#include "engine/canvas/rect_transform.h"

namespace Quorbit::Ui {

void RectTransformChild::Describe(Base::TypeBuilder<RectTransformChild>& type) {
    type.Field("rootRectTransform", &RectTransformChild::rootRectTransform).Field("child", &RectTransformChild::child);
}

Engine::Handle<Engine::RectTransform> RectTransformChild::GetRectTransform() const {
    // Also covers a null root, which comes back as null before its children are asked for.
    if (child.empty() || !rootRectTransform) return rootRectTransform;
    for (const auto& below :
         rootRectTransform->GetComponentsInChildren<Engine::RectTransform>(Engine::Inactive::Include)) {
        if (below->GetName() == child) return below;
    }
    return rootRectTransform;
}

}  // namespace Quorbit::Ui
