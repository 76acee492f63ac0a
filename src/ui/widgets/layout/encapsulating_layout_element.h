#pragma once

#include <vector>

#include "engine/canvas/layout/layout_element.h"

namespace Quorbit::Ui {

/// A layout element that asks for the size of its largest child, and can ease towards a new one.
class EncapsulatingLayoutElement : public Engine::LayoutElement {
public:
    static void Describe(Base::TypeBuilder<EncapsulatingLayoutElement>& type);

    bool IsSmoothResize() const { return smoothResizeDuration > Base::SmallestFloat; }
    /// Measures the children now. It otherwise happens in the late update after they change.
    void Refresh();
    void ForceRefresh(bool forceLayoutRebuild);

    /// The larger of the two, held to the maximum when there is one.
    float ClampedMaximumWidth(float a, float b) const;
    float ClampedMaximumHeight(float a, float b) const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float GetMinWidth() override;
    float GetPreferredWidth() override;
    float GetMinHeight() override;
    float GetPreferredHeight() override;

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnTransformChildrenChanged() override { dirty = true; }

private:
    struct Sizes {
        float minWidth = 0.0f;
        float minHeight = 0.0f;
        float preferredWidth = 0.0f;
        float preferredHeight = 0.0f;

        bool operator==(const Sizes&) const = default;
    };

    Sizes MeasureChildren() const;
    bool HaveActiveChildrenChanged() const;
    float Report(float designed, float Sizes::*size);
    float SmoothValue(float wanted, float& previousTarget, float& value);

    /// Not above 0 means no maximum.
    float maximumWidth = Engine::UnsetSize;
    float maximumHeight = Engine::UnsetSize;
    float smoothResizeDuration = 0.0f;

    /// The active children in order, and the elements that speak for them.
    std::vector<Engine::Handle<Engine::GameObject>> children;
    std::vector<Engine::Handle<Engine::ILayoutElement>> childElements;
    Sizes largest;
    Sizes target;
    Sizes current;
    float smoothTimer = 0.0f;
    bool smooth = false;
    bool dirty = false;
    bool forceRebuild = false;
};

}  // namespace Quorbit::Ui
