#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/model/ui_data_storage_node.h"
#include "ui/model/values/text_substitution.h"

namespace Engine {
struct AnimationEvent;
}

namespace Quorbit::Ui {

class UiDataStorageNodeButton;
class UiDataStorageNodeCount;
class UiDataStorageNodeEnable;
class UiDataStorageNodeProgress;
class UiDataStorageNodeSelectorIndex;
class UiDataStorageNodeTextCommon;
class UiPrefabInstance;

/// Also known as UiPrefabEventHandler::Event.
enum class UiPrefabEvent { Onscreen, Offscreen };
DESCRIBE_ENUM(UiPrefabEvent, Onscreen, Offscreen)

/// Which object template to spawn where, and which of its parts follow which nodes.
class UiDataStorageNodePrefab : public UiDataStorageNode {
public:
    /// Ties the part of the instance that is called `id` to a node.
    template <class Node>
    struct Binding {
        static void Describe(Base::TypeBuilder<Binding>& type) {
            type.Field("id", &Binding::id).Field("data", &Binding::data);
        }

        std::string id;
        Engine::Handle<Node> data;
    };

    using Progress = Binding<UiDataStorageNodeProgress>;
    using Index = Binding<UiDataStorageNodeSelectorIndex>;
    using Count = Binding<UiDataStorageNodeCount>;
    using Button = Binding<UiDataStorageNodeButton>;
    using Enable = Binding<UiDataStorageNodeEnable>;
    using Text = Binding<UiDataStorageNodeTextCommon>;

    static void Describe(Base::TypeBuilder<UiDataStorageNodePrefab>& type);

    /// Translates a key and fills the placeholders of its text.
    std::string Format(const std::string& text);

    // For the populator.
    void OnPrefabChanged(const std::string& id) { PrefabHasChanged.Raise(id); }
    void OnAnimationEvent(const Engine::AnimationEvent& event) { AnimationEventHasTriggered.Raise(event); }
    void OnEvent(UiPrefabEvent event) { EventHasTriggered.Raise(event); }
    void OnInstanceAdded(Engine::Handle<UiPrefabInstance> instance) { InstanceWasAdded.Raise(instance); }
    void OnInstanceRemoved(Engine::Handle<UiPrefabInstance> instance) { InstanceWasRemoved.Raise(instance); }

    PrefabValue prefab;
    RectTransformChildValue parent;
    std::vector<Engine::Handle<UiDataStorageNode>> substitutionList;
    std::vector<Progress> progressList;
    std::vector<Index> indexList;
    std::vector<Count> countList;
    std::vector<Button> buttonList;
    std::vector<Enable> enableList;
    std::vector<Text> textList;

    Base::Event<const std::string&> PrefabHasChanged;
    Base::Event<const Engine::AnimationEvent&> AnimationEventHasTriggered;
    Base::Event<UiPrefabEvent> EventHasTriggered;
    Base::Event<Engine::Handle<UiPrefabInstance>> InstanceWasAdded;
    Base::Event<Engine::Handle<UiPrefabInstance>> InstanceWasRemoved;

private:
    /// A filled text, with what each of its sources read when it was filled.
    struct Substituted {
        bool IsCurrent() const;

        std::vector<std::pair<Engine::Handle<IUiDataStorageTextSubstitution>, std::optional<std::string>>> sources;
        std::string result;
    };

    std::string ProcessSubstitutions(const std::string& text);

    std::unordered_map<std::string, Substituted> substitutionHashMap;
};

/// Spawns a particle effect, which plays while `active` is true.
class UiDataStorageNodeParticlePrefab : public UiDataStorageNodePrefab {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeParticlePrefab>& type);

    /// Sets `active` until the end of the next frame.
    void Trigger();

    BooleanValue active;
};

}  // namespace Quorbit::Ui
