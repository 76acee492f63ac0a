/*
 * Runs a bar of tabs by changing sibling order and anchored positions. Awake builds one record per
 * entry of tabs, and Start reads the hierarchy to find the front slot and the tab that is current.
 * From then on a click or a caller goes through SetCurrent, which reorders the objects, starts a
 * move for the tabs and raises CurrentHasChanged. Moves are coroutines whose handles are kept, so
 * that a new one can stop the old.
 */
#include "screens/kit/tab_view.h"

#include <algorithm>

#include "engine/canvas/controls/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "screens/kit/badge.h"

namespace Game {

namespace {

// In seconds. Move's factor of 4 is its reciprocal (4 * 0.25 = 1), so the two must change
// together.
constexpr float MoveDuration = 0.25f;

}  // namespace

void TabView::Describe(Base::TypeBuilder<TabView>& type) {
    type.Extends<Engine::Component>()
        .Field("background", &TabView::background, Base::Required)
        .Field("tabs", &TabView::tabs)
        .Field("inactiveOffet", &TabView::inactiveOffet)
        .Field("minimisedOffset", &TabView::minimisedOffset);
}

void TabView::Awake() {
    tabList.clear();
    for (int index = 0; index < GetCount(); ++index) {
        const auto& rectangle = tabs[index];
        // An empty entry still gets a record, which keeps tabList and tabs on the same indices.
        Tab tab;
        tab.Owner = this;
        tab.RectTransform = rectangle;
        if (rectangle) {
            Engine::GameObject& object = rectangle->GetGameObject();
            tab.Button = object.GetComponent<Engine::Button>();
            // Only a badge that is showing now is found.
            tab.Badge = object.GetComponentInChildren<Badge>();
            // Taken before any move starts, since later moves are measured from it.
            tab.Position = rectangle->GetAnchoredPosition();
            if (tab.Button) {
                tab.Button->Clicked.Add(this, [this, index] { SetCurrent(index); });
            }
        }
        tabList.push_back(std::move(tab));
    }
}

void TabView::Start() {
    position = GetRectTransform().GetAnchoredPosition();
    // Becomes the highest sibling index among the background and the tabs: with the background at
    // 2 and tabs at 0, 1 and 3 it is 3.
    lastIndex = background ? background->GetGameObject().GetSiblingIndex() : 0;
    for (const auto& tab : tabs) {
        if (tab) lastIndex = std::max(lastIndex, tab->GetGameObject().GetSiblingIndex());
    }
    const auto active = GetActiveTab();
    const auto found = std::find(tabs.begin(), tabs.end(), active);
    current = active && found != tabs.end() ? static_cast<int>(found - tabs.begin()) : -1;
}

Engine::RectTransform& TabView::GetRectTransform() const {
    return static_cast<Engine::RectTransform&>(GetTransform());
}

Engine::Handle<Engine::RectTransform> TabView::GetActiveTab() const {
    // Index 0 is where SetCurrent puts the background when no tab is current.
    if (!background || background->GetGameObject().GetSiblingIndex() == 0) return nullptr;
    Engine::Handle<Engine::RectTransform> last;
    int lastSibling = -1;
    for (const auto& tab : tabs) {
        if (!tab) continue;
        const int sibling = tab->GetGameObject().GetSiblingIndex();
        if (sibling > lastSibling) {
            lastSibling = sibling;
            last = tab;
        }
    }
    return last;
}

void TabView::SetCurrent(int value) {
    // With three tabs, both 3 and -5 become -1, so they count as the same value in the next test.
    if (value < 0 || value >= GetCount()) value = -1;
    if (value == current) return;
    current = value;
    if (value == -1) {
        if (background) background->GetGameObject().SetSiblingIndex(0);
    } else {
        // The order matters. With lastIndex 3 the background goes to 3 first; the tab then takes 3
        // and pushes the background down to 2, directly behind it.
        if (background) MoveToLast(*background);
        if (tabs[value]) MoveToLast(*tabs[value]);
    }
    for (int index = 0; index < static_cast<int>(tabList.size()); ++index) {
        // A zero offset holds the current tab at its rest position for the whole move.
        MoveTab(tabList[index], index == current ? Base::Vec2() : inactiveOffet);
    }
    // Comes last, so listeners already see the new current tab and sibling order. Setting the same
    // value again returned earlier and raises nothing.
    CurrentHasChanged.Raise(value);
}

int TabView::GetEnabledCount() const {
    return static_cast<int>(std::count_if(tabs.begin(), tabs.end(),
                                          [](const auto& tab) { return tab && tab->GetGameObject().IsActiveSelf(); }));
}

void TabView::SetEnabledCount(int value) {
    for (int index = 0; index < GetCount(); ++index) {
        // With four tabs, 2 leaves tabs 0 and 1 active, and 0 or less deactivates them all. The
        // current tab is not changed.
        if (tabs[index]) tabs[index]->GetGameObject().SetActive(index < value);
    }
}

void TabView::SetMinimised(bool value) {
    if (value == minimised) return;
    minimised = value;
    // Two running moves would both write the bar's position each frame.
    minimiseCoroutine.Stop();
    minimiseCoroutine = StartRoutine(Move(&GetRectTransform(), position, minimisedOffset, value));
}

void TabView::SetBadgeCount(int tabIndex, int count) {
    // Tests tabList rather than tabs, as the badges are found in Awake; a call before that is
    // ignored.
    if (tabIndex < 0 || tabIndex >= static_cast<int>(tabList.size())) return;
    if (const auto& badge = tabList[tabIndex].Badge) badge->SetCount(count);
}

void TabView::MoveToLast(Engine::RectTransform& rectangle) const {
    rectangle.GetGameObject().SetSiblingIndex(lastIndex);
}

void TabView::MoveTab(Tab& tab, Base::Vec2 offset) {
    tab.moveCoroutine.Stop();
    if (!tab.RectTransform) return;
    tab.moveCoroutine = StartRoutine(Move(tab.RectTransform, tab.Position, offset, true));
}

Engine::Routine TabView::Move(Engine::Handle<Engine::RectTransform> rectangle, Base::Vec2 from, Base::Vec2 offset,
                              bool outwards) {
    float elapsed = 0.0f;
    for (;;) {
        elapsed += Engine::Time::GetUnscaledDeltaTime();
        const float progress = std::clamp(4.0f * elapsed, 0.0f, 1.0f);
        // The rectangle may have been destroyed while the routine waited for the next frame.
        if (!rectangle) co_return;
        // After 0.1 s progress is 0.4, so an offset of 20 adds 8 on the way out and 12 on the way
        // back.
        rectangle->SetAnchoredPosition(from + offset * (outwards ? progress : 1.0f - progress));
        // Tested after the position is written, so the last write has progress 1 and lands exactly
        // on the end point.
        if (elapsed >= MoveDuration) co_return;
        co_await Engine::NextFrame();
    }
}

}  // namespace Game
