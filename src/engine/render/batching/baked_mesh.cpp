/*
 * Bakes a mesh into world-space vertices in a shared pool, and picks the triangles that a
 * viewpoint can see. Paint sets the colours, uvs and indices, and Place the positions, normals,
 * planes and cluster bounds. Paint comes first, since it allocates the vertices and triangles that
 * Place fills in; if it changes the range, Place must follow. CollectTriangles then works from the
 * planes and bounds alone.
 */
#include "engine/render/batching/baked_mesh.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace Engine {

namespace {

using Base::Vec3;

// Clusters are runs of consecutive triangles, found by index alone, so measuring and collecting
// must share this size.
constexpr std::size_t ClusterSize = 48;
constexpr std::int8_t One = 127;

/// Turns normals as the inverse transpose would, but for their length, and exists for a flattened object too.
glm::mat3 NormalMatrix(const glm::mat3& matrix) {
    // These are the inverse transpose times the determinant, reached without dividing. A scale of
    // (2, 1, 1) gives (1, 2, 2) where the inverse transpose has (0.5, 1, 1). A negative
    // determinant would turn them round, hence the sign.
    const glm::mat3 cofactors(glm::cross(matrix[1], matrix[2]), glm::cross(matrix[2], matrix[0]),
                              glm::cross(matrix[0], matrix[1]));
    return glm::determinant(matrix) < 0.0f ? -cofactors : cofactors;
}

glm::i8vec3 PackNormal(Vec3 normal) {
    const float length = glm::length(normal);
    // Normals too short to scale become straight up. Otherwise the length becomes 127: (0, 3, 4)
    // is stored as (0, 76, 101).
    return std::isnormal(length) && length > 1e-18f ? glm::i8vec3(normal * (One / length)) : glm::i8vec3(0, One, 0);
}

}  // namespace

void BakedMesh::Paint(const MeshData& mesh, const FindColor& findReplacement, Base::Color tint, bool glows) {
    replacements.clear();
    for (const std::string& name : mesh.colorNames) replacements.push_back(findReplacement(name));

    // With the same vertex count the range is kept, and the positions in it survive a repaint.
    if (range.count != mesh.positions.size()) {
        pool->Free(range);
        range = pool->Allocate(mesh.positions.size());
    }

    const std::span<WorldVertex> vertices = pool->Edit(range);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const VertexPaint paint = i < mesh.paints.size() ? mesh.paints[i] : VertexPaint{};
        const bool isNamed = paint.colorName != VertexPaint::None;
        const Base::Color color = tint * (isNamed ? replacements[paint.colorName].value_or(paint.color) : paint.color);
        vertices[i].color = PackColor({Vec3(color.r, color.g, color.b) * paint.shade, color.a});
        // The fourth part of the normal carries the glow, so Place has to write it back unchanged.
        vertices[i].normal.w = glows || paint.glows ? One : 0;
        vertices[i].uv = i < mesh.uvs.size() ? mesh.uvs[i] : Base::Vec2(0.0f);
    }

    triangles.resize(mesh.triangles.size() / 3);
    // Indices count from the start of the pool, not of the mesh: with a range starting at 100,
    // index 2 becomes 102. Place subtracts the start again.
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i)
        triangles[i / 3].indices[i % 3] = range.first + static_cast<std::uint32_t>(mesh.triangles[i]);
}

void BakedMesh::Place(const MeshData& mesh, std::span<const Base::Mat4> matrices) {
    normalMatrices.clear();
    for (const Base::Mat4& matrix : matrices) normalMatrices.push_back(NormalMatrix(glm::mat3(matrix)));

    const std::span<WorldVertex> vertices = pool->Edit(range);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Bone -1 takes matrix 0 and bone 0 takes matrix 1, so there must be one matrix more than
        // there are bones.
        const int matrix = mesh.GetBone(i) + 1;
        const Vec3 normal = normalMatrices[matrix] * (i < mesh.normals.size() ? mesh.normals[i] : Base::Up);
        vertices[i].position = Base::TransformPoint(matrices[matrix], mesh.positions[i]);
        vertices[i].normal = {PackNormal(normal), vertices[i].normal.w};
    }

    // A mirrored object reverses the order of its corners, which would turn every plane to face
    // inwards.
    const float winding = glm::determinant(glm::mat3(matrices.front())) < 0.0f ? -1.0f : 1.0f;
    for (Triangle& triangle : triangles) {
        const auto corner = [&](int index) { return vertices[triangle.indices[index] - range.first].position; };
        const Vec3 first = corner(0);
        const Vec3 normal = glm::cross(corner(1) - first, corner(2) - first) * winding;
        // Only the sign of the plane's product with the eye counts, so the normal keeps its
        // length. For a normal of (0, 1, 0) at height 2, an eye point at height 5 gives 3, in
        // front, and one at 1 gives -1, behind.
        triangle.plane = {normal, -glm::dot(normal, first)};
    }
    MeasureClusters(vertices);
}

void BakedMesh::MeasureClusters(std::span<const WorldVertex> vertices) {
    clusters.clear();
    // The last cluster may be short: 100 triangles make clusters of 48, 48 and 4.
    for (std::size_t first = 0; first < triangles.size(); first += ClusterSize) {
        Vec3 min(Base::Infinity);
        Vec3 max(-Base::Infinity);
        for (const Triangle& triangle :
             std::span(triangles).subspan(first, std::min(ClusterSize, triangles.size() - first))) {
            for (const std::uint32_t index : triangle.indices) {
                min = glm::min(min, vertices[index - range.first].position);
                max = glm::max(max, vertices[index - range.first].position);
            }
        }
        clusters.push_back(Base::Bounds::FromMinMax(min, max));
    }
}

void BakedMesh::CollectTriangles(const Viewpoint& view, std::vector<std::uint32_t>& collected) const {
    for (std::size_t cluster = 0; cluster < clusters.size(); ++cluster) {
        // Drops a whole cluster before looking at its triangles; those left are tested one by one
        // for facing the eye. Indices are added to what the caller has already collected.
        if (!view.Sees(clusters[cluster])) continue;
        const std::size_t end = std::min((cluster + 1) * ClusterSize, triangles.size());
        for (std::size_t i = cluster * ClusterSize; i < end; ++i)
            if (glm::dot(triangles[i].plane, view.GetEye()) > 0.0f)
                for (const std::uint32_t index : triangles[i].indices) collected.push_back(index);
    }
}

}  // namespace Engine
