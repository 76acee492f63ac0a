/*
 * Turns the node's current state string into a clip to play and a report when it is done. Setup
 * loads the records' clips into the player or the single-clip populator; Refresh looks for a new
 * state and calls StartState, which sets up one of two ways to learn of the end. With a player,
 * Refresh polls it while `playing` is set; with a single-clip populator, a connection to its
 * timeline calls OnTimelineChanged.
 */
#include "ui/populators/selectors/animation_selector.h"

#include "ui/populators/animation/ui_animate_populator.h"

namespace Quorbit::Ui {

void UiSelectorPopulatorAnimation::State::Describe(Base::TypeBuilder<State>& type) {
    type.Field("state", &State::state).Field("animation", &State::animation);
}

void UiSelectorPopulatorAnimation::Describe(Base::TypeBuilder<UiSelectorPopulatorAnimation>& type) {
    using Self = UiSelectorPopulatorAnimation;
    type.Extends<UiSelectorPopulator>()
        .Field("stateList", &Self::stateList)
        .Field("animationObject", &Self::animationObject)
        .Field("animateSingleClip", &Self::animateSingleClip)
        .Field("animateAtStartup", &Self::animateAtStartup);
}

bool UiSelectorPopulatorAnimation::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    if (animationObject) {
        for (const State& record : stateList) {
            if (record.animation) animationObject->AddClip(record.animation, record.animation->GetName());
        }
    } else if (animateSingleClip) {
        for (const State& record : stateList) {
            if (record.animation) animateSingleClip->AddClip(record.animation, record.animation->GetName());
        }
    } else {
        // With neither target set there is nothing to drive, so set-up fails.
        return false;
    }
    return true;
}

void UiSelectorPopulatorAnimation::Refresh() {
    const std::string& current = GetCurrentStateString();
    if (!currentState || stateList[*currentState].state != current) {
        // Silent only until a first state has been found, however many states without a record came before it.
        const bool silent = !hasFoundState && !animateAtStartup;
        currentState.reset();
        for (std::size_t index = 0; index < stateList.size(); ++index) {
            // The first record wins when two share a state.
            if (stateList[index].state == current) {
                currentState = index;
                break;
            }
        }
        if (currentState) {
            hasFoundState = true;
            StartState(stateList[*currentState], silent);
        } else {
            // Nothing is owed for a state that has no record.
            playing = false;
            pendingCompletion = {};
        }
    }
    // A silent start leaves `playing` off, so that state gets no completion report. The flag is
    // cleared before the report, which keeps it to one for each start.
    if (playing && animationObject && !animationObject->IsPlaying()) {
        playing = false;
        if (currentState) OnStateComplete(stateList[*currentState].state);
    }
}

void UiSelectorPopulatorAnimation::StartState(State& record, bool silent) {
    OnStateStarted(record.state);
    if (animateSingleClip) {
        animateSingleClip->SetClip(record.animation);
        const auto timeline = animateSingleClip->GetNode().As<UiDataStorageNodeAnimate>();
        // Assigning here replaces the connection of the state before, whose report is dropped if
        // its timeline had not changed yet. A node of another type gives an empty connection, and
        // so no report.
        pendingCompletion = timeline ? timeline->stateHasChangedEvent.Connect(
                                           [self = Engine::Handle<UiSelectorPopulatorAnimation>(this)](bool) {
                                               if (self) self->OnTimelineChanged();
                                           })
                                     : Base::Connection();
    } else if (!silent && animationObject) {
        animationObject->SetClip(record.animation);
        animationObject->Play();
        playing = true;
    }
}

void UiSelectorPopulatorAnimation::OnTimelineChanged() {
    pendingCompletion = {};
    if (currentState) OnStateComplete(stateList[*currentState].state);
}

}  // namespace Quorbit::Ui
