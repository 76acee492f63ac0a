/*
 * Ties each rendering component and asset type to a string name in the registry that the caller
 * passes in. The additions form one chain, and nothing is kept here between calls.
 */
#include "engine/render/register_types.h"

#include "base/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model/model.h"
#include "engine/render/model/palette.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace Engine::Render {

void RegisterTypes(Base::TypeRegistry& types) {
    // The names are written out as strings, so renaming a class in C++ leaves its registered name
    // as it was.
    types.Add<Camera>("Camera")
        .Add<Light>("Light")
        .Add<Material>("Material")
        .Add<Mesh>("Mesh")
        .Add<MeshRenderer>("MeshRenderer")
        .Add<Model>("Model")
        .Add<Palette>("Palette")
        .Add<RenderTexture>("RenderTexture")
        .Add<SkinnedMeshRenderer>("SkinnedMeshRenderer")
        .Add<SortingGroup>("SortingGroup")
        .Add<SpriteRenderer>("SpriteRenderer")
        .Add<Texture>("Texture");
}

}  // namespace Engine::Render
