/*
 * Builds faces from outlines on the ground and points in space. Loft places an outline at each
 * level as a ring, joins neighbouring rings by bands and closes the ends with caps; Tube does the
 * same with a circle carried along a line. The order of a face's corners decides which way it
 * faces, so outlines must run from x towards z before bands and caps are made. Faces that collapse
 * are dropped in AddFace, which lets callers shrink a ring to a point or a line.
 */
#include "engine/render/model/shapes.h"

#include <algorithm>
#include <numeric>

#include "base/errors.h"

namespace Engine::Shapes {

namespace {

using Base::Vec2;
using Base::Vec3;
using Ring = std::vector<Vec3>;
using Triangle = std::array<std::size_t, 3>;

constexpr float SmallestArea = 1e-9f;
constexpr int CornerSteps = 5;
/// Keeps the joint of a hairpin bend from shooting off.
constexpr float LongestMitre = 3.0f;

// Twice the signed area of the triangle: positive when a, b, c run from x towards z, and 0 when
// they lie on one line.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Makes the outline run from x towards z, without repeated points.
void Tidy(Outline& outline) {
    const auto same = [](Vec2 a, Vec2 b) { return Base::Approximately(a, b); };
    // std::unique only compares neighbours, so a last point that repeats the first is removed
    // separately.
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();

    float area = 0.0f;
    // A fan of signed areas from the first point; the parts outside a concave outline cancel out,
    // so the sign of the sum holds for any simple outline.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0.0f) std::ranges::reverse(outline);
}

bool IsEar(const Outline& outline, const std::vector<std::size_t>& remaining, const Triangle& ear) {
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    // Points on a straight edge pass as ears without area, so they are clipped rather than left to
    // block the rest.
    return Turn(a, b, c) >= -SmallestArea && std::ranges::none_of(remaining, [&](std::size_t index) {
               const Vec2 point = outline[index];
               // Points that coincide with a corner of the ear are ignored. The last test includes
               // points on the line from c to a, because that line is the new edge of what
               // remains.
               return point != a && point != b && point != c && Turn(a, b, point) > 0.0f && Turn(b, c, point) > 0.0f &&
                      Turn(c, a, point) >= 0.0f;
           });
}

/// Ear clipping. The triangles run the same way round as the tidy outline, so they face down.
std::vector<Triangle> Triangulate(const Outline& outline) {
    std::vector<std::size_t> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);

    std::vector<Triangle> triangles;
    for (std::size_t at = 0, misses = 0; remaining.size() >= 3; ++at) {
        const std::size_t count = remaining.size();
        at %= count;
        // Adding `count` first keeps the unsigned index from wrapping below zero.
        const Triangle ear{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        // After a cut, `at` moves on past the next corner, which spreads the cuts around the
        // outline. An outline of n points gives n - 2 triangles.
        if (IsEar(outline, remaining, ear)) {
            triangles.push_back(ear);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
            // Misses count only since the last cut. Once they exceed the corners left, each has
            // been tried without success, so no later turn could find an ear.
            misses = 0;
        } else if (++misses > count) {
            throw Base::FormatError("the outline crosses itself");
        }
    }
    return triangles;
}

/// Corners that coincide count once, and a face without area is left out.
void AddFace(Faces& faces, std::initializer_list<Vec3> corners) {
    Face face;
    for (const Vec3& corner : corners) {
        const auto same = [&](Vec3 earlier) { return Base::Approximately(earlier, corner); };
        // At the tip of a cone both upper corners coincide, so the quadrilateral becomes a
        // triangle. at() throws should a fifth distinct corner be passed.
        if (std::none_of(face.corners.begin(), face.corners.begin() + face.cornerCount, same))
            face.corners.at(face.cornerCount++) = corner;
    }
    if (face.GetNormal() != Base::Zero) faces.push_back(face);
}

void AddBand(Faces& faces, const Ring& lower, const Ring& upper) {
    // Both rings must have the same number of points, matched by index.
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const std::size_t next = (i + 1) % lower.size();
        // This order faces outwards when the rings run from x towards z and `upper` lies above
        // `lower`.
        AddFace(faces, {lower[i], upper[i], upper[next], lower[next]});
    }
}

void AddCaps(Faces& faces, const Outline& outline, const Ring& bottom, const Ring& top) {
    // One triangulation serves both ends, as the rings share the outline's indices. The top takes
    // its corners in reverse to face up.
    for (const auto& [a, b, c] : Triangulate(outline)) {
        AddFace(faces, {bottom[a], bottom[b], bottom[c]});
        AddFace(faces, {top[c], top[b], top[a]});
    }
}

Ring PlaceRing(const Outline& outline, const Level& level) {
    Ring ring;
    for (const Vec2& point : outline) {
        // The scale is about the origin, not about the outline's own middle.
        const Vec2 placed = point * level.scale + level.shift;
        ring.emplace_back(placed.x, level.height, placed.y);
    }
    return ring;
}

/// The direction of a line at one of its points, and how much wider a joint there must be to keep its thickness.
template <class Point>
std::pair<Point, float> JointAt(std::span<const Point> points, std::size_t index, bool closed) {
    const std::size_t count = points.size();
    Point in = Base::Normalised(points[index] - points[(index + count - 1) % count]);
    Point out = Base::Normalised(points[(index + 1) % count] - points[index]);
    // The wrapped neighbour means nothing at the end of an open line, so the one real segment
    // gives both directions.
    if (!closed && index == 0) in = out;
    if (!closed && index + 1 == count) out = in;
    const Point direction = Base::Normalised(in + out);
    // At a right angle the dot product is cos 45°, about 0.707, so the joint is 1.41 times as
    // wide. On a straight line it is 1.
    return {direction, 1.0f / std::max(glm::dot(direction, out), 1.0f / LongestMitre)};
}

}  // namespace

