#pragma once

#include "engine/camera/spline_path.h"

namespace Engine {

/// While enabled, carries its object along a path, facing the way the path goes, and stops at its ends.
class SplineCart final : public Component {
public:
    static void Describe(Base::TypeBuilder<SplineCart>& type);

    Handle<SplinePath> GetSplinePath() const { return path; }
    void SetSplinePath(Handle<SplinePath> value) { path = value; }
    float GetSpeed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// From 0 to the path's length.
    float GetDistance() const { return distance; }
    void SetDistance(float value) { distance = value; }

protected:
    void Update() override;

private:
    Handle<SplinePath> path;
    float speed = 1.0f;
    float distance = 0.0f;
};

}  // namespace Engine
