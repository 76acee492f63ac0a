#include "framework/utilities/debug/debug_helper.h"

#include "base/errors.h"
#include "engine/render/debug_lines.h"

namespace Quorbit::Helper::DebugHelper {

using Base::Vec3;
using Maths::Angle;
using Maths::Normal;

void LineAttributes::DrawLine(Vec3 start, Vec3 end) const {
    auto& lines = Engine::Shared<Engine::DebugLines>();
    switch (type) {
        case Type::Default: return lines.Draw(start, end);
        case Type::Colour: return lines.Draw(start, end, colour);
        case Type::ColourDuration: return lines.Draw(start, end, colour, duration);
        case Type::ColourDurationDepthTest: return lines.Draw(start, end, colour, duration, depthTest);
    }
    throw Base::ArgumentOutOfRangeError("Unexpected type {}", Base::NameOf(type));
}

void DrawLine(Vec3 start, Vec3 end, const LineAttributes& attributes) {
    attributes.DrawLine(start, end);
}

void DrawLineFan(std::span<const Vec3> points, const LineAttributes& attributes) {
    for (std::size_t i = 1; i < points.size(); ++i) DrawLine(points.front(), points[i], attributes);
}

void DrawLineStrip(std::span<const Vec3> points, const LineAttributes& attributes) {
    for (std::size_t i = 1; i < points.size(); ++i) DrawLine(points[i - 1], points[i], attributes);
}

void DrawArrow(Vec3 from, Vec3 to, const LineAttributes& attributes) {
    constexpr float HeadLength = 0.25f;
    constexpr float HeadRadius = 0.1f;
    constexpr float NearlyParallel = 0.707f;

    const Normal direction = Normal::FromVectorBetween(from, to);
    const bool runsAlongZ = std::abs(Normal::Dot(direction, Normal::forward)) > NearlyParallel;
    const Normal across = Normal::Cross(direction, Normal::Cross(direction, runsAlongZ ? Normal::up : Normal::forward));

    const float length = Base::Distance(from, to);
    const Vec3 neck = to - direction * (HeadLength * length);
    const Vec3 first = Normal::Cross(direction, across) * (HeadRadius * length);
    const Vec3 second = across * (HeadRadius * length);
    const Vec3 points[] = {to, from, neck + first, neck - first, neck + second, neck - second};
    DrawLineFan(points, attributes);
}

void DrawArrow(Vec3 from, Normal direction, const LineAttributes& attributes) {
    DrawArrow(from, direction, 1.0f, attributes);
}

void DrawArrow(Vec3 from, Normal direction, float length, const LineAttributes& attributes) {
    DrawArrow(from, from + direction * length, attributes);
}

void DrawCrosshair(Vec3 position, float size, const LineAttributes& attributes) {
    for (Vec3 axis : {Base::Left, Base::Up, Base::Forward}) {
        DrawLine(position + axis * size, position - axis * size, attributes);
    }
}

void DrawSphere(Vec3 position, float radius, int numSegments, const LineAttributes& attributes) {
    const auto drawCircle = [&](Vec3 sineAxis, Vec3 cosineAxis) {
        const auto pointAt = [&](int step) {
            const Angle angle = Angle::degrees360 * static_cast<float>(step) / static_cast<float>(numSegments);
            return position + (sineAxis * angle.Sin() + cosineAxis * angle.Cos()) * radius;
        };
        for (int step = 0; step < numSegments; ++step) DrawLine(pointAt(step), pointAt(step + 1), attributes);
    };
    drawCircle(Base::Up, Base::Forward);
    drawCircle(Base::Right, Base::Forward);
    drawCircle(Base::Right, Base::Up);
}

}  // namespace Quorbit::Helper::DebugHelper
