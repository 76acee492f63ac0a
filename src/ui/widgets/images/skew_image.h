#pragma once

#include "engine/canvas/image.h"

namespace Quorbit::Ui {

/// Shears its mesh. At the full angle one edge moves against the other by the size that the image woke with.
class SkewImage : public Engine::Image {
public:
    enum class SkewMode { Horizontal, Vertical };
    friend DESCRIBE_ENUM(SkewMode, Horizontal, Vertical)
    /// What stays in place: the middle, the upper or right edge, or the lower or left one.
    enum class UniformSide { Center, SideOne, SideTwo };
    friend DESCRIBE_ENUM(UniformSide, Center, SideOne, SideTwo)

    static constexpr float maxSkewAngle = 45.0f;

    static void Describe(Base::TypeBuilder<SkewImage>& type);

protected:
    void Awake() override;
    void OnPopulateMesh(Engine::DrawList& target) override;

private:
    float GetDistance(float min, float max, float position) const;

    SkewMode skewingMode = SkewMode::Horizontal;
    UniformSide uniformSide = UniformSide::Center;
    float skewAngle = 0.0f;
    Base::Vec2 maxDimensions{0.0f};
};

}  // namespace Quorbit::Ui
