#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

class BakedMesh;
class Material;

/// Draws a mesh at its object's pose.
class MeshRenderer : public Renderer {
public:
    static void Describe(Base::TypeBuilder<MeshRenderer>& type);

    MeshRenderer();
    ~MeshRenderer() override;

    Handle<Mesh> GetSharedMesh() const { return mesh; }
    virtual void SetSharedMesh(Handle<Mesh> value) { mesh = value; }

    /// The material in use, which other renderers may have too. Without one a model shows its own colours.
    Handle<Material> GetSharedMaterial() const { return material; }
    void SetSharedMaterial(Handle<Material> value);
    /// A material for this renderer alone: the first call copies the shared one. The copy ends with the renderer.
    Handle<Material> GetMaterial();

    /// Tints this renderer without touching any material. Alpha below 1 fades it.
    Base::Color GetTint() const { return tint; }
    void SetTint(Base::Color value) { tint = value; }

    bool CastsShadows() const { return castShadows; }
    bool IsBlended() const;
    Base::Bounds GetBounds() const override;
    /// The mesh's vertices as they stand in the world.
    void AddHullPoints(std::vector<Base::Vec3>& points) const override;

    /// Where baked lighting for this renderer lies; -1 for none. All lighting here is live, so drawing ignores it.
    int GetLightmapIndex() const { return lightmapIndex; }
    void SetLightmapIndex(int value) { lightmapIndex = value; }
    Base::Vec4 GetLightmapScaleOffset() const { return lightmapScaleOffset; }
    void SetLightmapScaleOffset(Base::Vec4 value) { lightmapScaleOffset = value; }

    /// The mesh at that detail as it now stands in the world, worked out again only if something has changed. There
    /// must be a mesh.
    const BakedMesh& Bake(MeshDetail detail = MeshDetail::Full);

protected:
    void OnAfterDeserialise() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// What moves the vertices of one of the mesh's bones.
    virtual const Transform& GetBone([[maybe_unused]] std::size_t index) const { return GetTransform(); }

private:
    /// Everything that the baked colours depend on.
    struct Look {
        Handle<Mesh> mesh;
        unsigned meshRevision = 0;
        Handle<Material> material;
        unsigned materialRevision = 0;
        Base::Color tint;

        bool operator==(const Look&) const = default;
    };

    /// One detail of the mesh, as last baked.
    struct Baked {
        std::unique_ptr<BakedMesh> mesh;
        Look look;
        bool isPlaced = false;
    };

    void RefreshPose() const;
    void Paint(BakedMesh& baked, const MeshData& data);

    Handle<Mesh> mesh;
    Handle<Material> material;
    Handle<Material> ownMaterial;
    Base::Color tint = Base::Color::White;
    bool castShadows = true;
    int lightmapIndex = -1;
    Base::Vec4 lightmapScaleOffset{1, 1, 0, 0};

    /// The object's matrix and then each bone's, as of the last RefreshPose.
    mutable std::vector<Base::Mat4> pose;
    mutable Base::Bounds bounds;
    mutable std::pair<Handle<Mesh>, unsigned> posedMesh;
    mutable std::array<Baked, 2> baked;
};

/// Draws a model whose shapes each follow one bone: an object, found by its name, on or below `rootBone`.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static void Describe(Base::TypeBuilder<SkinnedMeshRenderer>& type);

    /// Throws ContentError when the model needs a bone that is not there.
    void SetSharedMesh(Handle<Mesh> value) override;

protected:
    void Awake() override { SetSharedMesh(GetSharedMesh()); }
    const Transform& GetBone(std::size_t index) const override;

private:
    /// None stands for this object.
    Handle<GameObject> rootBone;
    std::vector<Handle<GameObject>> bones;
};

}  // namespace Engine
