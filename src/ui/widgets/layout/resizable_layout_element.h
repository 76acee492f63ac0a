#pragma once

#include <functional>

#include "ui/widgets/layout/scaled_layout_element.h"

namespace Quorbit::Ui {

/// A layout element that animates between no size at all and its designed size.
class ResizableLayoutElement : public ScaledLayoutElement {
public:
    static void Describe(Base::TypeBuilder<ResizableLayoutElement>& type);

    /// With the expansion that was reached, 0 or 1. The first frame raises it too.
    Base::Event<float> ElementHasResized;
    /// With the present expansion, on each frame on the way.
    Base::Event<float> ElementIsResizing;

    /// The source of the time step, in seconds. None selects the scaled frame time.
    void SetDeltaTimeFunction(std::function<float()> function) { deltaTimeFunction = std::move(function); }

    /// Whether it is expanded, or on its way there.
    bool IsExpanded() const { return targetExpansion == 1.0f; }
    /// Starts from nothing, unless it is fully expanded already.
    void Expand();
    /// Carries on from the present size.
    void Contract();

    /// Whether the animation is running.
    bool IsActive() const { return active; }
    void SetActive(bool value) { active = value; }

    float GetFlexibleWidth() override { return Multiply(LayoutElement::GetFlexibleWidth(), expansion); }
    float GetFlexibleHeight() override { return Multiply(LayoutElement::GetFlexibleHeight(), expansion); }

protected:
    void Update() override;
    float GetSizeFactor() const override { return GetScale() * expansion; }

private:
    bool IsAtTarget() const { return std::abs(targetExpansion - expansion) <= Base::SmallestFloat; }

    std::function<float()> deltaTimeFunction;
    float expansion = 0.0f;
    float targetExpansion = 0.0f;
    /// Full expansions a second.
    float moveSpeed = 3.0f;
    bool active = true;
};

}  // namespace Quorbit::Ui
