/*
 * Turns a mesh, a material and a tint into baked meshes that stand in the world, one for each
 * detail, and redoes only what is stale. Bake first calls RefreshPose, which compares the matrices
 * and the mesh's revision with the last ones and marks the details unplaced on a change. It then
 * repaints if the Look differs, and places the vertices if they are marked. The skinned renderer
 * reuses all this through GetBone, which returns the objects that SetSharedMesh found.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/render/batching/baked_mesh.h"
#include "engine/render/material.h"
#include "engine/render/model/model.h"
#include "engine/render/render_scene.h"

namespace Engine {

void MeshRenderer::Describe(Base::TypeBuilder<MeshRenderer>& type) {
    type.Extends<Renderer>()
        .Field("mesh", &MeshRenderer::mesh)
        .Shorthand("model", [](MeshRenderer& renderer, Handle<Model> model) { renderer.mesh = model; })
        .Field("material", &MeshRenderer::material)
        .Field("ownMaterial", &MeshRenderer::ownMaterial)
        .Field("tint", &MeshRenderer::tint)
        .Field("castShadows", &MeshRenderer::castShadows);
}

// BakedMesh is only declared in the header, and a unique_ptr needs the whole type to delete it.
MeshRenderer::MeshRenderer() = default;
MeshRenderer::~MeshRenderer() = default;

void MeshRenderer::SetSharedMaterial(Handle<Material> value) {
    material = value;
    // Being given its own copy back keeps it; any other material, or none, ends the copy.
    if (ownMaterial != value) Destroy(std::exchange(ownMaterial, nullptr));
}

Handle<Material> MeshRenderer::GetMaterial() {
    if (!ownMaterial) material = ownMaterial = material ? Instantiate(material) : Asset::Create<Material>();
    return ownMaterial;
}

bool MeshRenderer::IsBlended() const {
    return tint.a < 1.0f || (material && material->GetColor().a < 1.0f);
}

Base::Bounds MeshRenderer::GetBounds() const {
    if (!mesh) return {GetTransform().GetPosition()};
    RefreshPose();
    return bounds;
}

void MeshRenderer::AddHullPoints(std::vector<Base::Vec3>& points) const {
    if (!mesh) {
        Renderer::AddHullPoints(points);
        return;
    }
    RefreshPose();
    const MeshData& data = mesh->GetData();
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        const int bone = data.GetBone(i);
        // The pose starts with the object's own matrix, so bone 2 uses entry 3.
        points.push_back(Base::TransformPoint(pose.at(bone == VertexPaint::None ? 0 : bone + 1), data.positions[i]));
    }
}

const BakedMesh& MeshRenderer::Bake(MeshDetail detail) {
    RefreshPose();
    const MeshData& data = mesh->GetData(detail);
    // A mesh without a coarser form is baked once.
    if (&data == &mesh->GetData()) detail = MeshDetail::Full;
    Baked& level = baked.at(static_cast<std::size_t>(detail));
    if (!level.mesh) level.mesh = std::make_unique<BakedMesh>(Shared<RenderScene>().vertices);

    // The revisions catch a mesh or material that was edited in place, whose handle stays the
    // same. A new level holds an empty Look, which differs from any with a mesh, so it is painted
    // the first time.
    const Look look{mesh, mesh->GetRevision(), material.Get(), material ? material->GetRevision() : 0, tint};
    if (std::exchange(level.look, look) != look) Paint(*level.mesh, data);
    if (!std::exchange(level.isPlaced, true)) level.mesh->Place(data, pose);
    return *level.mesh;
}

void MeshRenderer::OnAfterDeserialise() {
    // A copied renderer must not depend on a material that ends with the one it was copied from.
    if (ownMaterial) material = ownMaterial = Instantiate(ownMaterial);
}

void MeshRenderer::OnEnable() {
    Shared<RenderScene>().meshRenderers.Add(*this);
}

void MeshRenderer::OnDisable() {
    Shared<RenderScene>().meshRenderers.Remove(*this);
}

void MeshRenderer::OnDestroy() {
    Destroy(ownMaterial);
}

void MeshRenderer::RefreshPose() const {
    const std::pair current(mesh, mesh->GetRevision());
    bool changed = std::exchange(posedMesh, current) != current;
    const std::span<const std::optional<Base::Bounds>> localBounds = mesh->GetBoundsByBone();
    pose.resize(localBounds.size());
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const Base::Mat4& matrix = (i == 0 ? GetTransform() : GetBone(i - 1)).GetLocalToWorld();
        // `|=` runs the exchange for every entry even once a change is known; stopping early would
        // leave old matrices in the pose.
        changed |= std::exchange(pose[i], matrix) != matrix;
    }
    if (!changed) return;

    std::optional<Base::Bounds> all;
    for (std::size_t i = 0; i < pose.size(); ++i) {
        if (!localBounds[i]) continue;
        // Only the box of each bone is transformed, not its vertices, so the result can be looser
        // than the mesh.
        const Base::Bounds placed = localBounds[i]->Transformed(pose[i]);
        if (!all) all = placed;
        all->Encapsulate(placed);
    }
    bounds = all.value_or(Base::Bounds{GetTransform().GetPosition()});
    // Both details go stale together, but each is placed again only when it is next baked.
    for (Baked& level : baked) level.isPlaced = false;
}

void MeshRenderer::Paint(BakedMesh& bakedMesh, const MeshData& data) {
    const auto findColor = [this](std::string_view name) {
        return material ? material->FindColor(name) : std::nullopt;
    };
    const bool glows = material && material->GetShading() == MaterialShading::Unlit;
    bakedMesh.Paint(data, findColor, tint * findColor(Material::MainColor).value_or(Base::Color::White), glows);
}

void SkinnedMeshRenderer::Describe(Base::TypeBuilder<SkinnedMeshRenderer>& type) {
    type.Extends<MeshRenderer>().Field("rootBone", &SkinnedMeshRenderer::rootBone);
}

void SkinnedMeshRenderer::SetSharedMesh(Handle<Mesh> value) {
    std::vector<Handle<GameObject>> found;
    if (value) {
        GameObject& root = rootBone ? *rootBone : GetGameObject();
        for (const std::string& name : value->GetData().bones)
            if (!found.emplace_back(root.FindBelow(name)))
                throw Base::ContentError("Model '{}' needs a bone '{}' below '{}'", value->GetPath(), name,
                                         root.GetPath());
    }
    // Stored only once every name is found, so a throw leaves the old mesh with its old bones.
    // Entry i belongs to the mesh's bone i.
    bones = std::move(found);
    MeshRenderer::SetSharedMesh(value);
}

const Transform& SkinnedMeshRenderer::GetBone(std::size_t index) const {
    // Falls back to this object where no bone has been found, for instance before Awake has looked
    // them up.
    return index < bones.size() && bones[index] ? bones[index]->GetTransform() : GetTransform();
}

}  // namespace Engine
