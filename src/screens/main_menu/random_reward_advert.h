#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "ui/model/ui_data_storage_node.h"
#include "ui/populators/selectors/ui_selector_populator.h"

namespace Engine {
class Canvas;
}

namespace Template {

/// Names the rewarded-advert bubble for its populator; it has no slots of its own.
class UiDataStorageNodeIdleRandomRewardAdvert : public Quorbit::Ui::UiDataStorageNode {
public:
    static void Describe(Base::TypeBuilder<UiDataStorageNodeIdleRandomRewardAdvert>& type);
};

/// A bubble that wanders between random points of its parent to draw the eye to a rewarded advert. It enters from
/// the corner farthest from the last touch, and leaves the same way. Speeds are in parent sizes per second.
class UiIdleRandomRewardAdvertPopulator : public Quorbit::Ui::UiPopulator {
public:
    static void Describe(Base::TypeBuilder<UiIdleRandomRewardAdvertPopulator>& type);

    Engine::Handle<Quorbit::Ui::UiDataStorageNode> GetNode() const override { return randomRewardAdvertData; }
    void Register(Engine::Handle<Quorbit::Ui::UiDataStorageNode> newNode) override;
    void Refresh() override;

    /// Calls it back in from a corner while it leaves; otherwise switches it on.
    void Show();
    /// Sends it to a corner, where it switches itself off.
    void Hide();
    /// Starts a wander from a corner.
    void Trigger();
    /// The corner farthest from the pointer, pushed out a little.
    Base::Vec2 GetStartCorner() const;
    void GenerateRandomPoints(const Base::Rect& screenRectangle, int count, Base::Vec2 previousPoint);

    Base::Vec2 GetPosition() const;
    const std::vector<Base::Vec2>& GetPointList() const { return pointList; }
    int GetTargetPoint() const { return targetPoint; }
    float GetWaitTimer() const { return waitTimer; }
    Base::Vec2 GetHeading() const { return heading; }
    float GetSpeed() const { return speed; }
    bool IsHiding() const { return hideRoutine.IsRunning(); }

    Engine::Handle<UiDataStorageNodeIdleRandomRewardAdvert> randomRewardAdvertData;
    float waitTimeMinimum = 2.5f;
    float waitTimeMaximum = 5.0f;
    float minimumSpeed = 0.05f;
    float maximumSpeed = 1.0f;
    float acceleration = 0.15f;
    float deceleration = 0.3f;
    float inset = 0.1f;
    float headingSmoothing = 0.2f;

protected:
    void Awake() override;
    void OnEnable() override;
    bool Setup() override { return static_cast<bool>(randomRewardAdvertData); }

private:
    Engine::Routine HideRoutine();
    float GetDeltaTime() const;
    std::array<Base::Vec2, 4> GetParentCorners() const;
    Base::Rect GetParentRectangle() const;
    void SetPosition(Base::Vec2 position);

    Engine::Handle<Engine::Canvas> canvas;
    std::vector<Base::Vec2> pointList;
    int targetPoint = 0;
    float waitTimer = 0;
    Base::Vec2 heading{};
    float speed = 0;
    float scale = 0;
    Engine::RoutineHandle hideRoutine;
};

/// Shows the bubble while its selector's state is `onState`, and hides it otherwise.
class UiSelectorPopulatorRandomAdvert : public Quorbit::Ui::UiSelectorPopulator {
public:
    static void Describe(Base::TypeBuilder<UiSelectorPopulatorRandomAdvert>& type);

    void Refresh() override;
    void Dereference(const ObjectSet&, const ComponentSet&) override {}

    std::string onState;
    Engine::Handle<UiIdleRandomRewardAdvertPopulator> randomAdvert;

private:
    /// None until the first refresh, which always acts.
    std::optional<std::string> previousState;
};

}  // namespace Template
