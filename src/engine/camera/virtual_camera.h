#pragma once

#include "base/maths.h"
#include "engine/core/component.h"

namespace Engine {

/// Whether the projection is orthographic is the real camera's to say.
struct Lens {
    static void Describe(Base::TypeBuilder<Lens>& type);

    float fieldOfView = 40.0f;
    float orthographicSize = 10.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
};

/// A view that a CameraBrain can give the real camera: this object's pose and a lens. With a follow target it keeps
/// its object at an offset from that target.
class VirtualCamera final : public Component {
public:
    static void Describe(Base::TypeBuilder<VirtualCamera>& type);

    /// The enabled one of highest priority; among equals, the one enabled last.
    static Handle<VirtualCamera> FindForemost();

    int GetPriority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    Lens& GetLens() { return lens; }
    const Lens& GetLens() const { return lens; }

    Handle<Transform> GetFollow() const { return follow; }
    void SetFollow(Handle<Transform> value) { follow = value; }
    /// Turns with the target's heading, but not with its tilt.
    Base::Vec3 GetFollowOffset() const { return followOffset; }
    void SetFollowOffset(Base::Vec3 value) { followOffset = value; }
    /// The seconds it takes to catch up along each axis of the offset.
    Base::Vec3 GetFollowDamping() const { return followDamping; }
    void SetFollowDamping(Base::Vec3 value) { followDamping = value; }
    /// The height, in canvas units, that controls of the screen's canvas take over this view at its top and bottom.
    /// When set, a screen of another shape than the brain's reference shows what the reference shows between them in
    /// the height left between them, and never less of the width, rather than following the canvas's scale.
    float GetCoveredHeight() const { return coveredHeight; }
    void SetCoveredHeight(float value) { coveredHeight = value; }
    /// How much of the covered height lies at the bottom of the screen; the rest lies at its top.
    float GetCoveredBelow() const { return coveredBelow; }
    void SetCoveredBelow(float value) { coveredBelow = value; }
    /// An object whose renderers, those shown below it included, this view keeps whole on the screen, clear of the
    /// covered height and of the screen's sides. Where the lens would cut them, the brain widens the view about its
    /// middle as far as the sides need, and raises or lowers it as little as keeps them clear of the covered height,
    /// widening it further only where that does not do.
    Handle<Transform> GetFramed() const { return framed; }
    void SetFramed(Handle<Transform> value) { framed = value; }

    /// Follows, aims and zooms. The brain calls this in each frame while the camera is live; an infinite step snaps.
    void Track(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int priority = 10;
    Lens lens;
    Handle<Transform> follow;
    /// Without one, the object keeps its own rotation.
    Handle<Transform> lookAt;
    Base::Vec3 followOffset{0.0f, 0.0f, -10.0f};
    Base::Vec3 followDamping{0.0f};
    float coveredHeight = 0.0f;
    float coveredBelow = 0.0f;
    Handle<Transform> framed;
};

}  // namespace Engine
