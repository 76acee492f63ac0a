/*
 * Keeps a list of world lines and turns them into camera-facing quads whenever a camera's pass
 * asks for draws. The quads depend on the view, so both draw lists are refilled for each camera.
 * The queue holds pointers to these lists, which is why they are members and not locals.
 */
#include "engine/render/debug_lines.h"

#include <limits>

#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Engine {

namespace {

constexpr float WidthInPixels = 2.0f;

/// A thin band that faces the camera and is equally wide all along on the screen.
std::array<DrawVertex, 4> MakeBand(const DebugLines::Line& line, const Camera& camera, const DrawQueue& queue) {
    const Base::Vec3 start = camera.WorldToScreenPoint(line.start);
    const Base::Vec3 end = camera.WorldToScreenPoint(line.end);
    const Base::Vec2 along = Base::Normalised(Base::Vec2(end - start));
    // Turning the screen direction (x, y) by 90 degrees gives (-y, x), here in the camera's axes.
    // Each edge then moves by one pixel: with 1080 pixels and a half height of 5.4, 2 / 1080 * 5.4
    // = 0.01, and a pixel is 10.8 / 1080 = 0.01.
    const Base::Vec3 side = (queue.GetViewUp() * along.x - queue.GetViewRight() * along.y) *
                            (WidthInPixels / static_cast<float>(camera.GetPixelHeight()));
    const Base::Vec3 atStart = side * camera.GetHalfSizeAt(start.z).y;
    const Base::Vec3 atEnd = side * camera.GetHalfSizeAt(end.z).y;

    const Rgba8 color = PackColor({line.color.r, line.color.g, line.color.b, line.color.a});
    return {{{line.start - atStart, {}, color},
             {line.start + atStart, {}, color},
             {line.end + atEnd, {}, color},
             {line.end - atEnd, {}, color}}};
}

}  // namespace

DebugLines::DebugLines() : System({Phase::Input}) {
    StartDrawing();
}

void DebugLines::Draw(Base::Vec3 start, Base::Vec3 end, Base::Color color, float duration, bool depthTest) {
    lines.push_back({start, end, color, duration, depthTest});
}

void DebugLines::Step(Phase) {
    for (Line& line : lines) line.duration -= Time::GetDeltaTime();
    // The negated comparison also drops a line whose duration is NaN, which `<= 0` would keep for
    // good.
    std::erase_if(lines, [](const Line& line) { return !(line.duration > 0.0f); });
}

void DebugLines::CollectDraws(DrawQueue& queue) {
    if (!queue.GetCamera()) return;
    hidable.Clear();
    onTop.Clear();
    for (const Line& line : lines)
        (line.depthTest ? hidable : onTop).AddQuads({}, MakeBand(line, *queue.GetCamera(), queue));

    constexpr int Last = std::numeric_limits<int>::max();
    queue.Submit(hidable, {.sortingOrder = Last});
    queue.Submit(onTop, {.sortingOrder = Last, .depthTest = false});
}

}  // namespace Engine
