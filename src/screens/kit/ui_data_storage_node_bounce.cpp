/*
 * Plays the bounce clip that a data node names and tells the node when it ends. Setup loads a clip
 * for each animation value; Refresh then polls the node, starts or stops clips and matches their
 * speed to the UI's clock. Trigger asks for a replay by raising a flag on the node, which a
 * routine on the UI manager lowers after a frame, so Refresh has to run in between to notice it.
 */
#include "screens/kit/ui_data_storage_node_bounce.h"

#include <limits>

#include "base/text.h"
#include "engine/animation/clip_player.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "ui/model/ui_manager.h"

namespace Game {

namespace {

// Serves as both the file name under "Animation/" and the clip's name in the player.
std::string ClipName(BounceAnimation animation) {
    return "animation_bounce_" + Base::ToLower(Base::NameOf(animation));
}

}  // namespace

void UiDataStorageNodeBounce::Describe(Base::TypeBuilder<UiDataStorageNodeBounce>& type) {
    type.Extends<Quorbit::Ui::UiDataStorageNode>().Field("animation", &UiDataStorageNodeBounce::animation);
}

void UiDataStorageNodeBounce::Trigger() {
    // A trigger while the flag is still up adds nothing.
    if (restartCoroutine.IsRunning()) return;
    const auto manager = GetManager();
    // Without a manager no routine could lower the flag again, so it is not raised.
    if (!manager) return;
    restart = true;
    restartCoroutine = manager->StartRoutine(ClearRestart(this));
}

// Takes a handle because the node may be gone when the routine resumes.
Engine::Routine UiDataStorageNodeBounce::ClearRestart(Engine::Handle<UiDataStorageNodeBounce> node) {
    co_await Engine::NextFrame();
    if (node) node->restart = false;
}

void UiBouncePopulator::Describe(Base::TypeBuilder<UiBouncePopulator>& type) {
    type.Extends<Quorbit::Ui::UiPopulator>()
        .Field("bounceData", &UiBouncePopulator::bounceData)
        .Field("animationBehaviour", &UiBouncePopulator::animationBehaviour);
}

bool UiBouncePopulator::Setup() {
    if (!bounceData) return false;
    if (!animationBehaviour) {
        animationBehaviour = GetGameObject().AddComponent<Engine::ClipPlayer>();
        animationBehaviour->SetPlayAutomatically(false);
    }
    Engine::Resources& resources = Engine::Shared<Engine::Resources>();
    animationMap.clear();
    for (const BounceAnimation animation : Base::ValuesOf<BounceAnimation>()) {
        const auto clip = resources.Load<Engine::AnimationClip>("Animation/" + ClipName(animation));
        if (clip) animationBehaviour->AddClip(clip, ClipName(animation));
        // A clip that failed to load is stored as null, and Play then stops the player instead.
        animationMap[animation] = clip;
    }
    return true;
}

void UiBouncePopulator::Refresh() {
    if (!bounceData) return;
    if (bounceData->animation.IsAssigned()) {
        const BounceAnimation chosen = bounceData->animation.GetValue();
        // Plays on the first value, on a change or on a restart request; otherwise a finished clip
        // is left alone.
        if (!currentAnimation || *currentAnimation != chosen || bounceData->GetRestart()) Play(chosen);
    } else {
        // Forgetting the animation lets the same one play again when it is next assigned.
        currentAnimation.reset();
        StopClip();
    }
    if (!animationBehaviour) return;
    // The flag makes this fire once for each start. A clip halted by StopClip counts as finished
    // too.
    if (startedPlaying && !animationBehaviour->IsPlaying()) {
        startedPlaying = false;
        bounceData->OnFinished();
    }
    // The clip follows the UI's clock rather than the game's.
    const float frameTime = Engine::Time::GetDeltaTime();
    const auto manager = bounceData ? bounceData->GetManager() : nullptr;
    // A paused game has a frame time near 0, which must not be divided by.
    if (animationBehaviour->IsPlaying() && frameTime > std::numeric_limits<float>::epsilon() && manager) {
        // A UI step of 0.02 s in a game frame of 0.01 s gives speed 2.
        animationBehaviour->SetSpeed(manager->GetDeltaTime() / frameTime);
    }
}

void UiBouncePopulator::Play(BounceAnimation animation) {
    currentAnimation = animation;
    const auto found = animationMap.find(animation);
    const auto clip = found != animationMap.end() ? found->second : nullptr;
    if (!clip || !animationBehaviour) return StopClip();
    animationBehaviour->SetClip(clip);
    animationBehaviour->Play();
    startedPlaying = true;
}

void UiBouncePopulator::StopClip() {
    if (!animationBehaviour || !animationBehaviour->IsPlaying()) return;
    // Rewinding and sampling first puts the object in the clip's opening pose, so it is not left
    // mid-bounce.
    animationBehaviour->Rewind();
    animationBehaviour->Sample();
    animationBehaviour->Stop();
}

void UiBouncePopulator::OnDisable() {
    UiPopulator::OnDisable();
    wasPlaying = animationBehaviour && animationBehaviour->IsPlaying();
}

void UiBouncePopulator::OnEnable() {
    // Restarted before the base call, so a Refresh from there on finds the clip playing and does
    // not report it as finished.
    if (wasPlaying && animationBehaviour) animationBehaviour->Play();
    UiPopulator::OnEnable();
}

}  // namespace Game
