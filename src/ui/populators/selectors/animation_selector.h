#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "ui/populators/selectors/ui_selector_populator.h"

namespace Quorbit::Ui {

class UiAnimatePopulatorSingleClip;

/// Plays the clip of the node's state and reports the state complete when it ends. With a single-clip populator it
/// only chooses that populator's clip, which then moves with its timeline, and the state is complete at the
/// timeline's next change. With `animateAtStartup` off, the first state found after set-up shows without playing.
class UiSelectorPopulatorAnimation : public UiSelectorPopulator {
public:
    struct State {
        static void Describe(Base::TypeBuilder<State>& type);

        std::string state;
        Engine::Handle<Engine::AnimationClip> animation;
    };

    static void Describe(Base::TypeBuilder<UiSelectorPopulatorAnimation>& type);

    void Refresh() override;
    void Dereference(const ObjectSet&, const ComponentSet&) override { ThrowDereferenceNotImplemented(); }

    std::vector<State> stateList;

protected:
    bool Setup() override;
    void Shutdown() override { pendingCompletion = {}; }

private:
    void StartState(State& record, bool silent);
    void OnTimelineChanged();

    Engine::Handle<Engine::ClipPlayer> animationObject;
    Engine::Handle<UiAnimatePopulatorSingleClip> animateSingleClip;
    bool animateAtStartup = true;

    std::optional<std::size_t> currentState;
    /// Whether a state with a record has been shown since set-up.
    bool hasFoundState = false;
    bool playing = false;
    /// The report that the single clip's timeline owes: at most one, and none for a state without a record.
    Base::Connection pendingCompletion;
};

}  // namespace Quorbit::Ui
