#pragma once

#include <map>
#include <optional>

#include "engine/core/routine.h"
#include "ui/model/ui_data_storage_node.h"
#include "ui/model/ui_populator.h"

namespace Engine {
class AnimationClip;
class ClipPlayer;
}  // namespace Engine

namespace Game {

/// Also known as UiDataStorageNodeBounce::Animation: the attention clips that a widget can play.
enum class BounceAnimation { None, Default, Alert, Highlight, Attract, Wiggle, SassyWiggle };
DESCRIBE_ENUM(BounceAnimation, None, Default, Alert, Highlight, Attract, Wiggle, SassyWiggle)

class UiDataStorageNodeBounceAnimationValue : public Quorbit::Ui::UiDataStorageNodeValue<BounceAnimation> {};

/// Chooses a widget's attention clip, and replays it on demand.
class UiDataStorageNodeBounce : public Quorbit::Ui::UiDataStorageNode {
public:
    using Animation = BounceAnimation;
    using AnimationValue = EnumerationValue<Animation>;

    static void Describe(Base::TypeBuilder<UiDataStorageNodeBounce>& type);

    /// Replays the clip from the start; ignored while the last trigger is still being seen.
    void Trigger();
    void OnFinished() { finishedAction.Raise(); }
    bool GetRestart() const { return restart; }
    void SetRestart(bool value) { restart = value; }

    AnimationValue animation;
    Base::Event<> finishedAction;

private:
    static Engine::Routine ClearRestart(Engine::Handle<UiDataStorageNodeBounce> node);

    Engine::RoutineHandle restartCoroutine;
    bool restart = false;
};

/// Plays its node's bounce clip on its object, on the UI's clock.
class UiBouncePopulator : public Quorbit::Ui::UiPopulator {
public:
    static void Describe(Base::TypeBuilder<UiBouncePopulator>& type);

    Engine::Handle<Quorbit::Ui::UiDataStorageNode> GetNode() const override { return bounceData; }
    void Register(Engine::Handle<Quorbit::Ui::UiDataStorageNode> newNode) override {
        bounceData = newNode.Cast<UiDataStorageNodeBounce>();
    }
    void Refresh() override;

protected:
    bool Setup() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play(BounceAnimation animation);
    void StopClip();

    Engine::Handle<Engine::ClipPlayer> animationBehaviour;
    Engine::Handle<UiDataStorageNodeBounce> bounceData;
    std::optional<BounceAnimation> currentAnimation;
    std::map<BounceAnimation, Engine::Handle<Engine::AnimationClip>> animationMap;
    bool startedPlaying = false;
    bool wasPlaying = false;
};

}  // namespace Game
