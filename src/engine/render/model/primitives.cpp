#include "engine/render/model/primitives.h"

#include <algorithm>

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

int ReadSides(PartReader& part, int fallback) {
    return part.GetCount("sides", fallback, 3, MostSides);
}

float ReadLength(PartReader& part, Key key, float fallback) {
    return part.Get(key, PartReader::Size<1>).value_or(Base::Vector<1>(fallback)).x;
}

Faces Transformed(Faces faces, const Mat4& matrix) {
    Shapes::Transform(faces, matrix);
    return faces;
}

/// An upright solid. `taper` and `lean` are the kind's own, unless the part gives others.
Faces Prism(PartReader& part, const Shapes::Outline& outline, Vec3 size, Vec2 taper, Vec2 lean = {}) {
    taper = part.Get("taper", PartReader::Factors<2>).value_or(taper);
    lean = part.Get("lean", PartReader::Point<2>).value_or(lean);
    const Vec2 halfSize = Vec2(size.x, size.z) * 0.5f;
    Faces faces =
        Shapes::Loft(outline, Shapes::PrismLevels(size.y, halfSize, taper, lean, ReadLength(part, "bevel", 0)));
    if (part.GetFlag("centered")) Shapes::Transform(faces, glm::translate(Mat4(1), Base::Down * size.y * 0.5f));
    return faces;
}

Faces Block(PartReader& part, Key key, Vec2 taper, float leanInDepths) {
    const Vec3 size = *part.Get(key, PartReader::Size<3>);
    return Prism(part, Shapes::Rectangle({size.x, size.z}, ReadLength(part, "bevel", 0)), size, taper,
                 {0.0f, size.z * leanInDepths});
}

Faces Column(PartReader& part, Key key, float taper) {
    const Vec2 size = *part.Get(key, PartReader::Size<2>);
    return Prism(part, Shapes::Circle(size.x, ReadSides(part, RoundSides)), {size.x * 2, size.y, size.x * 2},
                 Vec2(taper));
}

Faces Ball(PartReader& part, Key key, float fromLatitude) {
    const int sides = ReadSides(part, RoundSides);
    const int bands = fromLatitude < 0.0f ? (sides + 1) / 2 : (sides + 3) / 4;
    return Transformed(Shapes::Loft(Shapes::Circle(1.0f, sides), Shapes::SphereLevels(fromLatitude, bands)),
                       glm::scale(Mat4(1), *part.Get(key, PartReader::Size<3>)));
}

Faces Disc(PartReader& part, Key key) {
    const Vec2 radii = *part.Get(key, PartReader::Size<2>);
    return Transformed(Shapes::Fill(Shapes::Circle(1.0f, ReadSides(part, 2 * RoundSides))),
                       glm::scale(Mat4(1), {radii.x, 1.0f, radii.y}));
}

Faces Plane(PartReader& part, Key key) {
    const Vec2 half = *part.Get(key, PartReader::Size<2>) * 0.5f;
    const Shapes::Outline corners{half, {-half.x, half.y}, -half, {half.x, -half.y}};
    return Shapes::Fill(Shapes::RoundCorners(corners, part.GetNumber("round", 0), true));
}

Shapes::Outline ReadOutline(PartReader& part, Key key) {
    return Shapes::RoundCorners(*part.Get(key, PartReader::Points<2, 3>), part.GetNumber("round", 0), true);
}

Faces Polygon(PartReader& part, Key key) {
    const Shapes::Outline outline = ReadOutline(part, key);
    if (!part.Has("height")) return Shapes::Fill(outline);
    const Vec2 taper = part.Get("taper", PartReader::Factors<2>).value_or(Vec2(1.0f));
    return Shapes::Loft(outline, std::array{Level{}, Level{ReadLength(part, "height", 0), taper}});
}

/// An outline that stands upright: `across` is its first axis, and `through` the one that it is extruded along.
Faces Upright(PartReader& part, Key key, Key thicknessKey, Vec3 across, Vec3 through) {
    const float half = ReadLength(part, thicknessKey, 1.0f) * 0.5f;
    return Transformed(Shapes::Loft(ReadOutline(part, key), std::array{Level{-half}, Level{half}}),
                       Mat4(glm::mat3(across, through, Base::Up)));
}

Faces Lathe(PartReader& part, Key key) {
    const std::vector<Vec2> points = *part.Get(key, PartReader::Points<2, 2>);
    std::vector<Level> levels;
    levels.reserve(points.size());
    for (const Vec2& point : points) levels.push_back({point.y, Vec2(point.x)});
    if (levels.front().height > levels.back().height) std::ranges::reverse(levels);
    return Shapes::Loft(Shapes::Circle(1.0f, ReadSides(part, RoundSides)), levels);
}

Faces Torus(PartReader& part, Key key) {
    const Vec2 radii = *part.Get(key, PartReader::Size<2>);
    const float arc = std::min(ReadLength(part, "arc", 360.0f), 360.0f);
    const int segments = part.GetCount("segments", RoundSides, 3, MostSides);
    const bool closed = arc == 360.0f;
    std::vector<Vec3> points;
    for (int step = 0; step < segments + (closed ? 0 : 1); ++step) {
        const float angle = glm::radians(arc * static_cast<float>(step) / static_cast<float>(segments));
        points.push_back(Vec3(std::cos(angle), 0.0f, std::sin(angle)) * radii.x);
    }
    return Shapes::Tube(points, radii.y, ReadSides(part, ThinSides), closed);
}

Faces Rod(PartReader& part, Key key) {
    return Shapes::Tube(*part.Get(key, PartReader::Points<3, 2>), ReadLength(part, "radius", 0.05f),
                        ReadSides(part, ThinSides), false);
}

Faces Path(PartReader& part, Key key) {
    const bool closed = part.GetFlag("closed");
    return Shapes::Ribbon(
        Shapes::RoundCorners(*part.Get(key, PartReader::Points<2, 2>), part.GetNumber("round", 0), closed),
        ReadLength(part, "width", 1.0f), closed);
}

struct Primitive {
    Key key;
    Faces (*read)(PartReader&, Key);
};

constexpr Primitive Primitives[] = {
    {"box",
     [](PartReader& part, Key key) {
         return Block(part, key, {1, 1}, 0.0f);
     }},
    {"roof",
     [](PartReader& part, Key key) {
         return Block(part, key, {0, 1}, 0.0f);
     }},
    {"wedge",
     [](PartReader& part, Key key) {
         return Block(part, key, {1, 0}, 0.5f);
     }},
    {"cylinder", [](PartReader& part, Key key) { return Column(part, key, 1.0f); }},
    {"cone", [](PartReader& part, Key key) { return Column(part, key, 0.0f); }},
    {"sphere", [](PartReader& part, Key key) { return Ball(part, key, -90.0f); }},
    {"dome", [](PartReader& part, Key key) { return Ball(part, key, 0.0f); }},
    {"side", [](PartReader& part, Key key) { return Upright(part, key, "width", Base::Forward, Base::Right); }},
    {"front", [](PartReader& part, Key key) { return Upright(part, key, "depth", Base::Right, Base::Forward); }},
    {"disc", Disc},
    {"plane", Plane},
    {"polygon", Polygon},
    {"lathe", Lathe},
    {"torus", Torus},
    {"rod", Rod},
    {"path", Path},
};

}  // namespace

Faces ReadPrimitive(PartReader& part) {
    for (const Primitive& primitive : Primitives)
        if (part.Has(primitive.key)) return primitive.read(part, primitive.key);
    part.RejectUnreadKeys();
    throw Base::FormatError("names no shape, group or model");
}

}  // namespace Engine
