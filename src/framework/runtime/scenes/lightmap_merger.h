#pragma once

#include "engine/core/component.h"

namespace Quorbit::Utilities {

/// Gives the merged meshes on and below its object their place in the baked lighting, and then removes itself.
class LightmapMerger final : public Engine::Component {
public:
    static void Describe(Base::TypeBuilder<LightmapMerger>& type);

protected:
    void OnEnable() override;
    void Start() override { Engine::Destroy(this); }

private:
    static constexpr int noLightmap = -1;

    /// For whoever bakes the lighting.
    float scaleInLightmap = 1;
    int lightMapIndex = noLightmap;
    Base::Vec4 lightmapScaleOffset{};
};

}  // namespace Quorbit::Utilities
