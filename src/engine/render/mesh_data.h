#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"

namespace Engine {

/// How a vertex of a model is coloured, and what moves it.
struct VertexPaint {
    static constexpr int None = -1;

    Base::Color color = Base::Color::White;
    /// Lightens or darkens `color`, or the colour that replaces it.
    float shade = 1.0f;
    /// Into `MeshData::colorNames`: a material's colour of that name replaces `color`.
    int colorName = None;
    /// Into `MeshData::bones`: the vertex is in that bone's space.
    int bone = None;
    /// Unaffected by light and shadow.
    bool glows = false;
};

/// Triangles in main memory. The front of triangle (a, b, c) faces along cross(b - a, c - a). A list that is shorter
/// than `positions` leaves the other vertices white, facing up, at texture coordinate (0, 0).
struct MeshData {
    std::vector<Base::Vec3> positions;
    std::vector<Base::Vec3> normals;
    std::vector<Base::Vec2> uvs;
    std::vector<VertexPaint> paints;
    std::vector<int> triangles;

    std::vector<std::string> colorNames;
    std::vector<std::string> bones;

    int GetBone(std::size_t vertex) const { return vertex < paints.size() ? paints[vertex].bone : VertexPaint::None; }
};

}  // namespace Engine
