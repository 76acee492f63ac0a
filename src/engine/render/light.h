#pragma once

#include "engine/core/component.h"
#include "engine/render/lighting.h"

namespace Engine {

/// The sun, which shines along its object's z axis, and the sky's ambient light. The one enabled last lights the world.
class Light : public Component {
public:
    static void Describe(Base::TypeBuilder<Light>& type);

    /// The default lighting when no light is enabled.
    static Lighting GetCurrentLighting();

    Base::Color GetColor() const { return color; }
    void SetColor(Base::Color value) { color = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Base::Color color = Lighting().sunColor;
    float intensity = Lighting().intensity;
    Base::Color skyColor = Lighting().skyColor;
    Base::Color groundColor = Lighting().groundColor;
    float shadowStrength = Lighting().shadowStrength;
};

}  // namespace Engine
