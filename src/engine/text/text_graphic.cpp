/*
 * Connects a text to its canvas rectangle: margins are taken off before the text is wrapped or
 * drawn and added back to its preferred sizes. Changes come back as dirty flags, with a layout
 * pass requested only when the size may differ.
 */
#include "engine/text/text_graphic.h"

#include "engine/canvas/canvas.h"

namespace Engine {
namespace {

constexpr float DefaultFontSize = 32.0f;

}  // namespace

TextGraphic::TextGraphic(bool richText) : TextBody(DefaultFontSize, richText) {}

void TextGraphic::Describe(Base::TypeBuilder<TextGraphic>& type) {
    DescribeText(type.Extends<Graphic>());
    type.Field("margin", &TextGraphic::margin);
}

float TextGraphic::GetPreferredWidth() {
    return Measure(GetGenerationSettings(), Base::Infinity).x + GetMarginSize().x;
}

float TextGraphic::GetPreferredHeight() {
    return GetPreferredHeightAt(GetPixelAdjustedRect().width);
}

float TextGraphic::GetPreferredHeightAt(float width) {
    // With margins of 10 on each side, a width of 200 wraps the text at 180.
    return Measure(GetGenerationSettings(), width - GetMarginSize().x).y + GetMarginSize().y;
}

void TextGraphic::OnPopulateMesh(DrawList& target) {
    const Base::Rect rect = GetPixelAdjustedRect();
    // With y up, the top edge is the rectangle's greatest y, so the margin is subtracted.
    const Base::Vec2 topLeft(rect.x + margin.left, rect.GetMax().y - margin.top);
    BuildMesh(GetGenerationSettings(rect.GetSize() - GetMarginSize()), topLeft, GetColor(), target);
}

void TextGraphic::OnTextChanged(Effect effect) {
    SetVerticesDirty();
    if (effect == Effect::Layout) SetLayoutDirty();
}

float TextGraphic::GetPixelDensity() const {
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->GetPixelDensity() : 1.0f;
}

}  // namespace Engine
