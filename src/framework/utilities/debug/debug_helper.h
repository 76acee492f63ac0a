#pragma once

#include <span>

#include "base/color.h"
#include "base/enum_names.h"
#include "base/maths.h"
#include "framework/utilities/maths/normal.h"

/// Wire shapes for diagnostics, drawn with the engine's debug lines.
namespace Quorbit::Helper::DebugHelper {

/// How a line is drawn: with the engine's defaults (white, for one frame, hidden behind objects), or with what the
/// constructor was given. What the type leaves out is not passed on.
class LineAttributes {
public:
    enum class Type { Default = 0, Colour = 1, ColourDuration = 2, ColourDurationDepthTest = 3 };
    friend DESCRIBE_ENUM(Type, Default, Colour, ColourDuration, ColourDurationDepthTest)

    LineAttributes() = default;
    explicit LineAttributes(Base::Color colour) : type(Type::Colour), colour(colour) {}
    LineAttributes(Base::Color colour, float duration)
        : type(Type::ColourDuration), colour(colour), duration(duration) {}
    LineAttributes(Base::Color colour, float duration, bool depthTest)
        : type(Type::ColourDurationDepthTest), colour(colour), duration(duration), depthTest(depthTest) {}

    /// Throws ArgumentOutOfRangeError for a type outside the four.
    void DrawLine(Base::Vec3 start, Base::Vec3 end) const;

    Type type = Type::Default;
    Base::Color colour = Base::Color::White;
    float duration = 0.0f;
    bool depthTest = true;
};

/// Used where no attributes are given.
inline const LineAttributes defaultAttributes;

void DrawLine(Base::Vec3 start, Base::Vec3 end, const LineAttributes& attributes = defaultAttributes);
/// From the first point to each of the others.
void DrawLineFan(std::span<const Base::Vec3> points, const LineAttributes& attributes = defaultAttributes);
/// From each point to the next.
void DrawLineStrip(std::span<const Base::Vec3> points, const LineAttributes& attributes = defaultAttributes);

void DrawArrow(Base::Vec3 from, Base::Vec3 to, const LineAttributes& attributes = defaultAttributes);
void DrawArrow(Base::Vec3 from, Maths::Normal direction, const LineAttributes& attributes = defaultAttributes);
void DrawArrow(Base::Vec3 from, Maths::Normal direction, float length,
               const LineAttributes& attributes = defaultAttributes);
/// Each arm is `size` long.
void DrawCrosshair(Base::Vec3 position, float size, const LineAttributes& attributes = defaultAttributes);
/// A circle about each axis.
void DrawSphere(Base::Vec3 position, float radius, int numSegments,
                const LineAttributes& attributes = defaultAttributes);

}  // namespace Quorbit::Helper::DebugHelper
