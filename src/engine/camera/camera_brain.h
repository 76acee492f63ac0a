#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/camera/virtual_camera.h"

namespace Engine {

/// After the late updates, gives the camera on its object the view of the foremost virtual camera, and blends from
/// one to the next. It runs on unscaled time.
///
/// With a reference resolution, a lens describes the view on a screen of that shape. On a screen of another shape the
/// brain widens or narrows it, so that the world keeps its size beside a canvas that a canvas scaler with the same
/// reference resolution and match scales: a landscape screen then shows more of the world at each side, rather than
/// all of it smaller. A virtual camera with a covered height is framed by the room that the canvas leaves it instead,
/// and one that frames an object keeps that object whole in that room.
class CameraBrain final : public Component {
public:
    static void Describe(Base::TypeBuilder<CameraBrain>& type);

    /// A virtual camera is live from the moment the blend towards it is due.
    Handle<VirtualCamera> GetLiveCamera() const { return VirtualCamera::FindForemost(); }
    bool IsBlending() const { return blendSource.has_value(); }
    /// Whether the screen shows the live camera's view alone: no blend runs, and none is due to start.
    bool IsSettled() const { return !blendSource && shownCamera && shownCamera == GetLiveCamera(); }

    /// None, the default, shows each lens as it is.
    Base::Vec2 GetReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(Base::Vec2 value) { referenceResolution = value; }
    /// 0 follows the screen's width, 1 its height, as a canvas scaler's match does.
    float GetMatchWidthOrHeight() const { return matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight = value; }
    /// As a canvas scaler's: a screen narrower than the reference's shape shows the reference's width of the world.
    bool GetKeepReferenceWidth() const { return keepReferenceWidth; }
    void SetKeepReferenceWidth(bool value) { keepReferenceWidth = value; }
    /// As a canvas scaler's: a screen so wide that the match would leave fewer canvas units of height than this is
    /// shown by its height.
    float GetMinimumHeight() const { return minimumHeight; }
    void SetMinimumHeight(float value) { minimumHeight = value; }
    /// What a lens's height is multiplied by on this camera's screen, for a virtual camera of that covered height.
    float GetShapeFactor(float coveredHeight = 0.0f) const;
    /// Whether every point shows on the screen as the camera now stands, clear of a covered height at its top and
    /// bottom (canvas units, as a virtual camera's) and of its sides, by the margin that a framed object keeps.
    bool ShowsWhole(std::span<const Base::Vec3> points, float coveredHeight, float coveredBelow = 0.0f) const;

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
        float shape = 1.0f;
    };

    /// The room that a covered height leaves on the screen, from -1 to 1 across and up.
    struct Clearance {
        float low = -1.0f;
        float high = 1.0f;
        float side = 1.0f;
    };

    /// None when the screen leaves no room.
    std::optional<Clearance> FindClearance(float coveredHeight, float coveredBelow) const;
    void Step(float seconds);
    /// Widens the view, and raises or lowers it, as little as keeps the camera's framed object whole in the room left
    /// to it.
    void Frame(View& view, const VirtualCamera& camera);
    void Show(const View& view);

    float blendSeconds = 0.6f;
    Base::Vec2 referenceResolution{0.0f};
    float matchWidthOrHeight = 0.0f;
    bool keepReferenceWidth = false;
    float minimumHeight = 0.0f;

    Handle<VirtualCamera> shownCamera;
    std::optional<View> shownView;
    std::optional<View> blendSource;
    float blendElapsed = 0.0f;
    /// The framed object's points in the world, and the height of each in the view and half the view's height there,
    /// kept to spare allocations in each frame.
    std::vector<Base::Vec3> framedPoints;
    std::vector<std::pair<float, float>> framedHeights;
};

}  // namespace Engine
