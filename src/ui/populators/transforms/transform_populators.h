#pragma once

#include <string>

#include "base/curve.h"
#include "engine/canvas/ui_behaviour.h"
#include "engine/core/transform.h"
#include "ui/model/nodes/layout/layout_nodes.h"
#include "ui/model/nodes/layout/ui_data_storage_node_rect_transform.h"
#include "ui/model/nodes/layout/ui_data_storage_node_screen_position.h"
#include "ui/model/nodes/layout/ui_data_storage_node_transform.h"
#include "ui/populators/ui_widget_populator.h"

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace Engine

namespace Quorbit::Ui {

class RectTransformFollower;

/// Places its object on the screen where its transform node says, blended with where it was designed by the node's
/// weight, and reports where it really is under `id`, so that game code can find it. It refreshes every frame and,
/// with `lateRefresh`, again after the late updates.
class UiBaseTransformPopulator : public UiPopulatorOf<UiDataStorageNodeTransform> {
public:
    static void Describe(Base::TypeBuilder<UiBaseTransformPopulator>& type);

    void Refresh() override { RefreshTransform(); }

    virtual Base::Vec3 GetDefaultScreenPosition() const { return GetCurrentScreenPosition(); }
    virtual float GetDefaultRotation() const { return GetCurrentRotation(); }
    /// Whether it reports itself.
    virtual bool UsesPosition() const { return !id.empty(); }
    virtual Base::Vec3 GetCurrentScreenPosition() const { return GetTransform().GetPosition(); }
    virtual void SetCurrentScreenPosition(Base::Vec3 position) { GetTransform().SetPosition(position); }
    virtual Base::Rect GetCurrentScreenRectangle() const = 0;
    virtual void SetCurrentScreenRectangle(const Base::Rect& rectangle) = 0;
    /// Degrees about the screen's normal, from 0 to 360.
    virtual float GetCurrentRotation() const;
    /// Keeps the other two angles.
    virtual void SetCurrentRotation(float degrees);
    virtual float GetWeight() const { return node->screenPositionWeight; }
    virtual void RefreshTransform() = 0;

    Vector3Value screenPosition;
    FloatValue rotation;

protected:
    bool Setup() override;
    void Shutdown() override;
    void OnDisable() override;
    void OnAnimate() override;
    UpdateState OnLateUpdate() override;
    void RegisterForUpdate() override;
    void UnregisterForUpdate() override;

    /// Whether the object itself can be placed; a kind's own references are checked here.
    virtual bool HasTarget() const { return true; }
    virtual void UpdateDefaults();

    /// Places the object, when allowed, and then reports it.
    void RefreshTransform(bool allowChanges);
    void PublishInstance(bool enabled);

    bool ignoreMovement = false;
    bool ignoreRotation = false;
    std::string id;
    Base::Curve scaleCurve;
    bool lateRefresh = true;
};

/// Places a UI rectangle through its canvas. With `moveRectangle` it covers the node's screen rectangle instead, and
/// then leaves the position and rotation alone.
class UiTransformPopulator : public UiBaseTransformPopulator {
public:
    static void Describe(Base::TypeBuilder<UiTransformPopulator>& type);

    Base::Vec3 GetDefaultScreenPosition() const override;
    Base::Vec3 GetCurrentScreenPosition() const override;
    void SetCurrentScreenPosition(Base::Vec3 position) override;
    Base::Rect GetCurrentScreenRectangle() const override;
    void SetCurrentScreenRectangle(const Base::Rect& rectangle) override;
    /// Where it is on the screen now.
    virtual Base::Rect GetDefaultScreenRectangle() const { return GetCurrentScreenRectangle(); }
    void RefreshTransform() override;

