/*
 * Keeps the enabled virtual cameras in a shared list, from which the foremost is chosen by
 * priority. Tracking moves a camera towards its follow target, aims it, and then lets an enabled
 * FollowZoom on the same object set the field of view. Each step uses the pose that the one before
 * it left.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/damping.h"
#include "engine/camera/follow_zoom.h"
#include "engine/core/live_list.h"
#include "engine/core/transform.h"

namespace Engine {
namespace {

using Base::Vec3;
using EnabledCameras = LiveList<VirtualCamera>;

}  // namespace

void Lens::Describe(Base::TypeBuilder<Lens>& type) {
    type.Field("fieldOfView", &Lens::fieldOfView)
        .Field("orthographicSize", &Lens::orthographicSize)
        .Field("nearClipPlane", &Lens::nearClipPlane)
        .Field("farClipPlane", &Lens::farClipPlane);
}

void VirtualCamera::Describe(Base::TypeBuilder<VirtualCamera>& type) {
    type.Extends<Component>()
        .Field("priority", &VirtualCamera::priority)
        .Field("lens", &VirtualCamera::lens)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("followDamping", &VirtualCamera::followDamping)
        .Field("coveredHeight", &VirtualCamera::coveredHeight)
        .Field("coveredBelow", &VirtualCamera::coveredBelow)
        .Field("framed", &VirtualCamera::framed);
}

Handle<VirtualCamera> VirtualCamera::FindForemost() {
    VirtualCamera* foremost = nullptr;
    Shared<EnabledCameras>().ForEach([&](VirtualCamera& camera) {
        // An equal priority replaces the earlier find, so the last one visited wins.
        if (!foremost || camera.priority >= foremost->priority) foremost = &camera;
    });
    return foremost;
}

void VirtualCamera::OnEnable() {
    Shared<EnabledCameras>().Add(*this);
}

void VirtualCamera::OnDisable() {
    Shared<EnabledCameras>().Remove(*this);
}

void VirtualCamera::Track(float seconds) {
    Transform& transform = GetTransform();
    if (follow) {
        const Base::Quat heading = Base::AngleAxis(follow->GetEulerAngles().y, Base::Up);
        const Vec3 wanted = follow->GetPosition() + heading * followOffset;
        // The lag is taken in the heading's frame, so that each damping value acts along the
        // matching axis of the offset.
        Vec3 lag = glm::inverse(heading) * (transform.GetPosition() - wanted);
        // With a damping of 1 and a step of 0.5, the factor is 0.9 and a lag of 2 shrinks to 0.2.
        // An infinite step or no damping leaves none.
        for (int axis = 0; axis < Vec3::length(); ++axis)
            lag[axis] *= 1.0f - DampingFactor(followDamping[axis], seconds);
        transform.SetPosition(wanted + heading * lag);
    }
    if (lookAt) transform.LookAt(lookAt->GetPosition());

    // The zoom measures to the aim target first, and to the follow target only without one.
    const Handle<Transform> target = lookAt ? lookAt : follow;
    if (const Handle<FollowZoom> zoom = GetComponent<FollowZoom>(); target && zoom && zoom->IsEnabled()) {
        const float distance = Base::Distance(transform.GetPosition(), target->GetPosition());
        // The lens keeps the result, which is the starting point of the next step.
        lens.fieldOfView = zoom->Approach(lens.fieldOfView, distance, seconds);
    }
}

}  // namespace Engine
