#pragma once

#include <vector>

#include "base/event.h"
#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Game {

class Badge;
class TabView;

/// One tab of a TabView, as the view found it when it was made.
struct TabViewTab {
    Engine::Handle<TabView> Owner;
    Engine::Handle<Engine::RectTransform> RectTransform;
    Engine::Handle<Engine::Button> Button;
    /// Its anchored position at rest, as the current tab.
    Base::Vec2 Position{};
    Engine::Handle<::Game::Badge> Badge;
    Engine::RoutineHandle moveCoroutine;
};

/// A bar of tabs in front of a shared background. The current tab stands directly in front of the background, the
/// others behind it and moved by an offset; the whole bar can slide away. Moves take a quarter of a second of
/// unscaled time, and each change interrupts the one before.
class TabView : public Engine::Component {
public:
    using Tab = TabViewTab;

    static void Describe(Base::TypeBuilder<TabView>& type);

    int GetCount() const { return static_cast<int>(tabs.size()); }
    /// -1 when no tab is current.
    int GetCurrent() const { return current; }
    /// Out of range means no tab: the background then goes behind every tab.
    void SetCurrent(int value);
    /// The tabs whose objects are active.
    int GetEnabledCount() const;
    /// Activates exactly the tabs below that index.
    void SetEnabledCount(int value);
    bool GetMinimised() const { return minimised; }
    void SetMinimised(bool value);
    /// Ignored for a tab without a badge.
    void SetBadgeCount(int tabIndex, int count);
    void MoveToLast(Engine::RectTransform& rectangle) const;
    Engine::RectTransform& GetRectTransform() const;
    /// None while the background is the first child; otherwise the last of the tabs in sibling order.
    Engine::Handle<Engine::RectTransform> GetActiveTab() const;

    Base::Event<int> CurrentHasChanged;

protected:
    void Awake() override;
    void Start() override;

private:
    static Engine::Routine Move(Engine::Handle<Engine::RectTransform> rectangle, Base::Vec2 from, Base::Vec2 offset,
                                bool outwards);
    void MoveTab(Tab& tab, Base::Vec2 offset);

    Engine::Handle<Engine::RectTransform> background;
    std::vector<Engine::Handle<Engine::RectTransform>> tabs;
    Base::Vec2 inactiveOffet{};
    Base::Vec2 minimisedOffset{};
    Base::Vec2 position{};
    bool minimised = false;
    Engine::RoutineHandle minimiseCoroutine;
    int lastIndex = 0;
    std::vector<Tab> tabList;
    int current = -1;
};

}  // namespace Game
