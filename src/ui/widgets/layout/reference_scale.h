#pragma once

#include "engine/canvas/rect_transform.h"

namespace Quorbit::Ui {

enum class ReferenceScaleMode { Unscaled, Width, Height };
DESCRIBE_ENUM(ReferenceScaleMode, Unscaled, Width, Height)

/// A base for widgets whose designed sizes follow the size of another rectangle.
class ReferenceScale {
public:
    /// The reference's present width or height over the target size; 1 when unscaled or without a reference.
    float GetScale() const {
        if (!referenceTransform || scaleMode == ReferenceScaleMode::Unscaled) return 1.0f;
        const Base::Rect& rect = referenceTransform->GetRect();
        return (scaleMode == ReferenceScaleMode::Width ? rect.width : rect.height) / targetSize;
    }

protected:
    template <class Widget>
    static void DescribeScale(Base::TypeBuilder<Widget>& type, const char* modeKey = "mode") {
        type.Field("referenceTransform", &ReferenceScale::referenceTransform)
            .Field(modeKey, &ReferenceScale::scaleMode)
            .Field("targetSize", &ReferenceScale::targetSize);
    }

    /// For OnAfterDeserialise: without a target size every size would be infinite.
    void CheckTargetSize() const {
        if (referenceTransform && scaleMode != ReferenceScaleMode::Unscaled && targetSize <= 0.0f)
            throw Base::FormatError("a scaled widget needs a targetSize above 0");
    }

private:
    Engine::Handle<Engine::RectTransform> referenceTransform;
    ReferenceScaleMode scaleMode = ReferenceScaleMode::Unscaled;
    float targetSize = 0.0f;
};

}  // namespace Quorbit::Ui
