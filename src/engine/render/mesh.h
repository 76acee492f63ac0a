#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/mesh_data.h"

namespace Engine {

/// Triangles for a mesh renderer.
class Mesh : public Asset {
public:
    const MeshData& GetData() const { return data; }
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
    void SetData(MeshData value);

private:
    void Measure();

    MeshData data;
    std::vector<std::optional<Base::Bounds>> boundsByBone{1};
    unsigned revision = 0;
};

}  // namespace Engine
