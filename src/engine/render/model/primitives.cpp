/*
 * Turns one part of a model into faces. ReadPrimitive finds the first key of the table that the
 * part has and calls its reader, which takes the remaining settings from the PartReader and hands
 * outlines, levels or points to Shapes. The tolerance affects only how many sides are used and
 * whether bevels and roundings are kept. Keys that a reader does not use stay unread, for the
 * caller to reject once it has read its own.
 */
#include "engine/render/model/primitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

using Base::Mat4;
using Base::Vec2;
using Base::Vec3;
using Shapes::Faces;
using Shapes::Level;
using Key = std::string_view;

constexpr int RoundSides = 10;
constexpr int ThinSides = 5;
constexpr int MostSides = 64;

// A given length must be above 0, but the fallback is not checked, so callers can pass 0 to mean
// none.
float ReadLength(PartReader& part, Key key, float fallback) {
    return part.Get(key, PartReader::Size<1>).value_or(Base::Vector<1>(fallback)).x;
}

/// Fewer sides than this would no longer read as round.
constexpr int FewestRoundSides = 4;

/// The sides of a round shape of that radius: as many as authored, or only as many as keep its outline within the
/// tolerance of a true circle.
int ReadSides(PartReader& part, Key key, int fallback, float radius, float tolerance) {
    // Read before the tolerance is looked at, so the key is recorded and its range checked at
    // every level of detail.
    const int sides = part.GetCount(key, fallback, 3, MostSides);
    if (tolerance <= 0.0f || radius <= 0.0f) return sides;
    // A side of a regular polygon strays furthest from its circle at its middle, by radius × (1 - cos(π / sides)).
    const float most = std::acos(std::max(1.0f - tolerance / radius, -1.0f));
    // For radius 1 and tolerance 0.1, acos(0.9) is about 0.451 and π / 0.451 about 6.97, so 7
    // sides are enough. A tolerance too small to change the 1 gives an angle of 0, and the
    // authored count stays.
    const int enough = most > 0.0f ? static_cast<int>(std::ceil(std::numbers::pi_v<float> / most)) : sides;
    // The result never exceeds the authored count, and a shape authored with 3 sides keeps them,
    // since the lower bound drops to 3 as well.
    return std::clamp(enough, std::min(sides, FewestRoundSides), sides);
}

int ReadSides(PartReader& part, int fallback, float radius, float tolerance) {
    return ReadSides(part, "sides", fallback, radius, tolerance);
}

/// A bevel or a rounding is left off where the sharp corner would stand out from it by less than the tolerance: by
/// 1/√2 of a bevel's width, and by √2 - 1 of a rounding's radius.
float ReadRounding(PartReader& part, Key key, float tolerance) {
    // A given bevel must be above 0, whereas a rounding may be 0 or less and then counts as none.
    const bool isBevel = key == "bevel";
    const float rounding = isBevel ? ReadLength(part, key, 0) : part.GetNumber(key, 0);
    const float standsOut = rounding * (isBevel ? std::numbers::sqrt2_v<float> / 2 : std::numbers::sqrt2_v<float> - 1);
    // A bevel of 0.1 stands out by about 0.071, so a tolerance of 0.05 keeps it and 0.08 drops it.
    // A rounding of 0.1 stands out by only 0.041 and goes at 0.05 already.
    return standsOut <= tolerance ? 0.0f : rounding;
}

Faces Transformed(Faces faces, const Mat4& matrix) {
    Shapes::Transform(faces, matrix);
    return faces;
}

/// An upright solid. `taper` and `lean` are the kind's own, unless the part gives others.
Faces Prism(PartReader& part, float tolerance, const Shapes::Outline& outline, Vec3 size, Vec2 taper, Vec2 lean = {}) {
    // One number tapers both axes alike. A cone with "taper": 0.5 therefore ends in a flat top of
    // half its radius.
    taper = part.Get("taper", PartReader::Factors<2>).value_or(taper);
    lean = part.Get("lean", PartReader::Point<2>).value_or(lean);
    const Vec2 halfSize = Vec2(size.x, size.z) * 0.5f;
    Faces faces = Shapes::Loft(
        outline, Shapes::PrismLevels(size.y, halfSize, taper, lean, ReadRounding(part, "bevel", tolerance)));
    // The loft stands on the ground, from 0 to size.y, so half the height down puts its middle at
    // the origin.
    if (part.GetFlag("centered")) Shapes::Transform(faces, glm::translate(Mat4(1), Base::Down * size.y * 0.5f));
    return faces;
}

