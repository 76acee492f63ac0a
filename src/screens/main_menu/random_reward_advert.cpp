/*
 * Flies a bubble around its parent along random points and takes it on and off the screen.
 * Enabling the object calls Trigger, which places it outside a corner and draws the points;
 * Refresh then steers it each time it is called, pausing at each point. Hide swaps the route for a
 * single corner and relies on Refresh to fly there, while HideRoutine watches waitTimer for the
 * arrival. Distances and speeds are relative to scale, the parent's shorter side, so Trigger has
 * to set that first. The selector at the end turns state changes into Show and Hide.
 */
#include "screens/main_menu/random_reward_advert.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/random.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/machine/input.h"
#include "ui/model/ui_manager.h"
#include "ui/widgets/rect_transform_extensions.h"

namespace Template {
namespace {

namespace Extensions = Quorbit::Ui::RectTransformExtensions;

// Lengths up to this count as zero, so Unit does not divide by a vanishing length.
constexpr float Tiny = 0.00001f;
// Limits the search for a distant point, so a parent that offers none cannot hang the loop.
constexpr int MaximumDraws = 100;
/// The advert's flight visits this many random points, enough to wander without crossing the screen too often.
constexpr int FlightPoints = 5;

/// The zero vector for one too short to have a direction.
Base::Vec2 Unit(Base::Vec2 vector) {
    const float length = glm::length(vector);
    return length > Tiny ? vector / length : Base::Vec2(0.0f);
}

}  // namespace

void UiDataStorageNodeIdleRandomRewardAdvert::Describe(
    Base::TypeBuilder<UiDataStorageNodeIdleRandomRewardAdvert>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNode>();
}

// The bubble

void UiIdleRandomRewardAdvertPopulator::Describe(Base::TypeBuilder<UiIdleRandomRewardAdvertPopulator>& type) {
    using Self = UiIdleRandomRewardAdvertPopulator;
    type.Extends<Quorbit::Ui::UiPopulator>()
        .Field("randomRewardAdvertData", &Self::randomRewardAdvertData)
        .Field("waitTimeMinimum", &Self::waitTimeMinimum)
        .Field("waitTimeMaximum", &Self::waitTimeMaximum)
        .Field("minimumSpeed", &Self::minimumSpeed)
        .Field("maximumSpeed", &Self::maximumSpeed)
        .Field("acceleration", &Self::acceleration)
        .Field("deceleration", &Self::deceleration)
        .Field("inset", &Self::inset)
        .Field("headingSmoothing", &Self::headingSmoothing);
}

void UiIdleRandomRewardAdvertPopulator::Register(Engine::Handle<Quorbit::Ui::UiDataStorageNode> newNode) {
    randomRewardAdvertData = newNode.Cast<UiDataStorageNodeIdleRandomRewardAdvert>();
}

void UiIdleRandomRewardAdvertPopulator::Awake() {
    UiPopulator::Awake();
    canvas = Engine::Canvas::FindFor(GetGameObject());
}

// Each enabling starts a new flight, which is why Show only has to activate the object.
void UiIdleRandomRewardAdvertPopulator::OnEnable() {
    UiPopulator::OnEnable();
    Trigger();
}

float UiIdleRandomRewardAdvertPopulator::GetDeltaTime() const {
    const Engine::Handle<Quorbit::Ui::UiManager> manager =
        randomRewardAdvertData ? randomRewardAdvertData->GetManager() : nullptr;
    // Without a manager no time passes, so the bubble and its wait both stand still.
    return manager ? manager->GetDeltaTime() : 0.0f;
}

std::array<Base::Vec2, 4> UiIdleRandomRewardAdvertPopulator::GetParentCorners() const {
    const Engine::RectTransform* parent = Engine::RectTransform::Of(GetGameObject())->GetParentRect();
    if (!parent) return {};
    return Extensions::GetScreenCorners(*parent, canvas.Get());
}

Base::Rect UiIdleRandomRewardAdvertPopulator::GetParentRectangle() const {
    const Engine::RectTransform* parent = Engine::RectTransform::Of(GetGameObject())->GetParentRect();
    return parent ? Extensions::GetScreenRectangle(*parent, canvas.Get()) : Base::Rect{};
}

Base::Vec2 UiIdleRandomRewardAdvertPopulator::GetPosition() const {
    // Reads the centre, matching the centre alignment in SetPosition; different anchors would
    // shift the bubble at every step.
    return Extensions::GetScreenPosition(*Engine::RectTransform::Of(GetGameObject()), canvas.Get(), {0.5f, 0.5f});
}

void UiIdleRandomRewardAdvertPopulator::SetPosition(Base::Vec2 position) {
    Extensions::SetScreenPosition(*Engine::RectTransform::Of(GetGameObject()), canvas.Get(), position,
                                  Extensions::Alignment::Centre);
}

// Starts a flight. The scale comes first because the corner and the points both multiply inset by
// it. Speed is not reset and carries over from the previous flight.
void UiIdleRandomRewardAdvertPopulator::Trigger() {
    const Base::Rect parent = GetParentRectangle();
    scale = std::min(parent.width, parent.height);
    const Base::Vec2 start = GetStartCorner();
    SetPosition(start);
    GenerateRandomPoints(parent, FlightPoints, start);
    targetPoint = 0;
    // Faces the middle, so the bubble enters the parent from its corner instead of drifting along
    // the edge.
    heading = Unit(parent.GetCenter() - start);
    waitTimer = 0;
}

Base::Vec2 UiIdleRandomRewardAdvertPopulator::GetStartCorner() const {
    const std::array<Base::Vec2, 4> corners = GetParentCorners();
    const Base::Vec2 pointer = Engine::Service<Engine::Input>().GetMousePosition();
    std::size_t farthest = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        // The strict comparison keeps the earlier corner when two are equally far.
        if (glm::distance(corners[i], pointer) > glm::distance(corners[farthest], pointer)) farthest = i;
    }
    const Base::Vec2 middle = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    // Pushes the corner outwards along the line from the middle: with a scale of 1000 and an inset
    // of 0.1, by 100 units.
    return corners[farthest] + Unit(corners[farthest] - middle) * scale * inset;
}

