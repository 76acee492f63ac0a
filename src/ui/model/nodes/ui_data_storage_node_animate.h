#pragma once

#include <vector>

#include "ui/model/ui_data_storage_node.h"

namespace Quorbit::Ui {

class UiDataStorageNodeAudioClip;

/// A timeline from 0 to 1 that game code plays either way and widgets follow. It stands still until it has a length.
class UiDataStorageNodeAnimate : public UiDataStorageNode {
public:
    enum class State { Start, Forward, End, Backward };
    friend DESCRIBE_ENUM(State, Start, Forward, End, Backward)

    static void Describe(Base::TypeBuilder<UiDataStorageNodeAnimate>& type);

    State GetAnimateState() const { return animateState; }
    /// Setting Start or End jumps there without raising a reached event.
    void SetAnimateState(State value);

    float GetNormalizedPlaybackTime() const;
    void SetNormalizedPlaybackTime(float time) { normalizedPlaybackTime = time; }
    float GetAnimationLength() const { return exteriorSetAnimationLength; }
    /// In seconds. A length of 0 is over at the next update.
    void SetAnimationTimeValues(float length);
    float GetAnimationTimeScale() const { return animationSpeedScale; }
    void SetAnimationTimeScale(float scale) { animationSpeedScale = scale; }

    // An affected node counts as animating for as long as this one moves.
    void RegisterAffectedNode(Engine::Handle<UiDataStorageNode> node);
    void UnregisterAffectedNode(Engine::Handle<UiDataStorageNode> node);
    void StopAnimators();

    void OnInitialise(Engine::Handle<UiDataStorageNode> original) override;
    void OnShutdown() override;

    /// Whether the populator may deactivate its object in the state that it names.
    BooleanValue allowDisableGameObjectState;

    Base::Event<> reachedEndOfPlaybackEvent;
    Base::Event<> reachedStartOfPlaybackEvent;
    /// True for Forward from End, and for Backward from Start.
    Base::Event<bool> stateHasChangedEvent;

protected:
    UpdateState OnUpdate() override;

private:
    void StartAnimators();
    void Advance(bool forward);

    Engine::Handle<UiDataStorageNodeAudioClip> forwardAudio;
    Engine::Handle<UiDataStorageNodeAudioClip> backwardAudio;
    std::vector<Engine::Handle<UiDataStorageNode>> affectedNodeList;
    State animateState = State::Start;
    State previousState = State::Start;
    float normalizedPlaybackTime = 0.0f;
    float exteriorSetAnimationLength = 0.0f;
    float playbackSpeed = 0.0f;
    float animationSpeedScale = 1.0f;
    bool looping = false;
    bool hasHadEssentialValuesSet = false;
    bool startedAnimators = false;
};

}  // namespace Quorbit::Ui
