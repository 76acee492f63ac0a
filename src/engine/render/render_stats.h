#pragma once

namespace Engine {

/// What one picture cost, over all its passes.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace Engine
