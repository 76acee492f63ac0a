/*
 * Eases a scroll view until one page of its content lines up with the viewport, and keeps a row of
 * dots in step with the pages. Content changes, the end of a drag and SetActivePage all only
 * record what is wanted and wake the update. OnUpdate then rebuilds the page list if asked, moves
 * the normalised position a step towards the target page, and stops on arrival or when a drag
 * begins. The dots poll the page count and active page instead of listening for events.
 */
#include "ui/widgets/scroll/scroll_view_page_snap.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/instantiate.h"
#include "engine/core/time.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace Quorbit::Ui {
namespace {

// Compared with a squared distance, so it stands for 0.001 of the scroll range.
constexpr float PositionDifferenceEpsilon = 0.000001f;

/// Where `point` lies across `range`, 0 along an axis on which the range has no extent.
float Across(float min, float extent, float point) {
    return extent > 0.0f ? Base::InverseLerp(min, min + extent, point) : 0.0f;
}

}  // namespace

void ScrollViewPagePriority::Describe(Base::TypeBuilder<ScrollViewPagePriority>& type) {
    type.Extends<VantleBehaviour>().Field("priority", &ScrollViewPagePriority::priority);
}

void ScrollViewPageSnap::Describe(Base::TypeBuilder<ScrollViewPageSnap>& type) {
    type.Extends<VantleBehaviour>()
        .Field("scrollRect", &ScrollViewPageSnap::scrollRect, Base::Required)
        .Field("content", &ScrollViewPageSnap::content, Base::Required)
        .Field("smoothing", &ScrollViewPageSnap::smoothing)
        .Field("jogVelocityThreshold", &ScrollViewPageSnap::jogVelocityThreshold);
}

void ScrollViewPageSnap::Awake() {
    VantleBehaviour::Awake();
    scrollRect->ContentSizeHasChanged.Add(this, &ScrollViewPageSnap::ContentSizeChanged);
    scrollRect->draggingChanged.Add(this, &ScrollViewPageSnap::DraggingChanged);
    scrollRect->draggingOverLimit.Add(this, &ScrollViewPageSnap::OnDraggingOverLimit);
}

void ScrollViewPageSnap::OnDestroy() {
    // The scroll view may already be gone when this component is destroyed.
    if (scrollRect) {
        scrollRect->ContentSizeHasChanged.Remove(this, &ScrollViewPageSnap::ContentSizeChanged);
        scrollRect->draggingChanged.Remove(this, &ScrollViewPageSnap::DraggingChanged);
        scrollRect->draggingOverLimit.Remove(this, &ScrollViewPageSnap::OnDraggingOverLimit);
    }
    VantleBehaviour::OnDestroy();
}

void ScrollViewPageSnap::OnEnable() {
    VantleBehaviour::OnEnable();
    RefreshPages();
}

int ScrollViewPageSnap::GetActivePage() const {
    // The stored page may lie out of range and is limited only on reading: 7 with three pages
    // reads as 2, and an empty list gives 0.
    return std::clamp(targetPage, 0, std::max(0, GetPageCount() - 1));
}

void ScrollViewPageSnap::SetActivePage(int page) {
    // A drag picks its own target when it ends, so a page set meanwhile would be lost.
    if (scrollRect->IsDragging()) return;
    targetPage = page;
    Wake();
}

int ScrollViewPageSnap::GetPriorityPage() const {
    int best = 0;
    int bestPriority = 0;
    for (int i = 0; i < GetPageCount(); ++i) {
        // The first of equal priorities wins. Zero or less never beats the start value, so page 0
        // is the fallback.
        if (pageList[i].GetPriority() > bestPriority) {
            best = i;
            bestPriority = pageList[i].GetPriority();
        }
    }
    return best;
}

bool ScrollViewPageSnap::IsInteractable() const {
    return scrollRect->IsInteractable();
}

void ScrollViewPageSnap::SetInteractable(bool value) {
    scrollRect->SetInteractable(value);
}

void ScrollViewPageSnap::RefreshPages() {
    // The children are read at the next update, so several changes before it cost one rebuild.
    refreshPages = true;
    Wake();
}