Faces Block(PartReader& part, float tolerance, Key key, Vec2 taper, float leanInDepths) {
    // The key is known to be there, because ReadPrimitive tests for it before it calls a reader;
    // the other readers rely on this too.
    const Vec3 size = *part.Get(key, PartReader::Size<3>);
    // The bevel is used twice: here it cuts the four upright edges, and in Prism the edges at the
    // top and bottom.
    return Prism(part, tolerance, Shapes::Rectangle({size.x, size.z}, ReadRounding(part, "bevel", tolerance)), size,
                 taper, {0.0f, size.z * leanInDepths});
}

Faces Column(PartReader& part, float tolerance, Key key, float taper) {
    const Vec2 size = *part.Get(key, PartReader::Size<2>);
    // The first number is a radius, so the box around the column is twice as wide. Prism needs
    // that width to turn a bevel into a scale.
    return Prism(part, tolerance, Shapes::Circle(size.x, ReadSides(part, RoundSides, size.x, tolerance)),
                 {size.x * 2, size.y, size.x * 2}, Vec2(taper));
}

Faces Ball(PartReader& part, float tolerance, Key key, float fromLatitude) {
    const Vec3 radii = *part.Get(key, PartReader::Size<3>);
    // Its bands of latitude stray as far again as its sides.
    const int sides = ReadSides(part, RoundSides, std::max({radii.x, radii.y, radii.z}), tolerance / 2);
    // Keeps bands about as tall as the sides are wide: 10 sides of 36° give a sphere 5 bands of
    // 36°, and a dome 3 bands of 30°.
    const int bands = fromLatitude < 0.0f ? (sides + 1) / 2 : (sides + 3) / 4;
    return Transformed(Shapes::Loft(Shapes::Circle(1.0f, sides), Shapes::SphereLevels(fromLatitude, bands)),
                       glm::scale(Mat4(1), radii));
}

Faces Disc(PartReader& part, float tolerance, Key key) {
    const Vec2 radii = *part.Get(key, PartReader::Size<2>);
    const int sides = ReadSides(part, 2 * RoundSides, std::max(radii.x, radii.y), tolerance);
    return Transformed(Shapes::Fill(Shapes::Circle(1.0f, sides)), glm::scale(Mat4(1), {radii.x, 1.0f, radii.y}));
}

Faces Plane(PartReader& part, float tolerance, Key key) {
    const Vec2 half = *part.Get(key, PartReader::Size<2>) * 0.5f;
    // The outline is centred on the origin; without "round" it stays these four corners.
    const Shapes::Outline corners{half, {-half.x, half.y}, -half, {half.x, -half.y}};
    return Shapes::Fill(Shapes::RoundCorners(corners, ReadRounding(part, "round", tolerance), true));
}

Shapes::Outline ReadOutline(PartReader& part, float tolerance, Key key) {
    return Shapes::RoundCorners(*part.Get(key, PartReader::Points<2, 3>), ReadRounding(part, "round", tolerance), true);
}

Faces Polygon(PartReader& part, float tolerance, Key key) {
    const Shapes::Outline outline = ReadOutline(part, tolerance, key);
    // Without a height, "taper" is never asked for, so it stays an unread key.
    if (!part.Has("height")) return Shapes::Fill(outline);
    const Vec2 taper = part.Get("taper", PartReader::Factors<2>).value_or(Vec2(1.0f));
    return Shapes::Loft(outline, std::array{Level{}, Level{ReadLength(part, "height", 0), taper}});
}

/// An outline that stands upright: `across` is its first axis, and `through` the one that it is extruded along.
Faces Upright(PartReader& part, float tolerance, Key key, Key thicknessKey, Vec3 across, Vec3 through) {
    // Half the thickness goes to each side of the origin.
    const float half = ReadLength(part, thicknessKey, 1.0f) * 0.5f;
    // The columns send the outline's first axis to `across`, the loft's height to `through` and
    // the outline's second axis up. "side" and "front" swap the first two, so one of them mirrors,
    // and Transform then turns its faces back outwards.
    return Transformed(Shapes::Loft(ReadOutline(part, tolerance, key), std::array{Level{-half}, Level{half}}),
                       Mat4(glm::mat3(across, through, Base::Up)));
}

Faces Lathe(PartReader& part, float tolerance, Key key) {
    const std::vector<Vec2> points = *part.Get(key, PartReader::Points<2, 2>);
    std::vector<Level> levels;
    levels.reserve(points.size());
    float radius = 0.0f;
    for (const Vec2& point : points) {
        // Each point is a radius and a height, and the radius scales a unit circle.
        levels.push_back({point.y, Vec2(point.x)});
        radius = std::max(radius, std::abs(point.x));
    }
    // Loft takes its levels bottom first; a profile written from the top down would otherwise come
    // out with its faces inwards.
    if (levels.front().height > levels.back().height) std::ranges::reverse(levels);
    return Shapes::Loft(Shapes::Circle(1.0f, ReadSides(part, RoundSides, radius, tolerance)), levels);
}

