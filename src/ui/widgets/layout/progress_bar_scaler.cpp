#include "ui/widgets/layout/progress_bar_scaler.h"

namespace Quorbit::Ui {

void ProgressBarScaler::Describe(Base::TypeBuilder<ProgressBarScaler>& type) {
    type.Extends<VantleBehaviour>()
        .Mark(Engine::Needs<Engine::RectTransform>())
        .Field("edge", &ProgressBarScaler::edge)
        .Field("progress", &ProgressBarScaler::progress)
        .Field("minimumScale", &ProgressBarScaler::minimumScale)
        .Field("maximumScale", &ProgressBarScaler::maximumScale);
}

void ProgressBarScaler::Initialise() {
    const Base::Vec2 room = parentTransform->GetRect().GetSize();
    const Base::Vec2 before = localTransform->GetAnchorMin() * room;
    const Base::Vec2 after = (1.0f - localTransform->GetAnchorMax()) * room;
    // The space below the anchors becomes the top inset, and the space above them the bottom one.
    insets = {.left = before.x, .top = before.y, .right = after.x, .bottom = after.y};
    SetEnabled(true);
}

void ProgressBarScaler::DimensionsChanged() {
    if (parentTransform && !IsEnabled()) Initialise();
}

void ProgressBarScaler::Start() {
    localTransform = Engine::RectTransform::Of(GetGameObject());
    parentTransform = localTransform->GetParentRect();
    const Base::Rect& rect = localTransform->GetRect();
    if (parentTransform && rect.width != 0.0f && rect.height != 0.0f) return Initialise();

    SetEnabled(false);
    localTransform->SetSizeWithCurrentAnchors(Engine::Axis::Horizontal, 1.0f);
    DimensionsChanged();
}

void ProgressBarScaler::Update() {
    using enum Engine::RectTransform::Edge;
    // NaN counts as no progress.
    const float scale = Base::Lerp(minimumScale, maximumScale, progress > 0.0f ? progress : 0.0f);
    const Base::Vec2 size = parentTransform->GetRect().GetSize() * scale;
    switch (edge) {
        case Left: return localTransform->SetInsetAndSizeFromParentEdge(edge, insets.left, size.x);
        case Right: return localTransform->SetInsetAndSizeFromParentEdge(edge, insets.right, size.x);
        case Top: return localTransform->SetInsetAndSizeFromParentEdge(edge, insets.top, size.y);
        case Bottom: return localTransform->SetInsetAndSizeFromParentEdge(edge, insets.bottom, size.y);
    }
    throw Base::InvalidOperationError("Unsupported edge mode");
}

}  // namespace Quorbit::Ui
