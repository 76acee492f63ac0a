#pragma once

#include <array>
#include <vector>

#include "base/color.h"
#include "base/maths.h"
#include "engine/core/services.h"
#include "engine/render/draw_queue.h"

namespace Engine {

/// Lines in the world, for finding faults: `Shared<DebugLines>().Draw(from, to)`.
class DebugLines : public System, private DrawSource {
public:
    struct Line {
        Base::Vec3 start;
        Base::Vec3 end;
        Base::Color color;
        /// Scaled seconds left.
        float duration = 0.0f;
        bool depthTest = true;
    };

    DebugLines();

    /// A duration of 0 shows the line in this frame only.
    void Draw(Base::Vec3 start, Base::Vec3 end, Base::Color color = Base::Color::White, float duration = 0.0f,
              bool depthTest = true);
    const std::vector<Line>& GetLines() const { return lines; }

    void Step(Phase phase) override;

private:
    void CollectDraws(DrawQueue& queue) override;

    std::vector<Line> lines;
    DrawList hidable;
    DrawList onTop;
};

}  // namespace Engine
