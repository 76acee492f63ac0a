#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/animation_event.h"
#include "framework/runtime/objects/vantle_behaviour.h"
#include "ui/model/nodes/ui_data_storage_node_prefab.h"
#include "ui/model/ui_populator.h"
#include "ui/populators/media/media_populators.h"

namespace Engine {
class Animator;
class Button;
class RichText;
}  // namespace Engine

namespace Quorbit::Ui {

class GameObjectDisabler;
class GameObjectDisablerHandle;
class QuorbitImage;
class UiManager;

/// The optional script on the root of a spawned template, which is handed the node that spawned it.
class UiPrefabInstance : public VantleBehaviour {
public:
    static void Describe(Base::TypeBuilder<UiPrefabInstance>& type);

    void Initialise(Engine::Handle<UiDataStorageNodePrefab> node);
    Engine::Handle<UiDataStorageNodePrefab> GetData() const { return data; }
    void SetData(Engine::Handle<UiDataStorageNodePrefab> node) { data = node; }

    /// The node's UI manager; none before a node is given.
    Engine::Handle<UiManager> GetManager() const;
    double GetRealEpochSeconds() const;
    /// The node's translation of a key, with its placeholders filled.
    std::string Format(const std::string& text) const;

    /// Once a node has been given. Kinds set themselves up here.
    virtual void OnInitialise() {}

protected:
    Engine::Handle<UiDataStorageNodePrefab> data;
};

/// Turns the animation events of a spawned template into node events. Clips call it as "Trigger".
class UiPrefabEventHandler : public VantleBehaviour {
public:
    using Event = UiPrefabEvent;

    static void Describe(Base::TypeBuilder<UiPrefabEventHandler>& type);

    /// An event whose text names an Event, in any case, is also raised as that.
    void Trigger(const Engine::AnimationEvent& animationEvent);

    Base::Event<Event> OnEvent;
    Base::Event<const Engine::AnimationEvent&> OnAnimationEvent;
};

/// Binds the parts of one spawned template to the nodes that its template node lists by name: texts, animator
/// parameters, fills, buttons and disablers. Its bindings last as long as the instance.
class UiPrefabController {
public:
    /// How a bound fill moves towards its value.
    struct Progress {
        using SmoothingDirection = UiProgressPopulator::SmoothingDirection;

        static void Describe(Base::TypeBuilder<Progress>& type);

        /// The fill to show this frame, on its way from `current`.
        float Evaluate(float current, float target) const;

        bool inverted = false;
        /// The share of the way that is left after one second.
        float smoothing = 0.0f;
        SmoothingDirection smoothingDirection = SmoothingDirection::Both;
    };

    UiPrefabController() = default;
    UiPrefabController(const UiPrefabController&) = delete;
    UiPrefabController& operator=(const UiPrefabController&) = delete;
    ~UiPrefabController();

    /// Forgets the last instance's bindings and binds this one, which should be active by now.
    void SetupInstance(Engine::Handle<UiDataStorageNodePrefab> node, Engine::Handle<Engine::GameObject> instanceObject,
                       const std::optional<Progress>& progressSettings);
    /// Writes the bound values into the instance.
    void Refresh();
    /// Tells the node that the instance has gone.
    void ShutdownInstance(Engine::Handle<UiDataStorageNodePrefab> node);

    /// Whether `parameterName` is `prefix` + "_" + id; `id` is then that id, or else none.
    static bool GetParameterId(std::string_view parameterName, std::string_view prefix, std::optional<std::string>& id);

    Engine::Handle<UiPrefabInstance> GetInstance() const { return instance; }

    Base::Event<const Engine::AnimationEvent&> OnAnimationEvent;
    Base::Event<UiPrefabEvent> OnEvent;

private:
    template <class Key, class Value>
    using Map = std::vector<std::pair<Key, Value>>;
    using TextHandle = Engine::Handle<Engine::RichText>;
    using DisablerHandle = Engine::Handle<GameObjectDisabler>;

    void Clear();
    void BindTexts(Engine::GameObject& root);
    void BindAnimator();
    void BindParts(Engine::GameObject& root);

    Engine::Handle<UiDataStorageNodePrefab> data;
    Engine::Handle<Engine::Animator> rootAnimator;
    std::optional<Progress> progress;
    Engine::Handle<UiPrefabInstance> instance;
    Engine::Handle<UiPrefabEventHandler> eventHandler;

    Map<TextHandle, Engine::Handle<UiDataStorageNodeTextCommon>> dataTextMap;
    Map<TextHandle, std::string> localisedTextMap;
    Map<Engine::Handle<Engine::Button>, UiPopulator::BooleanValue> buttonEnabledMap;
    Map<DisablerHandle, UiPopulator::BooleanValue> gameObjectEnabledMap;
    Map<DisablerHandle, std::shared_ptr<GameObjectDisablerHandle>> gameObjectDisablerMap;
    Map<std::string, UiPopulator::FloatValue> animatorProgressValueMap;
    Map<std::string, UiPopulator::IntegerValue> animatorIndexValueMap;
    Map<std::string, UiPopulator::IntegerValue> animatorCountValueMap;
    Map<std::string, UiPopulator::BooleanValue> animatorEnableValueMap;
    Map<Engine::Handle<QuorbitImage>, UiPopulator::FloatValue> progressValueMap;
    std::vector<Base::Connection> connections;
};

}  // namespace Quorbit::Ui
