#pragma once

#include <string_view>

#include "base/geometry.h"
#include "base/maths.h"
#include "engine/core/fwd.h"
#include "framework/utilities/maths/angle.h"
#include "framework/utilities/maths/normal.h"

namespace Engine {
class AnimatorController;
class Camera;
}  // namespace Engine

namespace Quorbit::Pattern {

/// Marks an interface that stands in for an engine object, so that callers need not know which one.
class IProxy {
public:
    virtual ~IProxy() = default;
};

}  // namespace Quorbit::Pattern

namespace Quorbit::CameraManagement {

class ICameraProxy : public Pattern::IProxy {
public:
    virtual Engine::Handle<Engine::Camera> GetCameraComponent() const = 0;
    virtual Base::Vec3 GetCameraPosition() const = 0;
    virtual Base::Quat GetCameraRotation() const = 0;
    virtual Maths::Angle GetCameraFieldOfView() const = 0;
    virtual void CopyFromCamera(const Engine::Camera& otherCamera) = 0;
    virtual Base::Vec3 WorldToViewportPoint(Base::Vec3 worldSpace) const = 0;
    virtual Base::Vec3 ViewportToWorldPoint(Base::Vec3 viewportSpace) const = 0;
    virtual Base::Vec3 WorldSpaceToLocalSpace(Base::Vec3 worldSpace) const = 0;
    virtual Base::Vec3 LocalSpaceToWorldSpace(Base::Vec3 localSpace) const = 0;
    virtual Base::Vec3 WorldSpaceToScreenSpace(Base::Vec3 worldSpace) const = 0;
    virtual Base::Vec3 ScreenSpaceToWorldSpace(Base::Vec3 screenSpace) const = 0;
    virtual Maths::Normal WorldSpaceToLocalSpace(Maths::Normal worldSpace) const = 0;
    virtual Maths::Normal LocalSpaceToWorldSpace(Maths::Normal localSpace) const = 0;
    virtual Base::Ray ScreenPointToRay(Base::Vec2 screenSpace) const = 0;
};

class ICameraControlProxy : public ICameraProxy {
public:
    virtual void UpdateCamera(Base::Vec3 position, Base::Quat rotation) = 0;
    virtual void UpdateCamera(Base::Vec3 position, Base::Quat rotation, Maths::Angle fieldOfView) = 0;
};

class ISphericalCameraControlProxy : public ICameraControlProxy {
public:
    using ICameraControlProxy::UpdateCamera;
    virtual void UpdateCamera(Base::Vec3 pivotPosition, Maths::Normal lookAtDirection, float sphereRadius) = 0;
    virtual void UpdateCamera(Base::Vec3 pivotPosition, Maths::Normal lookAtDirection, float sphereRadius,
                              Maths::Angle fieldOfview) = 0;
};

/// Parameters are named by their id.
class IAnimatableCameraProxy : public Pattern::IProxy {
public:
    virtual void SetRuntimeAnimatorController(Engine::Handle<Engine::AnimatorController> controller) = 0;
    virtual void SetAnimationTrigger(std::string_view id) = 0;
    virtual void SetAnimationValue(std::string_view id, bool value) = 0;
    virtual void SetAnimationValue(std::string_view id, float value) = 0;
    virtual void SetAnimationValue(std::string_view id, int value) = 0;
};

}  // namespace Quorbit::CameraManagement
