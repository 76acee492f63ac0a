/*
 * Lets a selector play sounds and run callbacks when the animation of a state starts or completes.
 * Each report goes to the parent first, then to the sound triggers that match phase and state, and
 * on completion to the callbacks last. Triggers come from the derived class; callbacks are added
 * at run time and dropped when they answer Stop or at shutdown.
 */
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "ui/model/nodes/selectors/ui_data_storage_node_selector_enumeration.h"
#include "ui/model/nodes/ui_data_storage_node_audio_clip.h"
#include "ui/model/ui_manager.h"

namespace Quorbit::Ui {

/// A selector whose states are animations, with sounds and callbacks as they start and end.
template <Base::NamedEnum T>
class UiDataStorageNodeSelectorAnimationEnumeration : public UiDataStorageNodeSelectorEnumeration<T> {
    using Parent = UiDataStorageNodeSelectorEnumeration<T>;

public:
    using CompleteAction = std::function<UiDataStorageNode::ActionState(T)>;

    // One sound trigger. With phase and state left alone, it fires when the state of value zero
    // starts.
    struct BaseAudio {
        enum class Phase { Started, Complete };
        friend const Base::EnumInfo& DescribeEnum(Phase) {
            static const Base::EnumInfo info("Phase", "Started, Complete", {Phase::Started, Phase::Complete});
            return info;
        }

        static void Describe(Base::TypeBuilder<BaseAudio>& type) {
            type.Field("phase", &BaseAudio::phase)
                .Field("clip", &BaseAudio::clip, Base::Required)
                .Field("state", &BaseAudio::state)
                .Field("delay", &BaseAudio::delay);
        }

        Phase phase = Phase::Started;
        // TriggerAudio uses the clip directly, so a trigger must have one.
        Engine::Handle<UiDataStorageNodeAudioClip> clip;
        T state{};
        /// Carried only: the sound is asked for at once.
        float delay = 0.0f;
    };

    /// It is called as each state completes, until it answers Stop.
    void AddStateCompleteAction(CompleteAction action) {
        // std::function can't be compared with another, so the shared pointer serves as the
        // identity by which a stopped action is found and erased.
        completeActionList.push_back(std::make_shared<CompleteAction>(std::move(action)));
    }

    void OnStateStarted(const std::string& stateString) override {
        Parent::OnStateStarted(stateString);
        TriggerAudio(BaseAudio::Phase::Started, Parent::GetState(stateString));
    }

    void OnStateComplete(const std::string& stateString) override {
        // A handler may change the state, and with it the text.
        const std::string completedName = stateString;  // NOLINT(performance-unnecessary-copy-initialization)
        Parent::OnStateComplete(completedName);
        // The loop walks a copy, since an action may add others or be erased meanwhile. Actions
        // added by the parent's handlers still run for this completion; those added by an action
        // wait for the next one.
        const auto completeActionIterateList = completeActionList;
        const T completed = Parent::GetState(completedName);
        TriggerAudio(BaseAudio::Phase::Complete, completed);
        for (const auto& action : completeActionIterateList) {
            if ((*action)(completed) == UiDataStorageNode::ActionState::Stop) std::erase(completeActionList, action);
        }
    }

    void OnShutdown() override {
        completeActionList.clear();
        Parent::OnShutdown();
    }

protected:
    UiDataStorageNodeSelectorAnimationEnumeration() = default;

    // The span owns nothing, so an override must return triggers that outlive the loop in
    // TriggerAudio.
    virtual std::span<const BaseAudio> GetBaseAudioTriggers() const { return {}; }

private:
    void TriggerAudio(typename BaseAudio::Phase phase, T reached) {
        for (const BaseAudio& trigger : GetBaseAudioTriggers()) {
            if (trigger.phase == phase && trigger.state == reached) trigger.clip->PlayFlat(*this->GetManager());
        }
    }

    std::vector<std::shared_ptr<CompleteAction>> completeActionList;
};

}  // namespace Quorbit::Ui