Vec3 Face::GetNormal() const {
    if (cornerCount < 3) return Base::Zero;
    // For a quadrilateral this crosses the diagonals, for a triangle two of its edges. Either way
    // the length is twice the area.
    const Vec3 area = glm::cross(corners[2] - corners[0], corners[cornerCount == 4 ? 3 : 0] - corners[1]);
    return glm::length(area) > SmallestArea ? glm::normalize(area) : Base::Zero;
}

Outline Rectangle(Vec2 size, float bevel) {
    const Vec2 outer = size * 0.5f;
    // A bevel beyond half a side stops at the middle. For a size of (4, 2) and a bevel of 0.5, the
    // first cut runs from (2, 0.5) to (1.5, 1). Without a bevel the points coincide in pairs,
    // which Tidy removes.
    const Vec2 inner = glm::max(outer - bevel, 0.0f);
    return {{outer.x, inner.y},   {inner.x, outer.y},   {-inner.x, outer.y}, {-outer.x, inner.y},
            {-outer.x, -inner.y}, {-inner.x, -outer.y}, {inner.x, -outer.y}, {outer.x, -inner.y}};
}

Outline Circle(float radius, int sides) {
    Outline outline;
    for (int side = 0; side < sides; ++side) {
        const float angle =
            glm::radians(90.0f + (static_cast<float>(side) + 0.5f) * 360.0f / static_cast<float>(sides));
        outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
    return outline;
}

Outline RoundCorners(const Outline& points, float radius, bool closed) {
    if (radius <= 0.0f) return points;
    Outline rounded;
    const std::size_t count = points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 corner = points[i];
        if (!closed && (i == 0 || i + 1 == count)) {
            rounded.push_back(corner);
            continue;
        }
        // Just under half the edge, so the curves of two neighbouring corners never meet: on an
        // edge of length 1, a radius of 2 still leaves 0.002 between them.
        const Vec2 from = corner + Base::ClampMagnitude((points[(i + count - 1) % count] - corner) * 0.499f, radius);
        const Vec2 to = corner + Base::ClampMagnitude((points[(i + 1) % count] - corner) * 0.499f, radius);
        for (int step = 0; step <= CornerSteps; ++step) {
            // With this weight on the corner, a right angle becomes a true quarter circle.
            const float t = static_cast<float>(step) / CornerSteps;
            // Halfway the weights are 0.25, 0.354 and 0.25, which puts the point 0.293 of the
            // radius from the corner along each edge, just where the circle passes.
            const Vec3 weights((1 - t) * (1 - t), std::sqrt(2.0f) * t * (1 - t), t * t);
            rounded.push_back((from * weights.x + corner * weights.y + to * weights.z) /
                              (weights.x + weights.y + weights.z));
        }
    }
    return rounded;
}

std::vector<Level> PrismLevels(float height, Vec2 halfSize, Vec2 taper, Vec2 lean, float bevel) {
    const auto levelAt = [&](float y, float inset) {
        // The height must not be 0, nor either half size when there is a bevel.
        const float t = y / height;
        // Dividing by the half size turns a width into a scale: an inset of 0.5 on a half size of
        // 2 takes off 0.25. The floor of 0 keeps a narrow top from turning inside out.
        return Level{y, glm::max(glm::mix(Vec2(1.0f), taper, t) - inset / halfSize, 0.0f), lean * t};
    };
    if (bevel <= 0.0f) return {levelAt(0.0f, 0.0f), levelAt(height, 0.0f)};
    // In a solid lower than two bevels, both middle levels meet at half the height, and the band
    // between them has no area and is dropped.
    const float rise = std::min(bevel, height * 0.5f);
    return {levelAt(0.0f, bevel), levelAt(rise, 0.0f), levelAt(height - rise, 0.0f), levelAt(height, bevel)};
}