void ScrollViewPageSnap::ContentSizeChanged(Base::Vec3) {
    RefreshPages();
}

void ScrollViewPageSnap::DraggingChanged(bool dragging) {
    // A snap that is running when a drag starts cancels itself at its next update.
    if (dragging) return;
    // Chosen at release, while the velocity still tells whether the content was flicked.
    targetPage = GetTargetPage();
    Wake();
}

void ScrollViewPageSnap::OnDraggingOverLimit(Base::Vec2 limit, Base::Vec2 velocity, bool held) {
    draggingOverLimit.Raise(limit, velocity, held);
}

void ScrollViewPageSnap::Wake() {
    if (!IsRegisteredForUpdate(UpdateType::Update)) RegisterForUpdate(UpdateType::Update);
}

// Brings the list into the order of the active children. Entries before `next` are already
// matched. With A, B, C listed and children C, A, B, the first step rotates C to the front and the
// other two are then in place.
void ScrollViewPageSnap::UpdatePageList() {
    if (!refreshPages) return;
    std::size_t next = 0;
    const Engine::GameObject& holder = content->GetGameObject();
    for (int i = 0; i < holder.GetChildCount(); ++i) {
        const Engine::GameObject& child = holder.GetChild(i);
        const auto transform = child.GetComponent<Engine::RectTransform>();
        if (!transform || !child.IsActiveInHierarchy()) continue;
        const auto found = std::ranges::find(pageList, transform, &Page::Transform);
        if (found == pageList.end()) {
            pageList.insert(pageList.begin() + static_cast<std::ptrdiff_t>(next),
                            Page{transform, child.GetComponent<ScrollViewPagePriority>()});
        } else if (const auto at = static_cast<std::size_t>(found - pageList.begin()); at != next) {
            // Only the pages between here and the found one move along, so the records are kept.
            std::rotate(pageList.begin() + static_cast<std::ptrdiff_t>(next), found, found + 1);
        }
        ++next;
    }
    // What is left behind the matched entries belongs to children that were removed or switched
    // off.
    pageList.erase(pageList.begin() + static_cast<std::ptrdiff_t>(next), pageList.end());
    refreshPages = false;
}

// Picks the page whose visible part has the longest diagonal, the earlier one on a tie, and page 0
// when none is visible.
int ScrollViewPageSnap::GetClosestPage() const {
    const Base::Rect view = scrollRect->GetViewport().GetRect();
    int closest = 0;
    float largest = 0.0f;
    for (int i = 0; i < GetPageCount(); ++i) {
        if (!pageList[i].Transform) continue;
        const Base::Rect overlap = view.Intersection(scrollRect->GetContentRectangle(*pageList[i].Transform));
        const float diagonal = overlap.width * overlap.width + overlap.height * overlap.height;
        // Both sides must be positive: a page that only touches the viewport's edge has no width,
        // yet its height alone would give a large diagonal.
        if (overlap.width > 0.0f && overlap.height > 0.0f && diagonal > largest) {
            closest = i;
            largest = diagonal;
        }
    }
    return closest;
}

int ScrollViewPageSnap::GetTargetPage() const {
    const Base::Vec2 velocity = scrollRect->GetScaledVelocity();
    const int closest = GetClosestPage();
    // Both sides are squared, which spares a root. At or below the threshold the closest page
    // wins.
    if (glm::dot(velocity, velocity) <= jogVelocityThreshold * jogVelocityThreshold) return closest;
    // Content moving left or up leads to later pages. A velocity of (-2, 0.5) gives 2, one page
    // on; a faster flick still moves only one.
    const float forward = std::abs(velocity.x) > std::abs(velocity.y) ? -velocity.x : velocity.y;
    // Without pages this gives -1, which GetActivePage reads as 0.
    return std::min(std::max(closest + (forward > 0.0f ? 1 : -1), 0), GetPageCount() - 1);
}

