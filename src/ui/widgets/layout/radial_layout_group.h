#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace Quorbit::Ui {

/// Turns its children into spokes that stand on its centre, reach its top edge and are spread clockwise over an arc.
class RadialLayoutGroup : public Engine::LayoutGroup {
public:
    static void Describe(Base::TypeBuilder<RadialLayoutGroup>& type);

    void Calculate();

    int GetChildCount() const { return GetGameObject().GetChildCount(); }
    int GetActiveChildCount() const;
    /// Null for a child with a plain transform.
    Engine::RectTransform* GetChild(int index) const;
    /// Whether the arc is a full circle.
    bool IsComplete() const { return angle >= FullCircle; }
    /// On an open arc the first and the last child sit at its ends, which makes one segment fewer.
    int GetSegmentCount() const { return std::max(1, GetActiveChildCount() - (IsComplete() ? 0 : 1)); }

    // The spokes are held by anchors, so nothing is left to do once sizes are known.
    void CalculateLayoutInputHorizontal() override { Calculate(); }
    void CalculateLayoutInputVertical() override { Calculate(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

protected:
    void OnEnable() override;

private:
    static constexpr float FullCircle = 360.0f;

    float angle = FullCircle;
    float angleOffset = 0.0f;
    /// A spoke's width, as a share of half the group's.
    float segmentRatio = 1.0f;
};

}  // namespace Quorbit::Ui
