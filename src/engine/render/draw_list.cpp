/*
 * Collects triangles in shared vertex and index arrays and splits them into runs by style. The
 * adding methods push their indices first, offset by the vertices already present, and then let
 * FinishRun copy the vertices and record where the run ends. That order matters, because the
 * offsets need the old vertex count and the run's end needs the new index count.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "base/errors.h"

namespace Engine {

Rgba8 PackColor(const glm::vec4& color) {
    Rgba8 packed;
    // Only positive values are rounded, so that adding a half rounds them to the nearest.
    for (int channel = 0; channel < 4; ++channel) {
        // A channel of 0.5 gives 127.5, and adding a half makes it 128. Values above 1 end at 255,
        // while negative ones and NaN fail the test below and become 0.
        const float value = std::min(color[channel], 1.0f) * 255;
        packed[channel] =
            color[channel] > 0 ? static_cast<std::uint8_t>(value + 0.5f) : 0;  // NOLINT(bugprone-incorrect-roundings)
    }
    return packed;
}

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    runs.clear();
}

std::span<DrawVertex> DrawList::Add(const DrawStyle& style, std::span<const DrawVertex> newVertices,
                                    std::span<const std::uint32_t> newIndices) {
    // Checked before anything is pushed, so a throw leaves the list unchanged.
    if (newIndices.size() % 3 != 0 ||
        std::ranges::any_of(newIndices, [&](std::uint32_t index) { return index >= newVertices.size(); }))
        throw Base::ArgumentError("The indices do not make whole triangles of the given vertices");

    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const std::uint32_t index : newIndices) indices.push_back(first + index);
    return FinishRun(style, newVertices);
}

std::span<DrawVertex> DrawList::AddQuads(const DrawStyle& style, std::span<const DrawVertex> corners) {
    if (corners.size() % 4 != 0)
        throw Base::ArgumentError("{} corners do not make whole quadrilaterals", corners.size());

    // `vertices` does not grow until FinishRun, so the loop's bound stays put. A quad that starts
    // at vertex 4 gets the indices 4, 5, 6 and 6, 7, 4.
    for (std::size_t first = vertices.size(); first < vertices.size() + corners.size(); first += 4)
        for (const int corner : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<std::uint32_t>(first + corner));
    return FinishRun(style, corners);
}

std::span<DrawVertex> DrawList::Append(const DrawList& other, const std::function<void(DrawStyle&)>& restyle) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // Both positions carry on from run to run, since a run stores only its ends.
    std::size_t vertex = 0;
    std::size_t index = 0;
    for (Run run : other.runs) {
        for (; index < run.indexEnd; ++index) indices.push_back(first + other.indices[index]);
        if (restyle) restyle(run.style);
        FinishRun(run.style, other.GetVertices().subspan(vertex, run.vertexEnd - vertex));
        vertex = run.vertexEnd;
    }
    return std::span(vertices).subspan(first);
}

std::span<DrawVertex> DrawList::FinishRun(const DrawStyle& style, std::span<const DrawVertex> newVertices) {
    // Add refuses indices without vertices, so no index is left outside a run here.
    if (newVertices.empty()) return {};
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    // Only the last run can grow, because merging with an earlier one would change the drawing
    // order.
    if (runs.empty() || runs.back().style != style) runs.push_back({style});
    runs.back().vertexEnd = vertices.size();
    runs.back().indexEnd = indices.size();
    return std::span(vertices).last(newVertices.size());
}

}  // namespace Engine
