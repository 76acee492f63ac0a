/*
 * Slants an image by moving each vertex along one axis according to its place on the other. The
 * base class fills the mesh first, and OnPopulateMesh then edits those vertices, scaled by the
 * size taken in Awake.
 */
#include "ui/widgets/images/skew_image.h"

#include <algorithm>

namespace Quorbit::Ui {

void SkewImage::Describe(Base::TypeBuilder<SkewImage>& type) {
    type.Extends<Engine::Image>()
        .Field("skewingMode", &SkewImage::skewingMode)
        .Field("uniformSide", &SkewImage::uniformSide)
        .Field("skewAngle", &SkewImage::skewAngle);
}

void SkewImage::Awake() {
    Image::Awake();
    maxDimensions = GetPixelAdjustedRect().GetSize();
}

void SkewImage::OnPopulateMesh(Engine::DrawList& target) {
    Image::OnPopulateMesh(target);
    if (target.IsEmpty() || (skewingMode != SkewMode::Horizontal && skewingMode != SkewMode::Vertical)) return;

    const int moved = skewingMode == SkewMode::Horizontal ? 0 : 1;
    const auto levelOf = [moved](const Engine::DrawVertex& vertex) { return vertex.position[1 - moved]; };
    const auto [lowest, highest] = std::ranges::minmax(target.GetVertices(), {}, levelOf);
    const float min = levelOf(lowest);
    const float max = levelOf(highest);
    // A mesh with no extent across the skew would divide by zero below.
    if (min == max) return;

    // Linear in the angle, not a tangent: 22.5 degrees on an image 200 wide gives 100.
    const float fullShift = skewAngle / maxSkewAngle * maxDimensions[moved];
    for (Engine::DrawVertex& vertex : target.EditVertices())
        vertex.position[moved] += fullShift * (GetDistance(min, max, levelOf(vertex)) / (max - min));
}

// For a mesh from -50 to 50, the ends give -50 and 50 for Center, 100 and 0 for SideOne, 0 and 100
// for SideTwo.
float SkewImage::GetDistance(float min, float max, float position) const {
    if (uniformSide == UniformSide::SideOne) return max - position;
    if (uniformSide == UniformSide::SideTwo) return max + position;
    return ((position > 0.0f ? max : min) + position) * 0.5f;
}

}  // namespace Quorbit::Ui