std::vector<Level> SphereLevels(float fromLatitude, int bands) {
    std::vector<Level> levels;
    for (int band = 0; band <= bands; ++band) {
        const float latitude = glm::mix(fromLatitude, 90.0f, static_cast<float>(band) / static_cast<float>(bands));
        // The cosine of 90° in floating point is not quite 0, so the poles are set to 0 outright
        // and their rings shrink to one point.
        const float radius = std::abs(latitude) < 90.0f ? std::cos(glm::radians(latitude)) : 0.0f;
        levels.push_back({std::sin(glm::radians(latitude)), Vec2(radius)});
    }
    return levels;
}

Faces Loft(Outline outline, std::span<const Level> levels) {
    // Has to come before any ring is placed, since bands and caps share this point order.
    Tidy(outline);
    Faces faces;
    for (std::size_t i = 1; i < levels.size(); ++i)
        AddBand(faces, PlaceRing(outline, levels[i - 1]), PlaceRing(outline, levels[i]));
    // There must be at least one level. A ring shrunk to a point gets no cap, as its triangles
    // have no area.
    AddCaps(faces, outline, PlaceRing(outline, levels.front()), PlaceRing(outline, levels.back()));
    return faces;
}

Faces Fill(Outline outline) {
    Tidy(outline);
    const Ring ring = PlaceRing(outline, {});
    Faces faces;
    // Reversed, because the triangles face down as they come.
    for (const auto& [a, b, c] : Triangulate(outline)) AddFace(faces, {ring[c], ring[b], ring[a]});
    return faces;
}

Faces Ribbon(const Outline& points, float width, bool closed) {
    const auto edge = [&](std::size_t index, float side) {
        // On a closed line the last piece asks for the point after the last, which is the first.
        index %= points.size();
        const auto [direction, mitre] = JointAt<Vec2>(points, index, closed);
        const Vec2 point = points[index] + Vec2(direction.y, -direction.x) * (side * mitre * width * 0.5f);
        return Vec3(point.x, 0.0f, point.y);
    };
    Faces faces;
    // Four points make three pieces when open and four when closed.
    for (std::size_t i = 0; i + (closed ? 0 : 1) < points.size(); ++i) {
        // Two triangles rather than one quadrilateral, so that at a tight bend the folded half can
        // be dropped alone.
        AddFace(faces, {edge(i, -1.0f), edge(i + 1, -1.0f), edge(i + 1, 1.0f)});
        AddFace(faces, {edge(i + 1, 1.0f), edge(i, 1.0f), edge(i, -1.0f)});
    }
    // The inside of a bend that is tighter than the band is wide folds over.
    std::erase_if(faces, [](const Face& face) { return face.GetNormal().y < 0.0f; });
    return faces;
}

Faces Tube(std::span<const Vec3> points, float radius, int sides, bool closed) {
    const Outline section = Circle(radius, sides);
    std::vector<Ring> rings;
    Base::Quat frame = Base::IdentityRotation;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [direction, mitre] = JointAt(points, i, closed);
        // Each frame turns the previous one only as far as the new direction needs, so
        // neighbouring rings line up and the bands between them do not twist.
        frame = Base::FromToRotation(frame * Base::Up, direction) * frame;
        const Vec3 bend =
            Base::Normalised(Base::ProjectOnPlane(points[(i + 1) % points.size()] - points[i], direction));
        // The ring is placed flat at the origin, then each point is moved into position in the
        // stored ring.
        for (Vec3& point : rings.emplace_back(PlaceRing(section, {}))) {
            const Vec3 offset = frame * point;
            // Stretches the ring along the bend only, which keeps the bar's thickness round a
            // corner. At open ends the mitre is 1, so the wrapped point used for `bend` has no
            // effect there.
            point = points[i] + offset + bend * (glm::dot(offset, bend) * (mitre - 1.0f));
        }
    }

    Faces faces;
    for (std::size_t i = 1; i < rings.size(); ++i) AddBand(faces, rings[i - 1], rings[i]);
    if (closed) {
        AddBand(faces, rings.back(), rings.front());
    } else {
        // The section needs no Tidy: Circle already runs from x towards z.
        AddCaps(faces, section, rings.front(), rings.back());
    }
    return faces;
}

void Transform(Faces& faces, const Base::Mat4& matrix) {
    // A mirroring matrix would leave the solid inside out unless the corners are reversed.
    const bool mirrors = glm::determinant(glm::mat3(matrix)) < 0.0f;
    for (Face& face : faces) {
        // Only the corners in use, or reversing a triangle would bring in its empty fourth corner.
        const std::span<Vec3> corners = std::span(face.corners).first(face.cornerCount);
        for (Vec3& corner : corners) corner = Base::TransformPoint(matrix, corner);
        if (mirrors) std::ranges::reverse(corners);
    }
}

}  // namespace Engine::Shapes
