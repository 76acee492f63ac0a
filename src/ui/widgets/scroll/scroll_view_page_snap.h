#pragma once

#include <vector>

#include "framework/runtime/objects/vantle_behaviour.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace Quorbit::Ui {

class ScrollRect;

/// Marks a page of a ScrollViewPageSnap: the first page with the highest priority above 0 is the one to open on.
class ScrollViewPagePriority : public VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<ScrollViewPagePriority>& type);

    int priority = 0;
};

/// Turns a scroll view into a row of pages, its content's active children, and brings one page into view after each
/// release, each request for a page and each change of the content. It works only while it moves the view.
class ScrollViewPageSnap : public VantleBehaviour {
public:
    struct Page {
        int GetPriority() const { return PagePriority ? PagePriority->priority : 0; }

        Engine::Handle<Engine::RectTransform> Transform;
        /// Looked up once, when the page is first seen.
        Engine::Handle<ScrollViewPagePriority> PagePriority;
    };

    static void Describe(Base::TypeBuilder<ScrollViewPageSnap>& type);

    int GetPageCount() const { return static_cast<int>(pageList.size()); }
    /// The page asked for, within the pages there are.
    int GetActivePage() const;
    /// Ignored while the view is being dragged; otherwise kept as it is and clamped when it is read.
    void SetActivePage(int page);
    int GetPriorityPage() const;
    bool IsInteractable() const;
    void SetInteractable(bool value);
    /// Whether the last snap was cut short by a drag, or reached its page. Neither is ever cleared.
    bool IsCancelled() const { return cancelled; }
    bool IsFinished() const { return finished; }

    /// Has the page list rebuilt at the next update.
    void RefreshPages();

    /// The scroll view's, passed on as it is.
    Base::Event<Base::Vec2, Base::Vec2, bool> draggingOverLimit;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    UpdateState OnUpdate() override;

private:
    void ContentSizeChanged(Base::Vec3 size);
    void DraggingChanged(bool dragging);
    void OnDraggingOverLimit(Base::Vec2 limit, Base::Vec2 velocity, bool held);
    void Wake();
    void UpdatePageList();
    int GetClosestPage() const;
    /// Where a released drag leads: one page on when it was flung, else the page that shows most.
    int GetTargetPage() const;

    Engine::Handle<ScrollRect> scrollRect;
    Engine::Handle<Engine::RectTransform> content;
    /// The share of the way left after a second.
    float smoothing = 0.01f;
    /// In viewport sizes a second.
    float jogVelocityThreshold = 0.5f;
    std::vector<Page> pageList;
    int targetPage = 0;
    bool refreshPages = false;
    bool cancelled = false;
    bool finished = false;
};

/// A dot for each page of a ScrollViewPageSnap, in one colour for the page asked for and another for the rest.
class ScrollViewPageDots : public VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<ScrollViewPageDots>& type);

    int GetDotCount() const { return static_cast<int>(dotList.size()); }

protected:
    void Awake() override;
    void Update() override;

private:
    void Colour(int index);

    Engine::Handle<ScrollViewPageSnap> scrollView;
    /// Copied for each dot; it stays switched off itself.
    Engine::Handle<Engine::Image> dot;
    Base::Color activeColour = Base::Color::White;
    Base::Color inactiveColour = Base::Color::White;
    std::vector<Engine::Handle<Engine::Image>> dotList;
    int activePage = 0;
};

}  // namespace Quorbit::Ui
