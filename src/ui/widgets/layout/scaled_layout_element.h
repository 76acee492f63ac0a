#pragma once

#include "engine/canvas/layout/layout_element.h"
#include "ui/widgets/layout/reference_scale.h"

namespace Quorbit::Ui {

/// The base of layout elements that report their designed minimum and preferred sizes multiplied by a factor.
class MultipliedLayoutElement : public Engine::LayoutElement {
public:
    float GetMinWidth() override { return Multiply(LayoutElement::GetMinWidth(), GetSizeFactor()); }
    float GetMinHeight() override { return Multiply(LayoutElement::GetMinHeight(), GetSizeFactor()); }
    float GetPreferredWidth() override { return Multiply(LayoutElement::GetPreferredWidth(), GetSizeFactor()); }
    float GetPreferredHeight() override { return Multiply(LayoutElement::GetPreferredHeight(), GetSizeFactor()); }

protected:
    virtual float GetSizeFactor() const = 0;

    /// An unset size stays unset, also at a factor of 0.
    static float Multiply(float size, float factor) { return size < 0.0f ? Engine::UnsetSize : size * factor; }
};

/// A layout element whose sizes follow a reference rectangle.
class ScaledLayoutElement : public MultipliedLayoutElement, public ReferenceScale {
public:
    using Mode = ReferenceScaleMode;

    static void Describe(Base::TypeBuilder<ScaledLayoutElement>& type) {
        DescribeScale(type.Extends<Engine::LayoutElement>());
    }

protected:
    void OnAfterDeserialise() override { CheckTargetSize(); }
    float GetSizeFactor() const override { return GetScale(); }
};

}  // namespace Quorbit::Ui