UpdateState ScrollViewPageSnap::OnUpdate() {
    UpdatePageList();
    if (scrollRect->IsDragging()) {
        cancelled = true;
        return UpdateState::Finished;
    }
    if (GetPageCount() < 2) return UpdateState::Finished;

    const Page& page = pageList[static_cast<std::size_t>(GetActivePage())];
    if (!page.Transform) {
        // The page's object has gone since the list was built, so the list is rebuilt at the next
        // update.
        refreshPages = true;
        return UpdateState::Updating;
    }
    const Engine::RectTransform& pageTransform = *page.Transform;
    // The page's lowest corner in its parent's space, found by stepping back from the pivot.
    const Base::Vec2 corner =
        Base::Vec2(pageTransform.GetLocalPosition()) - pageTransform.GetPivot() * pageTransform.GetRect().GetSize();
    const Base::Rect contentRect = content->GetRect();
    const Base::Vec2 viewSize = scrollRect->GetViewport().GetRect().GetSize();
    const Base::Vec2 range = contentRect.GetSize() - viewSize;
    // The page's left edge comes to the viewport's left edge, and its top edge to the viewport's top edge.
    const Base::Vec2 target(Across(contentRect.x, range.x, corner.x),
                            Across(contentRect.y, range.y, corner.y + pageTransform.GetRect().height - viewSize.y));

    // `smoothing` is the share of the way left after a second, so the pace does not depend on the
    // frame rate. At 0.01, half a second leaves 0.1 of the way, in one step or in two.
    const float rate = Base::Clamp01(1.0f - std::pow(smoothing, Engine::Time::GetDeltaTime()));
    const Base::Vec2 position = scrollRect->GetNormalizedPosition();
    const Base::Vec2 next = position + rate * (target - position);
    const float height = contentRect.height;
    const Base::Vec2 left = next - target;
    // The limit is the larger of one unit of the content's height and the constant above: a height
    // of 500 gives 0.000004, while from 1000 up the constant rules.
    if (glm::dot(left, left) >= std::max(1.0f / (height * height), PositionDifferenceEpsilon)) {
        scrollRect->SetNormalizedPosition(next);
        return UpdateState::Updating;
    }
    // Easing alone would never quite arrive, so the last step lands exactly.
    scrollRect->SetNormalizedPosition(target);
    finished = true;
    return UpdateState::Finished;
}

void ScrollViewPageDots::Describe(Base::TypeBuilder<ScrollViewPageDots>& type) {
    type.Extends<VantleBehaviour>()
        .Field("scrollView", &ScrollViewPageDots::scrollView, Base::Required)
        .Field("dot", &ScrollViewPageDots::dot, Base::Required)
        .Field("activeColour", &ScrollViewPageDots::activeColour)
        .Field("inactiveColour", &ScrollViewPageDots::inactiveColour);
}

void ScrollViewPageDots::Awake() {
    VantleBehaviour::Awake();
    // The dot serves as a template: it stays hidden, and each page gets a copy under the same
    // parent.
    dot->GetGameObject().SetActive(false);
}

void ScrollViewPageDots::Update() {
    const int pages = scrollView->GetPageCount();
    for (int i = GetDotCount(); i < pages; ++i) {
        const auto made = Engine::Instantiate(dot, dot->GetGameObject().GetParent());
        // The copy comes from a switched-off object, so it has to be switched on.
        made->GetGameObject().SetActive(true);
        dotList.push_back(made);
        // The loop at the end runs only when the active page changes, so a new dot needs its
        // colour now.
        Colour(i);
    }
    // Works from the back, so the remaining dots keep their indices.
    for (int i = GetDotCount() - 1; i >= pages; --i) {
        if (dotList[static_cast<std::size_t>(i)])
            Engine::Destroy(&dotList[static_cast<std::size_t>(i)]->GetGameObject());
        dotList.pop_back();
    }
    if (scrollView->GetActivePage() != activePage) {
        activePage = scrollView->GetActivePage();
        for (int i = 0; i < GetDotCount(); ++i) Colour(i);
    }
}

void ScrollViewPageDots::Colour(int index) {
    // A dot destroyed elsewhere keeps its place in the list and is passed over.
    if (const auto& image = dotList[static_cast<std::size_t>(index)])
        image->SetColor(index == activePage ? activeColour : inactiveColour);
}

}  // namespace Quorbit::Ui
