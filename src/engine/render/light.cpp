/*
 * Keeps the enabled lights registered with the render scene and reads the world's lighting from
 * them. Each light visited overwrites the one before, so the last in the list wins, and with none
 * the defaults of Lighting remain.
 */
#include "engine/render/light.h"

#include "engine/core/transform.h"
#include "engine/render/render_scene.h"

namespace Engine {

void Light::Describe(Base::TypeBuilder<Light>& type) {
    type.Extends<Component>()
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("skyColor", &Light::skyColor)
        .Field("groundColor", &Light::groundColor)
        .Field("shadowStrength", &Light::shadowStrength);
}

Lighting Light::GetCurrentLighting() {
    Lighting lighting;
    Shared<RenderScene>().lights.ForEach([&](const Light& light) {
        lighting = {light.GetTransform().GetForward(),
                    light.color,
                    light.intensity,
                    light.skyColor,
                    light.groundColor,
                    light.shadowStrength};
    });
    return lighting;
}

// Disabling a light and enabling it again registers it anew, which lets it take over.
void Light::OnEnable() {
    Shared<RenderScene>().lights.Add(*this);
}

void Light::OnDisable() {
    Shared<RenderScene>().lights.Remove(*this);
}

}  // namespace Engine
