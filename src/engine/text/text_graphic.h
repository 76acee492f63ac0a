#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/insets.h"
#include "engine/canvas/layout/layout_interfaces.h"
#include "engine/text/text_body.h"

namespace Engine {

/// A text on a canvas. Every change that can alter its size goes through `SetLayoutDirty`, active or not.
class TextGraphic : public Graphic, public TextBody, public ILayoutElement {
public:
    static void Describe(Base::TypeBuilder<TextGraphic>& type);

    /// Kept free inside the rectangle.
    const Insets& GetMargin() const { return margin; }

    /// Preferred sizes include the margins.
    float GetPreferredWidth() override;
    float GetPreferredHeight() override;
    /// The preferred height that the text would have in a rectangle of that width.
    float GetPreferredHeightAt(float width);

protected:
    explicit TextGraphic(bool richText);

    void OnPopulateMesh(DrawList& target) override;

private:
    Base::Vec2 GetMarginSize() const { return {margin.left + margin.right, margin.top + margin.bottom}; }
    void OnTextChanged(Effect effect) override;
    float GetPixelDensity() const override;

    Insets margin;
};

}  // namespace Engine
