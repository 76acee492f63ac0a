#include "ui/widgets/layout/radial_layout_group.h"

namespace Quorbit::Ui {

void RadialLayoutGroup::Describe(Base::TypeBuilder<RadialLayoutGroup>& type) {
    type.Extends<Engine::LayoutGroup>()
        .Field("angle", &RadialLayoutGroup::angle)
        .Field("angleOffset", &RadialLayoutGroup::angleOffset)
        .Field("segmentRatio", &RadialLayoutGroup::segmentRatio);
}

void RadialLayoutGroup::Calculate() {
    const float step = angle / static_cast<float>(GetSegmentCount());
    const float halfWidth = segmentRatio * 0.25f;
    float turn = angleOffset;
    for (int i = 0; i < GetChildCount(); ++i) {
        Engine::RectTransform* child = GetChild(i);
        if (!child || !child->GetGameObject().IsActiveSelf()) continue;
        child->SetAnchors({0.5f - halfWidth, 0.5f}, {0.5f + halfWidth, 1.0f});
        child->SetPivot({0.5f, 0.0f});
        child->SetLocalPosition(Base::Zero);
        child->SetLocalEulerAngles({0.0f, 0.0f, -turn});
        turn += step;
    }
}

int RadialLayoutGroup::GetActiveChildCount() const {
    int count = 0;
    for (int i = 0; i < GetChildCount(); ++i) count += GetGameObject().GetChild(i).IsActiveSelf() ? 1 : 0;
    return count;
}

Engine::RectTransform* RadialLayoutGroup::GetChild(int index) const {
    return Engine::RectTransform::Of(GetGameObject().GetChild(index));
}

void RadialLayoutGroup::OnEnable() {
    LayoutGroup::OnEnable();
    Calculate();
}

}  // namespace Quorbit::Ui