    RectangleValue screenRectangle;

protected:
    bool Setup() override;
    bool HasTarget() const override { return static_cast<bool>(rectTransform); }
    void UpdateDefaults() override;

private:
    Engine::Handle<Engine::RectTransform> rectTransform;
    bool moveRectangle = false;
    Engine::Handle<Engine::Canvas> canvas;
    bool forceUpdateCanvases = false;
};

/// Places an object of the world where a camera shows it at the node's screen position; z is the depth.
class Ui3dTransformPopulator : public UiBaseTransformPopulator {
public:
    static void Describe(Base::TypeBuilder<Ui3dTransformPopulator>& type);

    Base::Vec3 GetCurrentScreenPosition() const override;
    void SetCurrentScreenPosition(Base::Vec3 position) override;
    Base::Rect GetCurrentScreenRectangle() const override { return {}; }
    void SetCurrentScreenRectangle(const Base::Rect&) override {}
    void RefreshTransform() override { UiBaseTransformPopulator::RefreshTransform(true); }

protected:
    bool HasTarget() const override { return static_cast<bool>(ui3dCamera); }

private:
    Engine::Handle<Engine::Camera> ui3dCamera;
};

/// Hands its own rectangle to game code under `id`.
class UiRectTransformPopulator : public UiPopulatorOf<UiDataStorageNodeRectTransform> {
public:
    static void Describe(Base::TypeBuilder<UiRectTransformPopulator>& type);

    void Refresh() override {}

protected:
    bool Setup() override;
    bool UseObservers() const override { return true; }

private:
    std::string id;
};

/// Lays its follower over the first widget that the followed transform node reports, and switches it off while there
/// is none.
class UiRectTransformFollowerPopulator
    : public UiWidgetPopulatorOf<UiDataStorageNodeRectTransformFollower, RectTransformFollower> {
public:
    static void Describe(Base::TypeBuilder<UiRectTransformFollowerPopulator>& type);

    void Refresh() override;

protected:
    void BindValues() override {}
};

/// Stretches its rectangle over its parent, inset by the node's offsets.
class UiTransformInsetPopulator : public UiPopulatorOf<UiDataStorageNodeTransformInset> {
public:
    static void Describe(Base::TypeBuilder<UiTransformInsetPopulator>& type);

    void Refresh() override;

    TransformInsetValue inset;

protected:
    bool Setup() override;
};

/// Puts its object at the node's screen position. It takes the slot over at set-up, starting from where the object
/// is unless the slot says otherwise, and writes the object's place back when its rectangle changes size.
template <class Node>
class UiScreenPositionPopulatorOf : public UiPopulatorOf<Node>, public Engine::IUiListener {
public:
    void Refresh() override;

    UiPopulator::Vector3Value screenPosition;

protected:
    bool Setup() override;
    bool UseObservers() const override { return true; }
    void RegisterObservers() override { this->RegisterForObservation(screenPosition); }
    void OnRectTransformDimensionsChange() override;
};

class UiScreenPositionPopulator : public UiScreenPositionPopulatorOf<UiDataStorageNodeScreenPosition> {
public:
    static void Describe(Base::TypeBuilder<UiScreenPositionPopulator>& type);
};

/// The same, turned about the z axis by the node's rotation in degrees.
class UiScreenPositionAndRotationPopulator
    : public UiScreenPositionPopulatorOf<UiDataStorageNodeScreenPositionAndRotation> {
public:
    static void Describe(Base::TypeBuilder<UiScreenPositionAndRotationPopulator>& type);

    void Refresh() override;

    FloatValue rotation;

protected:
    bool Setup() override;
    void RegisterObservers() override { RegisterForObservation(screenPosition, rotation); }
};

/// Tells its node where its rectangle is on the screen, at set-up and whenever it is enabled.
class UiScreenRectanglePopulator : public UiPopulatorOf<UiDataStorageNodeScreenRectangle> {
public:
    static void Describe(Base::TypeBuilder<UiScreenRectanglePopulator>& type);

    void Refresh() override;

protected:
    bool Setup() override;
    bool UseObservers() const override { return true; }

private:
    Engine::Handle<Engine::Canvas> canvas;
};

}  // namespace Quorbit::Ui
