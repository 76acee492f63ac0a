#pragma once

#include <optional>

#include "engine/camera/virtual_camera.h"

namespace Engine {

/// After the late updates, gives the camera on its object the view of the foremost virtual camera, and blends from
/// one to the next. It runs on unscaled time.
class CameraBrain final : public Component {
public:
    static void Describe(Base::TypeBuilder<CameraBrain>& type);

    /// A virtual camera is live from the moment the blend towards it is due.
    Handle<VirtualCamera> GetLiveCamera() const { return VirtualCamera::FindForemost(); }
    bool IsBlending() const { return blendSource.has_value(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CameraRigSystem;

    struct View {
        static View Between(const View& from, const View& to, float weight);

        Base::Vec3 position;
        Base::Quat rotation;
        Lens lens;
    };

    void Step(float seconds);
    void Show(const View& view);

    float blendSeconds = 0.6f;

    Handle<VirtualCamera> shownCamera;
    std::optional<View> shownView;
    std::optional<View> blendSource;
    float blendElapsed = 0.0f;
};

}  // namespace Engine
