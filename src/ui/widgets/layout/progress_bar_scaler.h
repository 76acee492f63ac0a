#pragma once

#include "engine/canvas/insets.h"
#include "engine/canvas/rect_transform.h"
#include "framework/runtime/objects/vantle_behaviour.h"

namespace Quorbit::Ui {

/// Sizes a bar to a share of its parent, from one of the parent's edges.
class ProgressBarScaler : public VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<ProgressBarScaler>& type);

    float GetProgress() const { return progress; }
    /// Counts as 0 below that, and as 1 above.
    void SetProgress(float value) { progress = value; }

    /// Takes the bar's insets from its anchors, and enables it.
    void Initialise();
    /// Lets a bar that had no size when it started begin to work.
    void DimensionsChanged();

protected:
    void Start() override;
    void Update() override;

private:
    Engine::RectTransform::Edge edge = Engine::RectTransform::Edge::Left;
    float progress = 0.0f;
    float minimumScale = 0.0f;
    float maximumScale = 1.0f;

    Engine::Insets insets;
    Engine::Handle<Engine::RectTransform> localTransform;
    Engine::Handle<Engine::RectTransform> parentTransform;
};

}  // namespace Quorbit::Ui
