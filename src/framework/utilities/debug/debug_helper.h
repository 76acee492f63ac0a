#pragma once

#include <span>

#include "base/color.h"
#include "base/maths.h"
#include "framework/utilities/maths/normal.h"

/// Wire shapes for diagnostics, drawn with the engine's debug lines.
namespace Quorbit::Helper::DebugHelper {

/// How a line is drawn. What is left out keeps the engine's default: white, for one frame, hidden behind objects.
struct LineAttributes {
    Base::Color colour = Base::Color::White;
    float duration = 0.0f;
    bool depthTest = true;
};

void DrawLine(Base::Vec3 start, Base::Vec3 end, const LineAttributes& attributes = {});
/// From the first point to each of the others.
void DrawLineFan(std::span<const Base::Vec3> points, const LineAttributes& attributes = {});
/// From each point to the next.
void DrawLineStrip(std::span<const Base::Vec3> points, const LineAttributes& attributes = {});

void DrawArrow(Base::Vec3 from, Base::Vec3 to, const LineAttributes& attributes = {});
void DrawArrow(Base::Vec3 from, Maths::Normal direction, const LineAttributes& attributes = {});
void DrawArrow(Base::Vec3 from, Maths::Normal direction, float length, const LineAttributes& attributes = {});
/// Each arm is `size` long.
void DrawCrosshair(Base::Vec3 position, float size, const LineAttributes& attributes = {});
/// A circle about each axis.
void DrawSphere(Base::Vec3 position, float radius, int numSegments, const LineAttributes& attributes = {});

}  // namespace Quorbit::Helper::DebugHelper
