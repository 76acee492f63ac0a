/*
 * Sets the font sizes of two kinds of text to a target size times the scale from ReferenceScale.
 * The plain text does so during layout, the rich text just before its mesh is made, so their
 * setters mark the layout and the vertices dirty respectively.
 */
#include "ui/widgets/text/scaled_texts.h"

#include "base/numbers.h"

namespace Quorbit::Ui {

void ScaledText::Describe(Base::TypeBuilder<ScaledText>& type) {
    DescribeScale(type.Extends<Engine::Text>());
    type.Field("targetFontSize", &ScaledText::targetFontSize);
}

void ScaledText::SetTargetFontSize(int value) {
    if (value == targetFontSize) return;
    targetFontSize = value;
    // The scaled size is applied with the layout.
    SetLayoutDirty();
}

void ScaledText::CalculateLayoutInputHorizontal() {
    Text::CalculateLayoutInputHorizontal();
    ApplyScale();
}

void ScaledText::CalculateLayoutInputVertical() {
    Text::CalculateLayoutInputVertical();
    ApplyScale();
}

int ScaledText::GetScaledFontSize() const {
    // Cut, not rounded: a target of 15 at scale 0.75 is 11.25 and gives 11.
    return Base::TruncateToInt(static_cast<float>(targetFontSize) * GetScale());
}

void ScaledText::ApplyScale() {
    SetFontSize(static_cast<float>(GetScaledFontSize()));
}

void ScaledLettrix::Describe(Base::TypeBuilder<ScaledLettrix>& type) {
    DescribeScale(type.Extends<QuorbitLettrix>());
    type.Field("targetFontSize", &ScaledLettrix::targetFontSize)
        .Field("targetFontMinimumSize", &ScaledLettrix::targetFontMinimumSize)
        .Field("targetFontMaximumSize", &ScaledLettrix::targetFontMaximumSize);
}

void ScaledLettrix::SetTargetFontSize(float value) {
    if (value == targetFontSize) return;
    targetFontSize = value;
    // The scaled size is applied when the mesh is made.
    SetVerticesDirty();
}

void ScaledLettrix::OnAfterDeserialise() {
    QuorbitLettrix::OnAfterDeserialise();
    CheckTargetSize();
    // Runs after the base has read its sizes, which stand in for targets of 0. From then on the
    // targets are the source, since the sizes themselves are overwritten with scaled ones.
    if (targetFontSize == 0.0f) targetFontSize = GetFontSize();
    if (targetFontMinimumSize == 0.0f) targetFontMinimumSize = GetFontSizeMin();
    if (targetFontMaximumSize == 0.0f) targetFontMaximumSize = GetFontSizeMax();
}

void ScaledLettrix::OnPopulateMesh(Engine::DrawList& target) {
    const float scale = GetScale();
    // When the text sizes itself, the limits are scaled and rounded; otherwise the size keeps its
    // fraction, so 15 at 0.75 stays 11.25. Either must be set before the base makes the mesh.
    if (GetAutoSize()) {
        SetFontSizeMin(Base::Round(targetFontMinimumSize * scale));
        SetFontSizeMax(Base::Round(targetFontMaximumSize * scale));
    } else {
        SetFontSize(targetFontSize * scale);
    }
    QuorbitLettrix::OnPopulateMesh(target);
}

}  // namespace Quorbit::Ui
