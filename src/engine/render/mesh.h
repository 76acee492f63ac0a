#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/mesh_data.h"

namespace Engine {

/// How closely a mesh is drawn.
enum class MeshDetail : std::uint8_t { Full, Far };

/// Triangles for a mesh renderer.
class Mesh : public Asset {
public:
    /// A coarser copy of the mesh, for where it is seen from afar, which strays from the full one by `tolerance` at
    /// most, in the mesh's units. It has the same bones and colour names.
    struct FarLevel {
        MeshData data;
        float tolerance = 0.0f;
    };

    const MeshData& GetData() const { return data; }
    /// Without a far level, the full mesh at either detail.
    const MeshData& GetData(MeshDetail detail) const { return detail == MeshDetail::Far && far ? far->data : data; }
    /// None unless the mesh was made with one. Any change to the mesh drops it.
    const std::optional<FarLevel>& GetFarLevel() const { return far; }
    /// Moves with every change.
    unsigned GetRevision() const { return revision; }

    void Clear() { SetData({}); }

    const std::vector<Base::Vec3>& GetVertices() const { return data.positions; }
    /// Throws ArgumentError when the present triangles need more vertices than these.
    void SetVertices(std::vector<Base::Vec3> positions);
    const std::vector<Base::Vec3>& GetNormals() const { return data.normals; }
    void SetNormals(std::vector<Base::Vec3> normals);
    const std::vector<Base::Vec2>& GetUvs() const { return data.uvs; }
    void SetUvs(std::vector<Base::Vec2> uvs);
    const std::vector<int>& GetTriangles() const { return data.triangles; }
    /// Throws ArgumentError unless the indices make whole triangles of the present vertices.
    void SetTriangles(std::vector<int> triangles);

    /// Of the vertices that belong to no bone. Always up to date.
    Base::Bounds GetBounds() const { return boundsByBone.front().value_or(Base::Bounds()); }
    /// The same, followed by the bounds of each bone's vertices in its own space; none where there are no vertices.
    std::span<const std::optional<Base::Bounds>> GetBoundsByBone() const { return boundsByBone; }

protected:
    void SetData(MeshData value, std::optional<FarLevel> farLevel = std::nullopt);

private:
    void Measure();

    MeshData data;
    std::optional<FarLevel> far;
    std::vector<std::optional<Base::Bounds>> boundsByBone{1};
    unsigned revision = 0;
};

}  // namespace Engine
