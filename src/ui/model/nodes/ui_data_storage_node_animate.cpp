/*
 * Moves a playback time between 0 and 1 by the manager's frame time and turns reaching an end into
 * a change of state and an event. SetAnimateState picks the direction, and OnUpdate then calls
 * Advance at each update while the state is Forward or Backward. Updates do nothing until
 * SetAnimationTimeValues has been called. Registered nodes are started and stopped along with the
 * movement.
 */
#include "ui/model/nodes/ui_data_storage_node_animate.h"

#include <algorithm>
#include <cmath>

#include "ui/model/nodes/ui_data_storage_node_audio_clip.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

void UiDataStorageNodeAnimate::Describe(Base::TypeBuilder<UiDataStorageNodeAnimate>& type) {
    using Self = UiDataStorageNodeAnimate;
    type.Extends<UiDataStorageNode>()
        .Field("allowDisableGameObjectState", &Self::allowDisableGameObjectState)
        .Field("forwardAudio", &Self::forwardAudio)
        .Field("backwardAudio", &Self::backwardAudio)
        .Field("animateState", &Self::animateState)
        .Field("normalizedPlaybackTime", &Self::normalizedPlaybackTime)
        .Field("looping", &Self::looping)
        .Field("animationSpeedScale", &Self::animationSpeedScale);
}

void UiDataStorageNodeAnimate::SetAnimateState(State value) {
    if (value == State::Start) normalizedPlaybackTime = 0.0f;
    if (value == State::End) normalizedPlaybackTime = 1.0f;
    // Here previousState is still the state before the current one. After Backward and then Start,
    // a new Forward finds Backward and plays the sound, while the first Forward of a fresh node
    // finds Start and is silent.
    if (value == State::Forward && previousState == State::Backward && forwardAudio)
        forwardAudio->PlayFlat(*GetManager());
    if (value == State::Backward && previousState == State::Forward && backwardAudio)
        backwardAudio->PlayFlat(*GetManager());

    previousState = std::exchange(animateState, value);
    // Setting the current state again raises nothing, though Start and End have already reset the
    // time above.
    if (value == previousState) return;
    stateHasChangedEvent.Raise((previousState == State::End && value == State::Forward) ||
                               (previousState == State::Start && value == State::Backward));
}

// At rest the state decides, so a time written by SetNormalizedPlaybackTime shows only while
// moving.
float UiDataStorageNodeAnimate::GetNormalizedPlaybackTime() const {
    return animateState == State::Start ? 0.0f : animateState == State::End ? 1.0f : normalizedPlaybackTime;
}

void UiDataStorageNodeAnimate::SetAnimationTimeValues(float length) {
    exteriorSetAnimationLength = length;
    playbackSpeed = 1.0f / length;
    hasHadEssentialValuesSet = true;
}

void UiDataStorageNodeAnimate::RegisterAffectedNode(Engine::Handle<UiDataStorageNode> node) {
    affectedNodeList.push_back(node);
    if (startedAnimators) node->StartAnimator();
}

void UiDataStorageNodeAnimate::UnregisterAffectedNode(Engine::Handle<UiDataStorageNode> node) {
    const auto found = std::ranges::find(affectedNodeList, node);
    if (found == affectedNodeList.end()) return;
    affectedNodeList.erase(found);
    if (startedAnimators && node) node->StopAnimator();
}

void UiDataStorageNodeAnimate::StartAnimators() {
    startedAnimators = true;
    for (const auto& node : affectedNodeList) {
        if (node) node->StartAnimator();
    }
}

void UiDataStorageNodeAnimate::StopAnimators() {
    // Only the first of several calls gets past the flag, so one start is not answered by two
    // stops.
    if (!std::exchange(startedAnimators, false)) return;
    for (const auto& node : affectedNodeList) {
        if (node) node->StopAnimator();
    }
}

void UiDataStorageNodeAnimate::OnInitialise(Engine::Handle<UiDataStorageNode> original) {
    UiDataStorageNode::OnInitialise(original);
    if (!IsRegisteredForUpdate(UpdateType::Update)) RegisterForUpdate(UpdateType::Update);
}

void UiDataStorageNodeAnimate::OnShutdown() {
    if (IsRegisteredForUpdate(UpdateType::Update)) UnregisterForUpdate(UpdateType::Update);
    // Has to come before the list is cleared, or started nodes would miss their stop.
    StopAnimators();
    affectedNodeList.clear();
    reachedEndOfPlaybackEvent.Clear();
    reachedStartOfPlaybackEvent.Clear();
    stateHasChangedEvent.Clear();
    UiDataStorageNode::OnShutdown();
}

UpdateState UiDataStorageNodeAnimate::OnUpdate() {
    if (!hasHadEssentialValuesSet) return UpdateState::Updating;
    // Stopping first keeps starts and stops paired. A node stays started through the update that
    // reaches the end, and the next update stops it.
    StopAnimators();
    if (animateState == State::Forward || animateState == State::Backward) {
        StartAnimators();
        Advance(animateState == State::Forward);
    }
    return UpdateState::Updating;
}

void UiDataStorageNodeAnimate::Advance(bool forward) {
    // Without a length the speed is infinite, which a frame of no time would turn into NaN.
    const float step =
        std::isfinite(playbackSpeed) ? GetManager()->GetDeltaTime() * playbackSpeed * animationSpeedScale : 1.0f;
    // With a length of 2 s, a scale of 1 and a frame of 0.1 s the step is 0.05, so about 20
    // updates cross the timeline.
    normalizedPlaybackTime += forward ? step : -step;
    if (forward ? normalizedPlaybackTime < 1.0f : normalizedPlaybackTime > 0.0f) return;

    if (looping) {
        normalizedPlaybackTime = Base::Repeat(normalizedPlaybackTime, 1.0f);
    } else {
        // Pins the time to exactly 1 or 0, before listeners of the reached event are called.
        SetAnimateState(forward ? State::End : State::Start);
        (forward ? reachedEndOfPlaybackEvent : reachedStartOfPlaybackEvent).Raise();
    }
}

}  // namespace Quorbit::Ui
