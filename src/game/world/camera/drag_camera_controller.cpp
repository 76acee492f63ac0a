/*
 * Steers the camp view by moving the transform that the virtual camera follows, not the camera
 * itself. Each LateUpdate lets one source move it: a running pan comes first, then a followed
 * object, then fingers or the speed left over from a drag. Zoom is a width held by the FollowZoom,
 * which pinches, pans and direct calls all change, and from which the orthographic lens size is
 * eased. A pan is a routine that takes input away while it runs and puts it back at its end.
 */
#include "game/world/camera/drag_camera_controller.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/follow_zoom.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/machine/machine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/world/buildings/building.h"

namespace Game {
namespace {

/// Where taps on buildings land.
constexpr int tapLayer = 14;
/// The width that ResetZoomLevel goes back to.
constexpr float defaultZoomLevel = 35;
/// A zoom set by the game, not by a pinch, eases in over about this many seconds.
constexpr float focusedZoomDamping = 5;
/// The camera looks over the camp from its corner, turned this far about the vertical.
constexpr float defaultYaw = 45;
/// The share per second by which the camera closes on an object that it follows, so that it trails smoothly.
constexpr float followRate = 10;
/// Keeps the orthographic size from dividing by a damping of zero.
constexpr float shortestZoomDamping = 0.001f;

// The axis need not have unit length, as the division by its squared length makes up for it: (3,
// 0, 4) on (0, 0, 2) gives (0, 0, 4). An axis of almost no length gives zero instead of a division
// by zero.
Base::Vec3 Project(Base::Vec3 vector, Base::Vec3 axis) {
    const float squared = glm::dot(axis, axis);
    return squared < 1e-12f ? Base::Zero : axis * (glm::dot(vector, axis) / squared);
}

Base::Vec2 ScreenSize() {
    const Engine::Screen& screen = Engine::Service<Engine::Screen>();
    return {static_cast<float>(screen.GetWidth()), static_cast<float>(screen.GetHeight())};
}

}  // namespace

void DragCameraController::Describe(Base::TypeBuilder<DragCameraController>& type) {
    type.Extends<Engine::Component>()
        .Field("constrainAlongAxis", &DragCameraController::constrainAlongAxis)
        .Field("moveAlongSpace", &DragCameraController::moveAlongSpace)
        .Field("moveAlongAxis", &DragCameraController::moveAlongAxis)
        .Field("useRaycasting", &DragCameraController::useRaycasting)
        .Field("raycastPlane", &DragCameraController::raycastPlane)
        .Field("touchLayer", &DragCameraController::touchLayer)
        .Field("minZoomtouchScale", &DragCameraController::minZoomtouchScale)
        .Field("maxZoomtouchScale", &DragCameraController::maxZoomtouchScale)
        .Field("pinchSensitivity", &DragCameraController::pinchSensitivity)
        .Field("verticalSensitivity", &DragCameraController::verticalSensitivity)
        .Field("springiness", &DragCameraController::springiness)
        .Field("maxDistance", &DragCameraController::maxDistance)
        .Field("inertia", &DragCameraController::inertia)
        .Field("limitCollider", &DragCameraController::limitCollider)
        .Field("ProgressMetersHideTreshold", &DragCameraController::progressMetersHideTreshold)
        .Field("targetY", &DragCameraController::targetY)
        .Field("projectMinFOV", &DragCameraController::projectMinFOV)
        .Field("projectMaxFOV", &DragCameraController::projectMaxFOV)
        .Field("orthoMinFOV", &DragCameraController::orthoMinFOV)
        .Field("orthoMaxFOV", &DragCameraController::orthoMaxFOV);
}

void DragCameraZoomAudio::Describe(Base::TypeBuilder<DragCameraZoomAudio>& type) {
    type.Extends<Engine::Component>()
        .Field("audioMixer", &DragCameraZoomAudio::audioMixer)
        .Field("minSoundLevelQuiet", &DragCameraZoomAudio::minSoundLevelQuiet)
        .Field("maxSoundLevelQuiet", &DragCameraZoomAudio::maxSoundLevelQuiet)
        .Field("minSoundLevelLoud", &DragCameraZoomAudio::minSoundLevelLoud)
        .Field("maxSoundLevelLoud", &DragCameraZoomAudio::maxSoundLevelLoud);
}

void DragCameraController::Awake() {
    vCam = GetComponent<Engine::VirtualCamera>();
    zoom = GetComponent<Engine::FollowZoom>();
}

void DragCameraController::Start() {
    SetInputEnabled(true);
    mainCam = Engine::Camera::GetMain();
    if (mainCam) brain = mainCam->GetComponent<Engine::CameraBrain>();
    if (vCam && zoom) {
        // Starting from the lens's own size leaves UpdateZoom no gap to close on the first frames.
        zoom->SetWidth(vCam->GetLens().orthographicSize);
        initialZoomDamping = zoom->GetDamping();
        showProgressMeters = zoom->GetWidth() < progressMetersHideTreshold;
    }
    static constexpr Base::Vec3 axes[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    // The setting serves directly as an index, so its values must stay 0 to 2 in the order of this
    // table.
    const Base::Vec3 axis = axes[static_cast<int>(moveAlongAxis)];
    // Worked out once, so turning this object later does not turn the constraint.
    axisConstraint = moveAlongSpace == Space::Self ? GetTransform().GetRotation() * axis : axis;
}

void DragCameraController::SetInputEnabled(bool value) {
    inputEnabled = value;
    // Done when switching on as well as off, so that no touch from before the switch carries over
    // it.
    ResetTouches();
}

Engine::Transform& DragCameraController::GetMainTransform() const {
    // Needs a virtual camera with a follow target. LateUpdate checks for both first; other callers
    // have to be sure of them.
    return *vCam->GetFollow();
}

Base::Vec3 DragCameraController::GetFollowPosition() const {
    return GetMainTransform().GetPosition();
}

bool DragCameraController::PointOnScreen(Base::Vec3 point) const {
    // Only x and y are compared, edges included; the depth plays no part.
    const Base::Vec3 onScreen = mainCam->WorldToScreenPoint(point);
    const Base::Rect pixels = mainCam->GetPixelRect();
    return onScreen.x >= pixels.x && onScreen.x <= pixels.x + pixels.width && onScreen.y >= pixels.y &&
           onScreen.y <= pixels.y + pixels.height;
}

float DragCameraController::GetZoomLevel() const {
    return zoom ? zoom->GetWidth() : 0;
}

void DragCameraController::AssignZoomLevel(float width) {
    // Unlike SetZoomLevel this leaves the damping alone, since Pan calls it each frame with a
    // width that is already eased.
    if (zoom) zoom->SetWidth(width);
}

void DragCameraController::SetZoomLevel(float zoomLevel) {
    // The slow damping stays in force, for pinches too, until ResetZoomDamping is called.
    zoom->SetDamping(focusedZoomDamping);
    zoom->SetWidth(zoomLevel);
}

void DragCameraController::ResetZoomDamping() {
    zoom->SetDamping(initialZoomDamping);
}

void DragCameraController::ResetZoomLevel() {
    zoom->SetWidth(defaultZoomLevel);
    GetMainTransform().SetRotation(Base::AngleAxis(defaultYaw, Base::Up));
}

void DragCameraController::SetProjectionMode(bool projection) {
    // Pinches are clamped to these two limits, and DragOnScreen scales its drags by where the
    // width lies between them, so both change with the mode.
    zoom->SetMinimum(projection ? projectMinFOV : orthoMinFOV);
    zoom->SetMaximum(projection ? projectMaxFOV : orthoMaxFOV);
}

void DragCameraController::SetOrthographic(bool ortho) const {
    mainCam->SetOrthographic(ortho);
}

void DragCameraController::SetExperimentValues(float maxFov, float nearClip, float farClip, Base::Vec3 followOffset,
                                               Base::Vec3 followDamping) {
    // Replaces the maximum that SetProjectionMode set, and a later call of that replaces this one
    // in turn.
    zoom->SetMaximum(maxFov);
    vCam->GetLens().nearClipPlane = nearClip;
    vCam->GetLens().farClipPlane = farClip;
    vCam->SetFollowOffset(followOffset);
    vCam->SetFollowDamping(followDamping);
}

void DragCameraController::FollowTransform(Engine::Handle<Engine::Transform> newFollow, bool overwrite) {
    // Without overwrite, the object followed first is kept. A null target with overwrite ends the
    // following.
    if (!followOverride || overwrite) followOverride = newFollow;
}

void DragCameraController::FollowTransform(Engine::Handle<Engine::Transform> newFollow, float duration,
                                           bool overwrite) {
    if ((followOverride && !overwrite) || IsPanning() || !newFollow) return;
    // The pan goes to where the object is now. Following begins only on arrival, and its smoothing
    // then closes whatever distance the object has moved meanwhile.
    PanToTarget(GetFollowPosition(), newFollow->GetPosition(), duration, keepZoom,
                [this, newFollow] { followOverride = newFollow; });
}

void DragCameraController::StopFollowing() {
    followOverride = nullptr;
    // A speed left from a drag before the following began would otherwise set the camera coasting
    // as soon as it ends.
    releaseVelocity = Base::Zero;
}

void DragCameraController::PanToTarget(const Engine::Transform& target, float duration, float zoomValue,
                                       Callback onComplete) {
    if (IsPanning()) return;
    PanToTarget(GetFollowPosition(), target.GetPosition(), duration, zoomValue, std::move(onComplete));
}

void DragCameraController::PanToTarget(Base::Vec3 position, Base::Vec3 desination, float duration, float zoomValue,
                                       Callback onComplete) {
    // A pan asked for while another runs is dropped, and its onComplete is not called.
    if (IsPanning()) return;
    // Set just for the call to StartRoutine, during which trackCoroutine does not hold the new pan
    // yet.
    startingPan = true;
    trackCoroutine = StartRoutine(Pan(position, desination, duration, zoomValue, std::move(onComplete)));
    startingPan = false;
}

void DragCameraController::PanToTarget(const Building& building, float duration, float zoomValue, Callback onComplete) {
    // Inactive colliders count as well, so a building whose tap area is switched off can still be
    // shown. Without a box collider on the tap layer nothing moves and onComplete is not called.
    for (const auto& collider : building.GetComponentsInChildren<Engine::BoxCollider>(Engine::Inactive::Include)) {
        if (collider->GetGameObject().GetLayer() != tapLayer) continue;
        PanToTarget(collider->GetTransform(), duration, zoomValue, std::move(onComplete));
        return;
    }
}

Engine::Routine DragCameraController::Pan(Base::Vec3 from, Base::Vec3 to, float duration, float zoomValue,
                                          Callback onComplete) {
    float time = 0;
    // Restored at the end, so a pan that begins with input off also leaves it off.
    const bool wasInputEnabled = inputEnabled;
    const float startWidth = GetZoomLevel();
    // A negative width means that the zoom stays as it is.
    if (zoomValue < 0) zoomValue = startWidth;
    inputEnabled = false;
    ResetTouches();
    // A duration of zero or less skips the loop and jumps straight to the end position.
    while (duration > 0 && time <= duration) {
        const float s = std::clamp(time / duration, 0.0f, 1.0f);
        // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time
        // covers 0.5.
        const float eased = s * s * (3 - 2 * s);
        GetMainTransform().SetPosition(glm::mix(from, to, eased));
        AssignZoomLevel(startWidth + (zoomValue - startWidth) * eased);
        // Unscaled time lets the pan run on while the game's time is slowed or stopped.
        time += Engine::Time::GetUnscaledDeltaTime();
        co_await Engine::EndOfFrame();
    }
    // The last step of the loop usually falls a little short of the end, so the exact values are
    // set here.
    GetMainTransform().SetPosition(to);
    AssignZoomLevel(zoomValue);
    inputEnabled = wasInputEnabled;
    ResetTouches();
    // Runs with input already restored. The speed and touches are cleared after it, so that
    // neither sets the camera moving once the pan is over.
    if (onComplete) onComplete();
    releaseVelocity = Base::Zero;
    ResetTouches();
}

void DragCameraController::LateUpdate() {
    // While another camera is live, touches are not tracked and zoom is not updated either.
    if (!brain || !vCam || brain->GetLiveCamera().Get() != vCam.Get() || !vCam->GetFollow()) return;
    if (inputEnabled) touches.Track(Engine::Service<Engine::Input>().GetTouches());
    if (!IsPanning()) {
        Engine::Transform& follow = GetMainTransform();
        const float deltaTime = Engine::Time::GetDeltaTime();
        if (followOverride) {
            const Base::Vec3 position = follow.GetPosition();
            // Closes a share of the gap: a frame of 0.02 seconds covers a fifth of it. From 0.1
            // seconds on, the clamp lands on the object instead of overshooting.
            follow.SetPosition(position + (followOverride->GetPosition() - position) *
                                              std::clamp(deltaTime * followRate, 0.0f, 1.0f));
        } else {
            if (!touches.HasTouches()) {
                Coast();
            } else if (const Base::Vec2 delta = touches.GetAverageDelta(); Base::Magnitude(delta) > 0) {
                if (useRaycasting) {
                    DragByRays(delta);
                } else {
                    DragOnScreen(delta);
                }
            }
            // Applies to drags and coasting only; a pan or a followed object may take the view
            // beyond the limits.
            KeepInsideLimits();
        }
    }
    if (zoom) UpdateZoom();
    // Comes after all movement of the frame, so that the plane takes the height the follow point
    // has now.
    if (raycastPlane) {
        Base::Vec3 plane = raycastPlane->GetPosition();
        plane.y = GetFollowPosition().y;
        raycastPlane->SetPosition(plane);
    }
}

void DragCameraController::Coast() {
    Engine::Transform& follow = GetMainTransform();
    const float deltaTime = Engine::Time::GetDeltaTime();
    Base::Vec3 position = follow.GetPosition();
    // Draws the height back to targetY once the fingers are gone, undoing the vertical shift that
    // DragByRays adds.
    position.y += (targetY - position.y) * std::clamp(deltaTime * springiness, 0.0f, 1.0f);
    follow.SetPosition(position);
    Translate(Constrain(releaseVelocity * deltaTime));
    if (useRaycasting) {
        // Applied once a frame: an inertia of 0.9 leaves 0.81 of the speed after two frames.
        releaseVelocity *= inertia;
    } else {
        // The aspect alone would make the forward share grow without end on a landscape screen.
        releaseVelocity.x *= inertia;
        releaseVelocity.y = 0;
        // On a portrait screen the forward speed dies sooner: an aspect of 0.5 with an inertia of
        // 0.9 keeps 0.45 of it a frame.
        releaseVelocity.z *= std::min(inertia * mainCam->GetAspect(), inertia);
    }
}

void DragCameraController::DragByRays(Base::Vec2 delta) {
    const Base::Vec2 current = touches.GetAveragePosition();
    Engine::Physics& physics = Engine::GetPhysics();
    // Finds what lies under the fingers now and what lay under their earlier position, both
    // through the present camera. Moving by the difference keeps the grabbed spot under the
    // fingers: if it went from x 2 to x 3, the view moves by -1.
    const auto now = physics.Raycast(mainCam->ScreenPointToRay(current), touchLayer);
    const auto before = physics.Raycast(mainCam->ScreenPointToRay(current - delta), touchLayer);
    if (now && before) {
        const Base::Vec3 move = before->point - now->point;
        // A longer move is dropped whole, not shortened, and leaves the release speed as it was.
        if (Base::Magnitude(move) < maxDistance) Drag(move);
    }
    // Happens even when the rays hit nothing. The shift goes by the share of the screen height
    // that was dragged, and a positive delta lowers the view.
    if (delta.y != 0) {
        Engine::Transform& follow = GetMainTransform();
        follow.SetPosition(follow.GetPosition() + Base::Vec3(0, -(verticalSensitivity * delta.y / ScreenSize().y), 0));
    }
}

void DragCameraController::DragOnScreen(Base::Vec2 delta) {
    const float range = zoom->GetMaximum() - zoom->GetMinimum();
    // 0 at the smallest width and 1 at the largest. maxZoomtouchScale holds at the smallest width
    // and minZoomtouchScale at the largest: with limits 20 and 60, a width of 30 gives 0.25, and
    // scales of 10 and 50 then give 20.
    const float zoomedOut = std::clamp((zoom->GetWidth() - zoom->GetMinimum()) / range, 0.0f, 1.0f);
    const float scale = maxZoomtouchScale + (minZoomtouchScale - maxZoomtouchScale) * zoomedOut;
    const float width = ScreenSize().x;
    const float x = delta.x / width * scale;
    const float z = delta.y / width * scale / mainCam->GetAspect();
    // The signs are turned round because the view has to move against the fingers for the camp to
    // move with them.
    if (Base::Magnitude(Base::Vec2(x, z)) < maxDistance) Drag({-x, 0, -z});
}

void DragCameraController::Drag(Base::Vec3 move) {
    // Constrained before the speed is taken from it, so that coasting keeps to the axis as well.
    move = Constrain(move);
    Translate(move);
    // A frame that took no time gives no speed to coast on.
    const float deltaTime = Engine::Time::GetDeltaTime();
    // In units per second, which Coast multiplies by its own frame time: a move of 0.2 in 0.02
    // seconds gives 10.
    if (deltaTime > 0) releaseVelocity = move / deltaTime;
}

Base::Vec3 DragCameraController::Constrain(Base::Vec3 move) const {
    return constrainAlongAxis ? Project(move, axisConstraint) : move;
}

void DragCameraController::Translate(Base::Vec3 move) const {
    Engine::Transform& follow = GetMainTransform();
    // Moves found by rays are already in world space. Those from the screen are in the follow
    // transform's own axes, so they have to be turned by its yaw first.
    follow.SetPosition(follow.GetPosition() + (useRaycasting ? move : follow.GetRotation() * move));
}

void DragCameraController::KeepInsideLimits() const {
    if (!limitCollider) return;
    Engine::Transform& follow = GetMainTransform();
    const Base::Vec3 centre = limitCollider->GetBounds().center;
    const Engine::Transform& box = limitCollider->GetTransform();
    const Base::Vec3 right = Base::Normalised(box.GetRight());
    const Base::Vec3 forward = Base::Normalised(box.GetForward());
    const Base::Vec3 size = limitCollider->GetSize();
    const Base::Vec3 position = follow.GetPosition();
    // Measured along the box's own sides, so a box that is turned limits the view correctly along
    // them: with a size.x of 40, an offset of 25 across becomes 20.
    const float across = std::clamp(glm::dot(position - centre, right), -size.x / 2, size.x / 2);
    const float along = std::clamp(glm::dot(position - centre, forward), -size.z / 2, size.z / 2);
    follow.SetPosition(centre + across * right + along * forward + position.y * Base::Up);
}

void DragCameraController::UpdateZoom() {
    const TouchTracker::Pinch pinch = touches.MeasurePinch();
    // Raised whether or not the pinch also changes the width.
    if (pinch.turned) RefreshProgressTimers.Raise();
    // Dividing by the screen width makes a pinch count the same at each resolution: closing by 108
    // pixels of 1080 at a sensitivity of 50 widens the view by 5.
    const float change = pinch.closing * pinchSensitivity / ScreenSize().x;
    if (change != 0) {
        const float oldWidth = zoom->GetWidth();
        const float newWidth = std::clamp(oldWidth + change, zoom->GetMinimum(), zoom->GetMaximum());
        zoom->SetWidth(newWidth);
        showProgressMeters = newWidth < progressMetersHideTreshold;
        // Raised only when the width crosses the threshold, and after showProgressMeters has its
        // new value. With a threshold of 40, going from 42 to 39 raises it and from 39 to 38 does
        // not.
        if ((oldWidth < progressMetersHideTreshold) != showProgressMeters) ZoomLevelChanged.Raise();
    }
    if (mainCam && mainCam->IsOrthographic()) {
        float& size = vCam->GetLens().orthographicSize;
        // Runs without a pinch too, so widths set by a pan or by a call also reach the lens. With
        // a damping of 5, a frame of 0.05 seconds closes a hundredth of the gap; a frame longer
        // than the damping closes all of it.
        size += (zoom->GetWidth() - size) *
                std::clamp(Engine::Time::GetUnscaledDeltaTime() / std::max(zoom->GetDamping(), shortestZoomDamping),
                           0.0f, 1.0f);
    }
}

}  // namespace Game
