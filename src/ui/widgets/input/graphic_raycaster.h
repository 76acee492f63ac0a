#pragma once

#include <functional>

#include "engine/canvas/events/graphic_raycaster.h"
#include "ui/model/fwd.h"

namespace Quorbit::Ui {

/// A raycaster that its panel knows of, and so switches off while input is blocked. In content: "Ui.GraphicRaycaster".
class GraphicRaycaster : public Engine::GraphicRaycaster {
public:
    using Results = std::vector<Engine::RaycastResult>;
    using Filter = std::function<void(Results&)>;

    static void Describe(Base::TypeBuilder<GraphicRaycaster>& type);

    /// Sees the results after every raycast of every raycaster of this kind.
    static void SetFilterRaycastArrayDelegate(Filter filter);

    void Raycast(const Engine::PointerEventData& eventData, Results& resultAppendList) override;
    void Raycast(Base::Vec2 position, Results& resultAppendList);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    /// The nearest one above, unless content names another.
    Engine::Handle<UiPanel> uiPanel;
};

}  // namespace Quorbit::Ui
