#pragma once

#include "engine/canvas/layout/grid_layout_group.h"
#include "ui/widgets/layout/quorbit_layout_group.h"
#include "ui/widgets/layout/reference_scale.h"

namespace Quorbit::Ui {

/// A row or a column whose spacing follows a reference rectangle.
template <class Group>
class ScaledLinearGroup : public Group, public ReferenceScale {
public:
    using Mode = ReferenceScaleMode;

    static void Describe(Base::TypeBuilder<ScaledLinearGroup>& type) {
        type.template Extends<Group>().Field("unscaledSpacing", &ScaledLinearGroup::unscaledSpacing);
        DescribeScale(type);
    }

    void CalculateLayoutInputHorizontal() override {
        this->SetSpacing(unscaledSpacing * GetScale());
        Group::CalculateLayoutInputHorizontal();
    }

protected:
    void OnAfterDeserialise() override { CheckTargetSize(); }

private:
    float unscaledSpacing = 0.0f;
};

using ScaledHorizontalLayoutGroup = ScaledLinearGroup<Engine::HorizontalLayoutGroup>;
using ScaledVerticalLayoutGroup = ScaledLinearGroup<Engine::VerticalLayoutGroup>;

/// An orientation-aware group whose spacing and padding follow a reference rectangle.
class ScaledQuorbitLayoutGroup : public QuorbitLayoutGroup, public ReferenceScale {
public:
    using ScaleMode = ReferenceScaleMode;

    static void Describe(Base::TypeBuilder<ScaledQuorbitLayoutGroup>& type);

    void CalculateLayoutInputHorizontal() override;

protected:
    void OnAfterDeserialise() override { CheckTargetSize(); }

private:
    float unscaledSpacing = 0.0f;
    Engine::RectOffset unscaledPadding;
};

/// A grid whose cells and spacing follow a reference rectangle.
class ScaledGridLayoutGroup : public Engine::GridLayoutGroup, public ReferenceScale {
public:
    using Mode = ReferenceScaleMode;

    static void Describe(Base::TypeBuilder<ScaledGridLayoutGroup>& type);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;

protected:
    void OnAfterDeserialise() override { CheckTargetSize(); }

private:
    void ApplyScale();

    Base::Vec2 unscaledCellSize{100.0f};
    Base::Vec2 unscaledSpacing{0.0f};
};

}  // namespace Quorbit::Ui
