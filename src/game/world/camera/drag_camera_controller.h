#pragma once

#include <functional>

#include "engine/core/component.h"
#include "game/world/camera/touch_tracker.h"
#include "game/world/fwd.h"

namespace Engine {
class AudioMixer;
class CameraBrain;
class FollowZoom;
}  // namespace Engine

namespace Game {

/// The player's view. It sits on a virtual camera and moves the point which that follows: a finger drags it, two zoom,
/// and it coasts on inside a box. Nothing happens while another virtual camera is live.
class DragCameraController : public Engine::Component {
public:
    enum class Space { World, Self };
    enum class Axis { X, Y, Z };
    using Callback = std::function<void()>;

    static void Describe(Base::TypeBuilder<DragCameraController>& type);

    bool GetInputEnabled() const { return inputEnabled; }
    void SetInputEnabled(bool value);
    void ResetTouches() { touches.Reset(); }
    bool CanTap(AreaId) const { return true; }

    /// The point that the camera follows.
    Engine::Transform& GetMainTransform() const;
    Base::Vec3 GetFollowPosition() const;
    bool PointOnScreen(Base::Vec3 point) const;

    /// The width of the zoom, which is also the orthographic size that the camera makes for.
    float GetZoomLevel() const;
    void AssignZoomLevel(float width);
    /// The same, slowly, until ResetZoomDamping.
    void SetZoomLevel(float zoomLevel);
    void ResetZoomDamping();
    void ResetZoomLevel();
    void SetProjectionMode(bool projection);
    void SetOrthographic(bool ortho) const;
    void SetExperimentValues(float maxFov, float nearClip, float farClip, Base::Vec3 followOffset,
                             Base::Vec3 followDamping);
    /// Whether the player has pinched in far enough for rings to be worth showing.
    bool GetShowProgressMeters() const { return showProgressMeters; }

    /// Chases an object, and ignores drags and the box, until StopFollowing.
    void FollowTransform(Engine::Handle<Engine::Transform> newFollow, bool overwrite);
    /// The same, after a pan to it.
    void FollowTransform(Engine::Handle<Engine::Transform> newFollow, float duration, bool overwrite);
    void StopFollowing();

    // A pan runs on unscaled time, with input off. One asked for during another is dropped. A negative zoom keeps the
    // present one.

    /// The zoom value of a pan that keeps the present zoom.
    static constexpr float keepZoom = -1;

    void PanToTarget(const Engine::Transform& target, float duration, float zoomValue, Callback onComplete = {});
    void PanToTarget(Base::Vec3 position, Base::Vec3 desination, float duration, float zoomValue,
                     Callback onComplete = {});
    /// To the collider that takes its taps; nothing without one.
    void PanToTarget(const Building& building, float duration, float zoomValue, Callback onComplete = {});
    bool IsPanning() const { return trackCoroutine.IsRunning() || startingPan; }

    /// Two fingers have turned.
    Base::Event<> RefreshProgressTimers;
    /// A pinch has changed GetShowProgressMeters.
    Base::Event<> ZoomLevelChanged;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void Coast();
    void DragByRays(Base::Vec2 delta);
    void DragOnScreen(Base::Vec2 delta);
    void Drag(Base::Vec3 move);
    Base::Vec3 Constrain(Base::Vec3 move) const;
    void Translate(Base::Vec3 move) const;
    void KeepInsideLimits() const;
    void UpdateZoom();
    Engine::Routine Pan(Base::Vec3 from, Base::Vec3 to, float duration, float zoomValue, Callback onComplete);

    bool constrainAlongAxis = false;
    Space moveAlongSpace = Space::Self;
    Axis moveAlongAxis = Axis::X;
    /// Drag the ground under the finger; otherwise by a share of the screen.
    bool useRaycasting = true;
    Engine::Handle<Engine::Transform> raycastPlane;
    Engine::LayerMask touchLayer = Engine::Layers::All;
    float minZoomtouchScale = 48;
    float maxZoomtouchScale = 15;
    float pinchSensitivity = 40;
    float verticalSensitivity = 10;
    float springiness = 3;
    /// A longer step is taken for a finger landing, and ignored.
    float maxDistance = 10;
    /// What is left of the coasting speed after each frame.
    float inertia = 0.8f;
    Engine::Handle<Engine::BoxCollider> limitCollider;
    float progressMetersHideTreshold = 70;
    float targetY = 0;
    float projectMinFOV = 25;
    float projectMaxFOV = 65;
    float orthoMinFOV = 4;
    float orthoMaxFOV = 40;

    Engine::Handle<Engine::Camera> mainCam;
    Engine::Handle<Engine::CameraBrain> brain;
    Engine::Handle<Engine::VirtualCamera> vCam;
    Engine::Handle<Engine::FollowZoom> zoom;
    Engine::Handle<Engine::Transform> followOverride;
    Engine::RoutineHandle trackCoroutine;
    TouchTracker touches;
    Base::Vec3 releaseVelocity{};
    Base::Vec3 axisConstraint{};
    float initialZoomDamping = 0;
    bool inputEnabled = true;
    bool showProgressMeters = false;
    bool startingPan = false;
};

DESCRIBE_ENUM(DragCameraController::Space, World, Self)
DESCRIBE_ENUM(DragCameraController::Axis, X, Y, Z)

/// Settings for sound that follows the zoom. Nothing applies them.
class DragCameraZoomAudio : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<DragCameraZoomAudio>& type);

    Engine::Handle<Engine::AudioMixer> audioMixer;
    float minSoundLevelQuiet = 0;
    float maxSoundLevelQuiet = 0;
    float minSoundLevelLoud = 0;
    float maxSoundLevelLoud = 0;
};

}  // namespace Game