// Draws points one after another, each meant to lie more than half the scale from the one before,
// the first being measured from previousPoint. If no draw qualifies, the last one is kept, so the
// list always gets count points.
void UiIdleRandomRewardAdvertPopulator::GenerateRandomPoints(const Base::Rect& screenRectangle, int count,
                                                             Base::Vec2 previousPoint) {
    Base::Random& random = Engine::Service<Base::Random>();
    const float margin = inset * scale;
    pointList.clear();
    for (int i = 0; i < count; ++i) {
        Base::Vec2 point{};
        for (int draw = 0; draw < MaximumDraws; ++draw) {
            // The margin keeps points off the edges: a side from 0 to 1000 with a scale of 1000
            // and an inset of 0.1 allows 100 to 900.
            point = {random.Range(screenRectangle.x + margin, screenRectangle.GetMax().x - margin),
                     random.Range(screenRectangle.y + margin, screenRectangle.GetMax().y - margin)};
            if (glm::distance(point, previousPoint) > 0.5f * scale) break;
        }
        pointList.push_back(point);
        previousPoint = point;
    }
}

void UiIdleRandomRewardAdvertPopulator::Refresh() {
    // No flight has been prepared, or the parent has no size; the divisions by scale below need it
    // positive.
    if (pointList.empty() || !(scale > 0)) return;
    const float deltaTime = GetDeltaTime();
    const Base::Vec2 position = GetPosition();
    const Base::Vec2 toTarget = pointList[static_cast<std::size_t>(targetPoint)] - position;
    const float remaining = glm::length(toTarget) / scale;
    // Arrival is within a hundredth of the scale. The next target is chosen at once, but the wait
    // below holds the bubble still first. With Hide's single point the index stays 0.
    if (remaining < 0.01f) {
        waitTimer = Engine::Service<Base::Random>().Range(waitTimeMinimum, waitTimeMaximum);
        targetPoint = (targetPoint + 1) % static_cast<int>(pointList.size());
    }
    if (waitTimer > 0) {
        waitTimer -= deltaTime;
        return;
    }
    // Slow down once the time to stop exceeds the time to arrive.
    if (speed / deceleration > remaining / speed) {
        // At speed 0.6 and deceleration 0.3 stopping takes 2 seconds; with 0.9 left, arrival takes
        // 1.5, so it brakes.
        speed -= deceleration * deltaTime;
    } else {
        // A speed of 0 also lands here, as its arrival time divides to infinity.
        speed += acceleration * deltaTime;
    }
    // The minimum keeps the bubble creeping on, so braking cannot stall it short of the target.
    speed = std::clamp(speed, minimumSpeed, maximumSpeed);
    // Moves along the heading and not straight at the target, which bends the path into curves.
    SetPosition(position + heading * scale * speed * deltaTime);
    // The power makes turning independent of the frame rate: at 0.2, one second leaves 20% of the
    // old heading, whether taken in one step or many.
    const float turn = std::clamp(1.0f - std::pow(headingSmoothing, deltaTime), 0.0f, 1.0f);
    heading = Unit(heading + (Unit(toTarget) - heading) * turn);
}

// Sends the bubble to the corner now farthest from the pointer. The index must return to 0 because
// the list shrinks to one point, and an earlier routine is stopped so that only one waits for the
// arrival.
void UiIdleRandomRewardAdvertPopulator::Hide() {
    pointList = {GetStartCorner()};
    targetPoint = 0;
    hideRoutine.Stop();
    hideRoutine = StartRoutine(HideRoutine());
}

Engine::Routine UiIdleRandomRewardAdvertPopulator::HideRoutine() {
    // Ends any pause in progress, which would otherwise be taken for the arrival and switch the
    // bubble off where it stands.
    waitTimer = 0;
    // Arriving at the corner starts a wait.
    while (waitTimer <= std::numeric_limits<float>::denorm_min()) co_await Engine::NextFrame();
    // Cleared before switching off, so the next Show takes the path that activates the object.
    hideRoutine = {};
    GetGameObject().SetActive(false);
}

void UiIdleRandomRewardAdvertPopulator::Show() {
    if (hideRoutine.IsRunning()) {
        hideRoutine.Stop();
        hideRoutine = {};
        // The object is still active while leaving, so the flight is restarted directly and not
        // through OnEnable.
        Trigger();
    } else {
        GetGameObject().SetActive(true);
    }
}

// Its selector

void UiSelectorPopulatorRandomAdvert::Describe(Base::TypeBuilder<UiSelectorPopulatorRandomAdvert>& type) {
    type.Extends<Quorbit::Ui::UiSelectorPopulator>()
        .Field("onState", &UiSelectorPopulatorRandomAdvert::onState)
        .Field("randomAdvert", &UiSelectorPopulatorRandomAdvert::randomAdvert);
}

void UiSelectorPopulatorRandomAdvert::Refresh() {
    const std::string& state = GetCurrentStateString();
    // Acts on changes only; repeating Show or Hide at each refresh would restart the flight or the
    // exit.
    if (previousState == state) return;
    if (randomAdvert) {
        if (state == onState) {
            randomAdvert->Show();
        } else {
            randomAdvert->Hide();
        }
    }
    // Recorded even when no advert is set, so the next action waits for another change of state.
    previousState = state;
}

}  // namespace Template
