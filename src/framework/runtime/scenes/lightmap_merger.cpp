/*
 * Describes the baked values as fields and copies them to the mesh renderers when the component is
 * enabled. This has to happen in OnEnable, because Start destroys the component.
 */
#include "framework/runtime/scenes/lightmap_merger.h"

#include "engine/render/mesh_renderer.h"

namespace Quorbit::Utilities {

void LightmapMerger::Describe(Base::TypeBuilder<LightmapMerger>& type) {
    type.Extends<Engine::Component>()
        .Field("scaleInLightmap", &LightmapMerger::scaleInLightmap)
        .Field("lightMapIndex", &LightmapMerger::lightMapIndex)
        .Field("lightmapScaleOffset", &LightmapMerger::lightmapScaleOffset);
}

void LightmapMerger::OnEnable() {
    // An index of -1 means that nothing was baked, and the renderers keep their own settings.
    if (lightMapIndex == noLightmap) return;
    for (const auto& renderer : GetComponentsInChildren<Engine::MeshRenderer>()) {
        renderer->SetLightmapIndex(lightMapIndex);
        renderer->SetLightmapScaleOffset(lightmapScaleOffset);
    }
}

}  // namespace Quorbit::Utilities
