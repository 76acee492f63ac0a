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
    const MeshData& GetData() const { return data; }
    /// The far level is a coarser copy of the mesh, for where it is seen from afar, which strays from the full one by
    /// the far tolerance at most and has the same bones and colour names. It is made when first asked for, so that
    /// only what is seen from afar takes the memory. Where it would be no coarser, this is the full mesh.
    const MeshData& GetData(MeshDetail detail) const;
    /// In the mesh's units; 0 for a mesh without a far level, as after any change to it.
    float GetFarTolerance() const { return farTolerance; }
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
    /// With a far tolerance above 0, MakeFarLevel is asked for the far level when it is first needed.
    void SetData(MeshData value, float newFarTolerance = 0.0f);
    virtual MeshData MakeFarLevel() const { return data; }

private:
    void Measure();
    void DropFarLevel();

    MeshData data;
    float farTolerance = 0.0f;
    mutable std::optional<MeshData> far;
    mutable bool isFarLevelMade = false;
    std::vector<std::optional<Base::Bounds>> boundsByBone{1};
    unsigned revision = 0;
};

}  // namespace Engine