Faces Torus(PartReader& part, float tolerance, Key key) {
    const Vec2 radii = *part.Get(key, PartReader::Size<2>);
    const float arc = std::min(ReadLength(part, "arc", 360.0f), 360.0f);
    // The ring and the tube each stray by up to half the tolerance.
    const int segments = ReadSides(part, "segments", RoundSides, radii.x + radii.y, tolerance / 2);
    // An exact comparison works because the fallback and the cap are both exactly 360.
    const bool closed = arc == 360.0f;
    std::vector<Vec3> points;
    // An open arc needs a point at both ends: 180° in 10 segments takes 11 points, 18° apart. A
    // full ring takes 10 points, 36° apart, and Tube joins the last to the first.
    for (int step = 0; step < segments + (closed ? 0 : 1); ++step) {
        const float angle = glm::radians(arc * static_cast<float>(step) / static_cast<float>(segments));
        points.push_back(Vec3(std::cos(angle), 0.0f, std::sin(angle)) * radii.x);
    }
    return Shapes::Tube(points, radii.y, ReadSides(part, ThinSides, radii.y, tolerance / 2), closed);
}

Faces Rod(PartReader& part, float tolerance, Key key) {
    const float radius = ReadLength(part, "radius", 0.05f);
    return Shapes::Tube(*part.Get(key, PartReader::Points<3, 2>), radius, ReadSides(part, ThinSides, radius, tolerance),
                        false);
}

Faces Path(PartReader& part, float tolerance, Key key) {
    const bool closed = part.GetFlag("closed");
    // The same flag goes to both calls, so the ends of an open path are neither rounded nor
    // joined.
    return Shapes::Ribbon(
        Shapes::RoundCorners(*part.Get(key, PartReader::Points<2, 2>), ReadRounding(part, "round", tolerance), closed),
        ReadLength(part, "width", 1.0f), closed);
}

struct Primitive {
    Key key;
    Faces (*read)(PartReader&, float tolerance, Key);
};

// Order matters when a part has two of these keys: the earlier entry is built and the other key
// stays unread. The pair given to Block is the taper: {0, 1} closes a roof to a ridge along z. A
// wedge closes to a line and leans by half its depth, so with depth 2 its top edge lies at z = 1,
// straight above the back of the base.
constexpr Primitive Primitives[] = {
    {"box",
     [](PartReader& part, float tolerance, Key key) {
         return Block(part, tolerance, key, {1, 1}, 0.0f);
     }},
    {"roof",
     [](PartReader& part, float tolerance, Key key) {
         return Block(part, tolerance, key, {0, 1}, 0.0f);
     }},
    {"wedge",
     [](PartReader& part, float tolerance, Key key) {
         return Block(part, tolerance, key, {1, 0}, 0.5f);
     }},
    {"cylinder", [](PartReader& part, float tolerance, Key key) { return Column(part, tolerance, key, 1.0f); }},
    {"cone", [](PartReader& part, float tolerance, Key key) { return Column(part, tolerance, key, 0.0f); }},
    {"sphere", [](PartReader& part, float tolerance, Key key) { return Ball(part, tolerance, key, -90.0f); }},
    {"dome", [](PartReader& part, float tolerance, Key key) { return Ball(part, tolerance, key, 0.0f); }},
    {"side", [](PartReader& part, float tolerance,
                Key key) { return Upright(part, tolerance, key, "width", Base::Forward, Base::Right); }},
    {"front", [](PartReader& part, float tolerance,
                 Key key) { return Upright(part, tolerance, key, "depth", Base::Right, Base::Forward); }},
    {"disc", Disc},
    {"plane", Plane},
    {"polygon", Polygon},
    {"lathe", Lathe},
    {"torus", Torus},
    {"rod", Rod},
    {"path", Path},
};

}  // namespace

Faces ReadPrimitive(PartReader& part, float tolerance) {
    for (const Primitive& primitive : Primitives)
        if (part.Has(primitive.key)) return primitive.read(part, tolerance, primitive.key);
    // A misspelt shape, such as "boxx", is reported by its name here; the general message is left
    // for parts without any unknown key.
    part.RejectUnreadKeys();
    throw Base::FormatError("names no shape, group or model");
}

}  // namespace Engine
