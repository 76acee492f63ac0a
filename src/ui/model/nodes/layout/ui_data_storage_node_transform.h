#pragma once

#include <optional>

#include "base/ordered_map.h"
#include "ui/model/ui_data_storage_node.h"

namespace Engine {
class Camera;
}

namespace Quorbit::Ui {

/// Places widgets on the screen, and knows where each of them is: they report under an identifier.
class UiDataStorageNodeTransform : public UiDataStorageNode {
public:
    struct Instance {
        bool enabled = false;
        Base::Vec3 position{};
        Base::Rect rectangle;
        float rotation = 0.0f;
    };

    enum class FollowMode { Rectangle, Position };
    friend DESCRIBE_ENUM(FollowMode, Rectangle, Position)

    static void Describe(Base::TypeBuilder<UiDataStorageNodeTransform>& type);

    /// An empty identifier is ignored.
    void RegisterInstance(const std::string& id, bool isEnabled, Base::Vec3 position, const Base::Rect& rectangle,
                          float screenRotation);
    void UnregisterInstance(const std::string& id) { instanceMap.Remove(id); }
    int GetInstanceCount() const { return static_cast<int>(instanceMap.size()); }

    // These throw InvalidOperationError when there is none.
    const Instance& GetFirstInstance() const;
    Base::Rect GetFirstInstanceRectangle() const { return GetFirstInstance().rectangle; }
    Base::Vec3 GetFirstInstancePosition() const { return GetFirstInstance().position; }
    float GetFirstInstanceRotation() const { return GetFirstInstance().rotation; }
    bool GetFirstInstanceEnabled() const { return GetFirstInstance().enabled; }

    // These throw KeyNotFoundError.
    Base::Rect GetInstanceRectangle(const std::string& id) const { return instanceMap.At(id).rectangle; }
    Base::Vec3 GetInstancePosition(const std::string& id) const { return instanceMap.At(id).position; }
    bool GetInstanceEnabled(const std::string& id) const { return instanceMap.At(id).enabled; }

    /// The identifier of the first that is enabled.
    std::optional<std::string> TryGetEnabledInstance() const;
    bool HasEnabledInstance() const { return TryGetEnabledInstance().has_value(); }

    /// Copies the place of the other's instance `id`, or of its first, each time that is reported.
    void FollowOtherElement(Engine::Handle<UiDataStorageNodeTransform> follow, FollowMode mode = FollowMode::Rectangle,
                            Base::Vec3 screenOffset = {}, std::string id = {});
    void UnfollowOtherElement();
    bool IsInFollowMode() const { return isInFollowMode; }
    void SetIsInFollowMode(bool value) { isInFollowMode = value; }

    void OnShutdown() override;

    RectangleValue screenRectangle;
    Vector3Value screenPosition;
    FloatValue rotation;
    /// From 0, where the widget was designed, to 1, where the slots say.
    float screenPositionWeight = 1.0f;
    /// With a camera, widgets are scaled by how large `scaleOffset` looks through it.
    Engine::Handle<Engine::Camera> scaleCamera;
    Base::Vec3 scaleOffset{};
    float scaleMultiplier = 0.0f;

    Base::Event<const std::string&, Engine::Handle<UiDataStorageNodeTransform>> registerInstanceEvent;

private:
    void OnFollowedInstance(const std::string& id, Engine::Handle<UiDataStorageNodeTransform> transform);

    Base::OrderedMap<std::string, Instance> instanceMap;
    Engine::Handle<UiDataStorageNodeTransform> followTransform;
    FollowMode followMode = FollowMode::Rectangle;
    Base::Vec3 followScreenOffset{};
    std::string followId;
    bool isInFollowMode = false;
};

}  // namespace Quorbit::Ui
