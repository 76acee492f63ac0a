#pragma once

#include "engine/text/text.h"
#include "ui/widgets/layout/reference_scale.h"
#include "ui/widgets/text/quorbit_lettrix.h"

namespace Quorbit::Ui {

/// A plain text whose font size follows a reference rectangle, cut to a whole number at every layout pass.
class ScaledText : public Engine::Text, public ReferenceScale {
public:
    using Mode = ReferenceScaleMode;

    static void Describe(Base::TypeBuilder<ScaledText>& type);

    /// The font size before scaling.
    int GetTargetFontSize() const { return targetFontSize; }
    void SetTargetFontSize(int value);
    /// The size that its layout gives it: the target, scaled and cut to a whole number.
    int GetScaledFontSize() const;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

protected:
    void OnAfterDeserialise() override { CheckTargetSize(); }

private:
    void ApplyScale();

    int targetFontSize = 0;
};

/// A rich text whose font size, or its range when it sizes itself, follows a reference rectangle. Targets left at 0
/// take the sizes it was designed with.
class ScaledLettrix : public QuorbitLettrix, public ReferenceScale {
public:
    using Mode = ReferenceScaleMode;

    static void Describe(Base::TypeBuilder<ScaledLettrix>& type);

    /// The font size before scaling, used while it does not size itself.
    float GetTargetFontSize() const { return targetFontSize; }
    void SetTargetFontSize(float value);

protected:
    void OnAfterDeserialise() override;
    void OnPopulateMesh(Engine::DrawList& target) override;

private:
    float targetFontSize = 0.0f;
    float targetFontMinimumSize = 0.0f;
    float targetFontMaximumSize = 0.0f;
};

}  // namespace Quorbit::Ui
