#pragma once

#include <vector>

#include "base/ordered_set.h"
#include "engine/core/component.h"
#include "game/world/fwd.h"

namespace Engine {
class Image;
}

namespace Game {

/// A ring that fills above a character. All rings share one canvas, and follow their characters from there.
class ProgressMeter : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<ProgressMeter>& type);

    float GetProgress() const;
    /// The first value also makes a new ring active.
    void SetProgress(float value);

    // The ring shows while it is both.
    bool IsVisible() const { return visible; }
    void SetVisible(bool value);
    bool IsActive() const { return active; }
    void SetActive(bool value);

    void SetParentTransform(Engine::Handle<Engine::Transform> value);
    float GetExtraOffset() const { return extraOffset; }
    void SetExtraOffset(float value) { extraOffset = value; }
    void RefreshRotation();

    /// Shows or hides every ring at once.
    static void ToggleProgressHolder(bool toggle);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override { Follow(); }

private:
    void Follow() const;
    void RefreshActive() const { GetGameObject().SetActive(active && visible); }

    Engine::Handle<Engine::GameObject> background;
    Engine::Handle<Engine::Image> progressImage;
    float extraOffset = 0;

    Engine::Handle<Engine::Transform> parentTransform;
    float height = 0;
    bool active = true;
    bool visible = true;
};

/// Knows the rings that are below the shared canvas.
class ProgressMeterParent : public Engine::Component {
public:
    const Base::OrderedSet<Engine::Handle<ProgressMeter>>& GetProgressMeterSet() const { return progressMeterSet; }

protected:
    void OnTransformChildrenChanged() override;

private:
    Base::OrderedSet<Engine::Handle<ProgressMeter>> progressMeterSet;
};

/// The rings of one queue or activity, which are hidden and used again instead of being destroyed.
class ProgressMeters {
public:
    /// An empty ring over the character.
    void Show(Engine::Handle<ProgressMeter> prefab, const Character& character);
    void SetProgress(float value) const;
    void HideAll();
    /// For the owner's end: the rings are not below it.
    void DestroyAll();

private:
    std::vector<Engine::Handle<ProgressMeter>> progressMeters;
    std::vector<Engine::Handle<ProgressMeter>> progressMetersPool;
};

}  // namespace Game
