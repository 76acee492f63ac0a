#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/batching/vertex_pool.h"
#include "engine/render/batching/viewpoint.h"
#include "engine/render/mesh_data.h"

namespace Engine {

/// One renderer's mesh as it stands in the world: its vertices in the pool, and what is needed to cull its triangles.
class BakedMesh {
public:
    explicit BakedMesh(std::shared_ptr<VertexPool> pool) : pool(std::move(pool)) {}
    BakedMesh(const BakedMesh&) = delete;
    BakedMesh& operator=(const BakedMesh&) = delete;
    ~BakedMesh() { pool->Free(range); }

    using FindColor = std::function<std::optional<Base::Color>(std::string_view name)>;

    /// Takes on the mesh's triangles and colours. A mesh that is new or has changed must then be placed.
    void Paint(const MeshData& mesh, const FindColor& findReplacement, Base::Color tint, bool glows);
    /// `matrices` holds the object's own matrix, and then one for each of the mesh's bones.
    void Place(const MeshData& mesh, std::span<const Base::Mat4> matrices);

    /// Appends the pool indices of the triangles that face the viewpoint and lie in or near its view.
    void CollectTriangles(const Viewpoint& view, std::vector<std::uint32_t>& collected) const;

private:
    struct Triangle {
        Base::Vec4 plane;
        std::array<std::uint32_t, 3> indices;
    };

    void MeasureClusters(std::span<const WorldVertex> vertices);

    std::shared_ptr<VertexPool> pool;
    VertexPool::Range range;
    std::vector<Triangle> triangles;
    /// The bounds of each run of consecutive triangles, so that a large model is culled piece by piece.
    std::vector<Base::Bounds> clusters;

    // Kept between calls only for their memory.
    std::vector<std::optional<Base::Color>> replacements;
    std::vector<glm::mat3> normalMatrices;
};

}  // namespace Engine
