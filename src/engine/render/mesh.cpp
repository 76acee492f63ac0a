/*
 * Holds a mesh's lists, and keeps from them the bounds for each bone and a coarser far level made
 * on demand. SetData replaces everything and can allow a far level; the other setters replace one
 * list, drop that level and move the revision, by which renderers see the change.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <utility>

namespace Engine {

namespace {

void CheckTriangles(const std::vector<int>& triangles, std::ptrdiff_t vertexCount) {
    if (triangles.size() % 3 != 0)
        throw Base::ArgumentError("{} indices do not make whole triangles", triangles.size());
    for (const int index : triangles)
        if (index < 0 || index >= vertexCount)
            throw Base::ArgumentError("A triangle uses vertex {} of a mesh that has {}", index, vertexCount);
}

}  // namespace

void Mesh::SetVertices(std::vector<Base::Vec3> positions) {
    // Checked before anything is stored, so that a throw leaves the mesh as it was.
    CheckTriangles(data.triangles, std::ssize(positions));
    data.positions = std::move(positions);
    DropFarLevel();
    Measure();
    ++revision;
}

void Mesh::SetNormals(std::vector<Base::Vec3> normals) {
    data.normals = std::move(normals);
    DropFarLevel();
    ++revision;
}

void Mesh::SetUvs(std::vector<Base::Vec2> uvs) {
    data.uvs = std::move(uvs);
    DropFarLevel();
    ++revision;
}

void Mesh::SetTriangles(std::vector<int> triangles) {
    CheckTriangles(triangles, std::ssize(data.positions));
    data.triangles = std::move(triangles);
    DropFarLevel();
    ++revision;
}

const MeshData& Mesh::GetData(MeshDetail detail) const {
    if (detail == MeshDetail::Full || farTolerance <= 0.0f) return data;
    // The flag stays set even if the result is dropped below, so each SetData leads to one attempt
    // at most.
    if (!std::exchange(isFarLevelMade, true)) {
        far = MakeFarLevel();
        // One that is no coarser would only take memory.
        if (far->triangles.size() >= data.triangles.size()) far.reset();
    }
    return far ? *far : data;
}

void Mesh::DropFarLevel() {
    // A tolerance of 0 is enough to make GetData return the full mesh from now on, whatever
    // `isFarLevelMade` says.
    farTolerance = 0.0f;
    far.reset();
}

void Mesh::SetData(MeshData value, float newFarTolerance) {
    data = std::move(value);
    farTolerance = newFarTolerance;
    far.reset();
    isFarLevelMade = false;
    Measure();
    ++revision;
}

void Mesh::Measure() {
    boundsByBone.assign(data.bones.size() + 1, std::nullopt);
    for (std::size_t vertex = 0; vertex < data.positions.size(); ++vertex) {
        // None is -1, so vertices without a bone go to slot 0, and those of bone 2 to slot 3.
        std::optional<Base::Bounds>& bounds = boundsByBone.at(data.GetBone(vertex) + 1);
        if (!bounds) bounds = Base::Bounds{data.positions[vertex]};
        bounds->Encapsulate(data.positions[vertex]);
    }
}

}  // namespace Engine
