/*
 * Keeps the last place reported under each identifier, and lets one transform copy its place from
 * another. RegisterInstance stores a report and raises an event; a follower that subscribed in
 * FollowOtherElement gets it in OnFollowedInstance and writes its own position or rectangle.
 */
#include "ui/model/nodes/layout/ui_data_storage_node_transform.h"

#include "engine/render/camera.h"
#include "framework/utilities/extensions/rect_extensions.h"

namespace Quorbit::Ui {

void UiDataStorageNodeTransform::Describe(Base::TypeBuilder<UiDataStorageNodeTransform>& type) {
    using Self = UiDataStorageNodeTransform;
    type.Extends<UiDataStorageNode>()
        .Field("screenRectangle", &Self::screenRectangle)
        .Field("screenPosition", &Self::screenPosition)
        .Field("rotation", &Self::rotation)
        .Field("screenPositionWeight", &Self::screenPositionWeight)
        .Field("scaleCamera", &Self::scaleCamera)
        .Field("scaleOffset", &Self::scaleOffset)
        .Field("scaleMultiplier", &Self::scaleMultiplier);
}

void UiDataStorageNodeTransform::RegisterInstance(const std::string& id, bool isEnabled, Base::Vec3 position,
                                                  const Base::Rect& rectangle, float screenRotation) {
    if (id.empty()) return;
    // Stored before the event is raised, because a follower's handler reads the place back from
    // this map.
    instanceMap.Set(id, {isEnabled, position, rectangle, screenRotation});
    registerInstanceEvent.Raise(id, this);
}

const UiDataStorageNodeTransform::Instance& UiDataStorageNodeTransform::GetFirstInstance() const {
    if (instanceMap.empty()) throw Base::InvalidOperationError("The transform '{}' has no instance", identifier);
    return instanceMap.begin()->second;
}

std::optional<std::string> UiDataStorageNodeTransform::TryGetEnabledInstance() const {
    // Goes in map order: with a disabled, b enabled and c enabled, the answer is b.
    for (const auto& [id, instance] : instanceMap) {
        if (instance.enabled) return id;
    }
    return std::nullopt;
}

void UiDataStorageNodeTransform::FollowOtherElement(Engine::Handle<UiDataStorageNodeTransform> follow, FollowMode mode,
                                                    Base::Vec3 screenOffset, std::string id) {
    // Must come first, while followTransform still names the node that holds the old subscription.
    UnfollowOtherElement();
    followTransform = follow;
    followMode = mode;
    followScreenOffset = screenOffset;
    followId = std::move(id);
    // Nothing is copied yet; the first copy comes with the next report of the followed node.
    follow->registerInstanceEvent.Add(this, &UiDataStorageNodeTransform::OnFollowedInstance);
    isInFollowMode = true;
}

void UiDataStorageNodeTransform::UnfollowOtherElement() {
    isInFollowMode = false;
    if (followTransform)
        followTransform->registerInstanceEvent.Remove(this, &UiDataStorageNodeTransform::OnFollowedInstance);
    followTransform = nullptr;
    followId.clear();
}

void UiDataStorageNodeTransform::OnFollowedInstance(const std::string& id,
                                                    Engine::Handle<UiDataStorageNodeTransform> transform) {
    if (transform != followTransform)
        throw Base::InvalidOperationError("Got and event from a transform that isn't being followed");
    // With an id set, reports from the other instances are skipped. An empty followId lets every
    // report through.
    if (!followId.empty() && id != followId) return;

    // Without an id the first instance is read, whichever one reported: if a is first and b
    // reports, the place of a is copied again.
    const Instance& followed = followId.empty() ? transform->GetFirstInstance() : transform->instanceMap.At(id);
    switch (followMode) {
        // A followed position of (100, 50, 0) with an offset of (10, 0, 0) gives (110, 50, 0).
        case FollowMode::Position: return screenPosition.SetValue(followed.position + followScreenOffset);
        case FollowMode::Rectangle:
            return screenRectangle.SetValue(RectExtensions::Offset(followed.rectangle, Base::Vec2(followScreenOffset)));
    }
    throw Base::ArgumentError("Cannot update transform in this mode: {}", Base::NameOf(followMode));
}

void UiDataStorageNodeTransform::OnShutdown() {
    UnfollowOtherElement();
    // Ends the other direction too: nodes that follow this one get no more reports.
    registerInstanceEvent.Clear();
    UiDataStorageNode::OnShutdown();
}

}  // namespace Quorbit::Ui
