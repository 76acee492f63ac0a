#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/maths.h"

/// The geometry behind the primitives of model files.
namespace Engine::Shapes {

/// A flat triangle or quadrilateral.
struct Face {
    std::array<Base::Vec3, 4> corners;
    int cornerCount = 0;

    /// Points out of the front; zero when the face has no area.
    Base::Vec3 GetNormal() const;
};

using Faces = std::vector<Face>;
/// Points on the ground, as (x, z).
using Outline = std::vector<Base::Vec2>;

/// One cross-section of a loft: the outline, scaled and shifted, at a height.
struct Level {
    float height = 0.0f;
    Base::Vec2 scale{1.0f};
    Base::Vec2 shift{0.0f};
};

/// A bevel cuts the corners off.
Outline Rectangle(Base::Vec2 size, float bevel);
/// A regular polygon with a flat side towards +z.
Outline Circle(float radius, int sides);
/// Replaces each corner by a curve that starts up to `radius` from it. The ends of an open line stay.
Outline RoundCorners(const Outline& points, float radius, bool closed);

/// The levels of an upright solid whose top is `taper` times its base, with bevelled top and bottom edges.
std::vector<Level> PrismLevels(float height, Base::Vec2 halfSize, Base::Vec2 taper, Base::Vec2 lean, float bevel);
/// The levels of a unit sphere from a latitude, in degrees, up to its pole.
std::vector<Level> SphereLevels(float fromLatitude, int bands);

/// A closed solid through the levels, bottom first. The outline may be concave and run either way round.
Faces Loft(Outline outline, std::span<const Level> levels);
/// Faces up. Throws FormatError when the outline cannot be filled.
Faces Fill(Outline outline);
/// A flat band along a line on the ground.
Faces Ribbon(const Outline& points, float width, bool closed);
/// A round bar through the points.
Faces Tube(std::span<const Base::Vec3> points, float radius, int sides, bool closed);

void Transform(Faces& faces, const Base::Mat4& matrix);

}  // namespace Engine::Shapes
