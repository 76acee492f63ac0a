#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "framework/runtime/objects/vantle_behaviour.h"
#include "ui/model/ui_populator.h"

namespace Engine {
class RectTransform;
}

namespace Quorbit::Ui {

class ScrollRect;

/// A fixed widget that a ScrollViewSelector can be sent to.
class ScrollViewLocator : public VantleBehaviour, public IUiLocator {
public:
    static void Describe(Base::TypeBuilder<ScrollViewLocator>& type);

    std::string GetLocatorId() const override { return locatorId; }
    /// Its anchored position, or with `overridePivot`, the point of its rectangle at `pivot`.
    Base::Vec2 GetPosition() const override;
    bool IsActive() const override;
    Engine::RectTransform& GetRectTransform() const;

private:
    std::string locatorId;
    bool overridePivot = false;
    Base::Vec2 pivot{0.5f, 0.5f};
};

/// Scrolls a scroll view smoothly to a widget chosen by its id: one of its own locators, or one that a list of cells
/// offers. A drag cancels it, and a locator that is not active yet is waited for.
class ScrollViewSelector : public VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<ScrollViewSelector>& type);

    /// False, doing nothing, until the frame after creation. An unknown id stops a scroll that is going on, and
    /// starts none.
    bool Select(const std::string& id);
    void SetNormalizedPosition(Base::Vec2 position);
    bool IsCancelled() const { return cancelled; }
    bool IsFinished() const { return finished; }

protected:
    void Awake() override;
    UpdateState OnUpdate() override;

private:
    Engine::Handle<ScrollRect> scrollRect;
    Engine::Handle<Engine::RectTransform> content;
    std::vector<Engine::Handle<ScrollViewLocator>> locatorList;
    std::vector<Engine::Handle<UiLocatorContainerPopulator>> locatorContainerList;
    /// The share of the way left after a second; 0 jumps at once.
    float smoothing = 0.0f;

    Base::OrderedMap<std::string, Engine::Handle<IUiLocator>> locatorMap;
    Engine::Handle<IUiLocator> currentLocator;
    bool cancelled = false;
    bool finished = false;
    bool ready = false;
};

}  // namespace Quorbit::Ui
