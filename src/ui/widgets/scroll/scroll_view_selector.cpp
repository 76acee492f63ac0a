/*
 * Moves a scroll view step by step towards the point of a chosen locator. Select() looks the id up
 * and, when it finds a locator, registers the selector for updates; OnUpdate() then covers part of
 * the remaining way and ends by answering Finished on arrival, on a drag or when the locator is
 * gone. The first update is spent on setting `ready`, without which Select() refuses. Positions
 * are worked out in content units and handed to the scroll rect as shares of the scrollable range.
 */
#include "ui/widgets/scroll/scroll_view_selector.h"

#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "ui/widgets/scroll/scroll_rect.h"

namespace Quorbit::Ui {
namespace {

// Compared with a squared distance, so it stands for about 0.007 of the range. It is the larger
// limit once the content is taller than about 141 units.
constexpr float PositionDifferenceEpsilon = 0.00005f;

// The share of the way at which the point lies: with min -500 and extent 1000, point 0 gives 0.5.
// Content no larger than the view has no range to divide by, and gives 0.
float Across(float min, float extent, float point) {
    return extent > 0.0f ? Base::InverseLerp(min, min + extent, point) : 0.0f;
}

}  // namespace

void ScrollViewLocator::Describe(Base::TypeBuilder<ScrollViewLocator>& type) {
    type.Extends<VantleBehaviour>()
        .Field("locatorId", &ScrollViewLocator::locatorId)
        .Field("overridePivot", &ScrollViewLocator::overridePivot)
        .Field("pivot", &ScrollViewLocator::pivot);
}

Engine::RectTransform& ScrollViewLocator::GetRectTransform() const {
    return *GetComponent<Engine::RectTransform>();
}

// The rectangle's minimum is measured from the transform's own pivot: for a minimum x of -50 and a
// width of 100, a `pivot` x of 1 adds 50.
Base::Vec2 ScrollViewLocator::GetPosition() const {
    const Engine::RectTransform& transform = GetRectTransform();
    if (!overridePivot) return transform.GetAnchoredPosition();
    const Base::Rect& rect = transform.GetRect();
    return transform.GetAnchoredPosition() + rect.GetMin() + rect.GetSize() * pivot;
}

bool ScrollViewLocator::IsActive() const {
    return IsEnabled() && GetGameObject().IsActiveInHierarchy();
}

void ScrollViewSelector::Describe(Base::TypeBuilder<ScrollViewSelector>& type) {
    type.Extends<VantleBehaviour>()
        .Field("scrollRect", &ScrollViewSelector::scrollRect, Base::Required)
        .Field("content", &ScrollViewSelector::content, Base::Required)
        .Field("locatorList", &ScrollViewSelector::locatorList)
        .Field("locatorContainerList", &ScrollViewSelector::locatorContainerList)
        .Field("smoothing", &ScrollViewSelector::smoothing);
}

void ScrollViewSelector::Awake() {
    VantleBehaviour::Awake();
    for (const Engine::Handle<ScrollViewLocator>& locator : locatorList)
        if (locator) locatorMap.Add(locator->GetLocatorId(), Engine::Handle<IUiLocator>(locator.Get()));
    // The first update only makes the selector ready.
    RegisterForUpdate(UpdateType::Update);
}

bool ScrollViewSelector::Select(const std::string& id) {
    if (!ready) return false;
    currentLocator = nullptr;
    // The selector's own locators win over those of the containers, and an earlier container over
    // a later one.
    if (const auto* own = locatorMap.Find(id)) {
        currentLocator = *own;
    } else {
        for (const auto& container : locatorContainerList) {
            if (!container) continue;
            const auto offered = container->GetLocators();
            if (const auto* found = offered.Find(id)) {
                currentLocator = *found;
                break;
            }
        }
    }
    // A scroll under way just takes the new locator at its next update. The flags are reset only
    // when a new run starts.
    if (currentLocator && !IsRegisteredForUpdate(UpdateType::Update)) {
        cancelled = finished = false;
        RegisterForUpdate(UpdateType::Update);
    }
    return true;
}

void ScrollViewSelector::SetNormalizedPosition(Base::Vec2 position) {
    scrollRect->SetNormalizedPosition(position);
}

UpdateState ScrollViewSelector::OnUpdate() {
    if (!ready) {
        ready = true;
        return UpdateState::Finished;
    }
    if (scrollRect->IsDragging()) {
        cancelled = true;
        return UpdateState::Finished;
    }
    // An unknown id leaves the view where it is.
    if (!currentLocator) return UpdateState::Finished;
    // Staying registered is what makes it wait for the locator.
    if (!currentLocator->IsActive()) return UpdateState::Updating;

    const Base::Vec2 point = currentLocator->GetPosition();
    const Base::Rect contentRect = content->GetRect();
    const Base::Vec2 viewSize = scrollRect->GetViewport().GetRect().GetSize();
    const Base::Vec2 range = contentRect.GetSize() - viewSize;
    // The locator's point comes to the viewport's right and top edges.
    const Base::Vec2 target(Across(contentRect.x, range.x, point.x - viewSize.x),
                            Across(contentRect.y, range.y, point.y - viewSize.y));
    // Makes the speed independent of the frame rate: with smoothing 0.01, half a second leaves
    // 0.01^0.5 = 0.1 of the way, so the rate is 0.9.
    const float rate = Base::Clamp01(1.0f - std::pow(smoothing, Engine::Time::GetDeltaTime()));
    const Base::Vec2 position = scrollRect->GetNormalizedPosition();
    const Base::Vec2 next = position + rate * (target - position);
    scrollRect->SetNormalizedPosition(next);

    const float height = contentRect.height;
    const Base::Vec2 left = next - target;
    // Both sides are squares, so no root is needed. Measuring from `next` lets a jump finish in
    // the frame that makes it.
    if (glm::dot(left, left) > std::max(1.0f / (height * height), PositionDifferenceEpsilon))
        return UpdateState::Updating;
    finished = true;
    return UpdateState::Finished;
}

}  // namespace Quorbit::Ui
