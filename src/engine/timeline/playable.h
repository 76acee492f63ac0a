#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/asset.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace Engine {

class GameObject;

/// Resolves the named slots of a timeline's clips to objects of the scene.
class IExposedPropertyTable {
public:
    /// None when the name is not in the table.
    virtual Handle<Object> GetReferenceValue(std::string_view exposedName) const = 0;

protected:
    ~IExposedPropertyTable() = default;
};

/// A clip's named slot for an object of the scene, filled by the director that plays it.
struct ExposedReference {
    static void Describe(Base::TypeBuilder<ExposedReference>& type);

    /// None when the slot is not filled, or holds no T. A scene object stands for its components, and a component for
    /// its object.
    template <class T>
    Handle<T> Resolve(const IExposedPropertyTable& table) const {
        Handle<Object> found = exposedName.empty() ? nullptr : table.GetReferenceValue(exposedName);
        if (!found) found = defaultValue;
        if (!found) return nullptr;
        if (const Handle<T> exact = found.As<T>()) return exact;
        if constexpr (std::is_base_of_v<Component, T>) {
            if (const Handle<GameObject> object = found.As<GameObject>()) return object->GetComponent<T>();
        } else if constexpr (std::is_same_v<T, GameObject>) {
            if (const Handle<Component> component = found.As<Component>()) return &component->GetGameObject();
        }
        return nullptr;
    }

    std::string exposedName;
    /// For a slot that the table does not fill.
    Handle<Object> defaultValue;
};

/// Where a clip is, as its behaviour is called.
struct Playable {
    /// Seconds since the clip began.
    double time = 0.0;
    double duration = 0.0;
};

enum class EvaluationType {
    /// A jump to a time, asked for by hand.
    Evaluate,
    Playback,
};

struct FrameInfo {
    float deltaTime = 0.0f;
    EvaluationType evaluationType = EvaluationType::Playback;
    /// The director jumped to this time.
    bool seekOccurred = false;
};

/// What a clip does while its timeline plays. One is made for each clip when the timeline starts.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    /// The clip begins, or resumes.
    virtual void OnBehaviourPlay([[maybe_unused]] const Playable& playable, [[maybe_unused]] const FrameInfo& info) {}
    /// The clip ends, or the timeline stops or jumps out of it.
    virtual void OnBehaviourPause([[maybe_unused]] const Playable& playable, [[maybe_unused]] const FrameInfo& info) {}
    /// Each frame while the clip is on.
    virtual void ProcessFrame([[maybe_unused]] const Playable& playable, [[maybe_unused]] const FrameInfo& info) {}
    /// The timeline has stopped for good.
    virtual void OnPlayableDestroy([[maybe_unused]] const Playable& playable) {}
};

/// What a timeline is being built for.
struct PlayableGraph {
    const IExposedPropertyTable& resolver;
    /// The director's object.
    Handle<GameObject> owner;
};

/// The settings of one clip, written in a timeline's file.
class PlayableAsset : public Asset {
public:
    static void Describe(Base::TypeBuilder<PlayableAsset>& type);

    /// Resolves the references and makes the behaviour; none does nothing.
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(const PlayableGraph& graph) = 0;

protected:
    PlayableAsset() = default;
};

}  // namespace Engine
